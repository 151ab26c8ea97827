#include "games/backgammon/rules/BackgammonGameState.hpp"
#include "games/backgammon/session/Backgammon.hpp"

#include "host/async/TestMainLoop.hpp"
#include "platform/contract/BotExecutor.hpp"
#include "platform/network/SingleplayerNetwork.hpp"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

namespace backgammon {
namespace {

using Creation = BackgammonCreateSessionMessageData;

// Openings with each colour on turn, one match each: what a seat of that colour is asked.
std::array<std::vector<Creation>, 2> openingsForEachSeat(std::size_t perSeat) {
    std::array<std::vector<Creation>, 2> openings;
    for (std::int64_t seed = 1; openings[0].size() < perSeat || openings[1].size() < perSeat; ++seed) {
        const auto id = host::UUID::random();
        const auto started =
            BackgammonGameState(id, {}, BackgammonMatchScore::one, {}, seed).startRound(true);
        auto& forSeat = openings[static_cast<std::size_t>(seatIndex(started.currentTurn))];
        if (forSeat.size() < perSeat)
            forSeat.push_back(
                {Creation::runningGame{{started.moves, seed, 1, BackgammonMatchScore::one, id, 0}}});
    }
    return openings;
}

// The match's one calculator serves both bot seats, whose decisions the executor runs on the
// worker pool, a replaced task's decision perhaps still running beside its successor's. The
// calculator keeps its score cache without locks because the executor runs its decisions one at a
// time: the cache they share ends holding exactly what the same decisions leave when made one by one.
TEST(BackgammonBotExecutor, DecisionsOfBothSeatsShareTheCalculatorsCacheSafely) {
    host::TestMainLoop loop;
    const auto medium = platform::EmberwickAIConfiguration::medium();
    const auto openings = openingsForEachSeat(3);

    BackgammonShippedBotCalculator alone({});
    for (std::int64_t seat : {0, 1}) {
        for (const auto& opening : openings[static_cast<std::size_t>(seat)])
            ASSERT_FALSE(alone.decide(seat, opening, medium).isPass());
    }

    auto network = std::make_shared<platform::SingleplayerNetwork<Backgammon>>();
    auto sender = std::make_shared<platform::EmberwickGameNetworkSender<Backgammon>>(network);
    auto shared = std::make_shared<BackgammonShippedBotCalculator>(BackgammonGameConfiguration{});
    auto executor = std::make_shared<platform::BotExecutor<Backgammon>>(shared, sender);
    for (std::size_t i = 0; i < openings[0].size(); ++i) {
        executor->execute(0, openings[0][i], medium);
        executor->execute(1, openings[1][i], medium);
        executor->execute(0, openings[0][i], medium); // replaces seat 0's task
        ASSERT_TRUE(loop.runUntil([&] { return executor->executingSeats().empty(); }));
        loop.runUntilSettled();
    }
    EXPECT_GT(shared->mlBot().transpositionTableSize(), 0u);
    EXPECT_EQ(shared->mlBot().transpositionTableSize(), alone.mlBot().transpositionTableSize());
}

} // namespace
} // namespace backgammon
