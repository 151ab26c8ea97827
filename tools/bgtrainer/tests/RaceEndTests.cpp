/*
 * Checks that a game can end at its first race with the race evaluator's chance standing in for a
 * played-out result. The helpers build RaceEvaluator and the game's TDGammon from the same bearoff
 * table and the same race network, so their chances can be compared almost exactly. The tests then
 * follow that chance along its way: through playGreedyGame(), into TdLearner as a fractional final
 * value, and through BatchTdTrainer with different thread counts.
 */
#include "tools/bgbearoff/BearoffTableFile.hpp"
#include "tools/bgtrainer/BatchTdTrainer.hpp"
#include "tools/bgtrainer/NetworkPass.hpp"
#include "tools/bgtrainer/RaceEvaluator.hpp"
#include "tools/bgtrainer/SelfPlayGame.hpp"
#include "tools/bgtrainer/TdLearner.hpp"

#include "games/backgammon/rules/BackgammonTDGammon.hpp"
#include "games/backgammon/rules/tests/BackgammonTestBoards.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace bgtrainer {
namespace {

using namespace backgammon;
using backgammon::testing::makeBoard;
using Inputs = BackgammonEvaluatorInputs;

// The static keeps one loaded table for every test; callers share ownership of it.
std::shared_ptr<const BackgammonBearoffTable> shippedTable() {
    static const auto shipped =
        std::make_shared<const BackgammonBearoffTable>(*tools::loadBearoffTable(PLAYDEN_BEAROFF_TABLE));
    return shipped;
}

// The fixed arguments matter: races() and gamesLightChance() each call this and are compared to
// within 1e-6, so both need the same weights.
host::DenseNetwork raceNetwork() {
    return randomNetwork(3, 5);
}

RaceEvaluator races() {
    return RaceEvaluator(shippedTable(), raceNetwork());
}

// Light's chance by the game's own evaluator, with a contact network of its own.
float gamesLightChance(const BackgammonEncoding& encoding) {
    // The contact network gets other arguments than the race network, and the comparisons use this
    // evaluator on race positions alone.
    static const TDGammon evaluator(randomNetwork(4, 5), shippedTable(), raceNetwork());
    return evaluator.evaluate({encoding}).front();
}

// The chance of the side to move, or empty when the evaluator does not rate the position. The
// hidden vector is only scratch space for the call.
std::optional<float> moverChance(const RaceEvaluator& evaluator, const BackgammonEncoding& encoding) {
    std::vector<float> hidden;
    return evaluator.moverChance(encoding, evaluatorInputs(encoding), hidden);
}

TEST(RaceEvaluator, RatesRacesAsTheGamesEvaluatorDoesAndContactNotAtAll) {
    struct Case {
        const char* name;
        BackgammonBoardState board;
        bool race;
    };
    // Light moves down to its nest and dark moves up, so light on 12 and 4 against dark on 15 and
    // 22 have passed each other. A dark piece on the bar has the whole board ahead of it, light's
    // pieces included, so that board is still contact.
    const Case cases[] = {
        {"the start", BackgammonBoardState::start(), false},
        {"a piece on the bar", makeBoard({.light = {{6, 5}, {5, 9}}, .dark = {{20, 14}}, .darkBar = 1}),
         false},
        {"a race with pieces outside home",
         makeBoard({.light = {{12, 3}, {4, 12}}, .dark = {{15, 2}, {22, 13}}}), true},
        {"every piece home",
         makeBoard({.light = {{1, 2}, {3, 4}}, .dark = {{24, 3}, {19, 1}}, .lightNest = 9, .darkNest = 11}),
         true},
    };
    const auto evaluator = races();
    for (const auto& c : cases) {
        for (const auto turn : {BackgammonColor::light, BackgammonColor::dark}) {
            const auto encoding = encodeBoard(c.board, turn);
            const auto chance = moverChance(evaluator, encoding);
            ASSERT_EQ(chance.has_value(), c.race) << c.name;
            if (!chance)
                continue;
            // The evaluator speaks for the mover and the game for light: with dark to move, a
            // chance of 0.3 becomes 0.7 for light.
            const float lightChance = turn == BackgammonColor::light ? *chance : 1.0f - *chance;
            EXPECT_NEAR(lightChance, gamesLightChance(encoding), 1e-6) << c.name;
        }
    }
}

TEST(RaceEvaluator, SelfPlayStopsAtTheFirstRaceAndTakesItsValueAsTheResult) {
    const auto policy = randomNetwork(9, 6, static_cast<int>(Inputs::count));
    const auto evaluator = races();
    int stoppedAtRaces = 0;
    for (std::int64_t seed = 1; seed <= 6; ++seed) {
        bool heardRace = false;
        // A contact input of zero marks a race, so the flag tells whether self-play ever showed
        // one to the listener.
        const auto hearRaces = [&](const Inputs& seen) {
            heardRace |= seen.values[Inputs::contactIndex] == 0.0f;
        };
        const auto ended = playGreedyGame(policy, seed, hearRaces, &evaluator);
        EXPECT_FALSE(heardRace) << "seed " << seed;
        ASSERT_TRUE(ended.finished) << "seed " << seed;
        if (!ended.race) {
            // Borne off with contact left: a real result.
            EXPECT_TRUE(ended.lightValue == 0.0f || ended.lightValue == 1.0f) << "seed " << seed;
            continue;
        }
        ++stoppedAtRaces;
        EXPECT_TRUE(moverChance(evaluator, *ended.race).has_value()) << "seed " << seed;
        EXPECT_NEAR(ended.lightValue, gamesLightChance(*ended.race), 1e-6) << "seed " << seed;
        EXPECT_EQ(ended.lightWon, ended.lightValue > 0.5f) << "seed " << seed;

        // Without the race evaluator the same game goes on into the race.
        heardRace = false;
        // The same policy and seed repeat the game up to the race, so playing on must give more
        // moves.
        const auto played = playGreedyGame(policy, seed, hearRaces);
        EXPECT_TRUE(heardRace) << "seed " << seed;
        EXPECT_FALSE(played.race.has_value());
        EXPECT_GT(played.moves, ended.moves) << "seed " << seed;
    }
    // Guards against passing emptily: at least four of the six seeds must take the race branch.
    EXPECT_GT(stoppedAtRaces, 3);
}

TEST(TdLearner, LearnsTowardsTheValueAGameEndsAt) {
    const auto start = randomNetwork(2, 6);
    const auto x = evaluatorInputs(encodeBoard(BackgammonBoardState::start(), BackgammonColor::dark));
    std::vector<float> hidden;
    // Dark is to move, so the network's output is dark's chance and light's is the rest.
    const float before = 1.0f - forward(start, x.values.data(), hidden); // light's chance
    for (const float value : {0.1f, 0.35f, 0.8f}) {
        // Each value starts from a fresh copy, so before holds for all three.
        auto network = start;
        TdLearner learner(0.7f);
        learner.startGame(network, 0.5f);
        learner.observe(network, x.values.data(), x.lightToMove);
        learner.finish(network, value);
        const float after = 1.0f - forward(network, x.values.data(), hidden);
        EXPECT_LT(std::abs(after - value), std::abs(before - value)) << value;
        // The chance must also move to the value's side: up for a value above before, down for one
        // below.
        EXPECT_EQ(after > before, value > before) << value;
    }
}

TEST(BatchTdTrainer, StoppingAtRacesKeepsTheWeightsIndependentOfTheThreadCount) {
    TdTrainerSettings settings;
    settings.seed = 12;
    settings.hiddenUnits = 6;
    settings.inputCount = static_cast<int>(Inputs::count);
    // Captures settings by reference, so setting races below changes what later calls train with.
    const auto weights = [&](int threads) {
        BatchTdTrainer trainer(settings, 3, threads);
        while (trainer.gamesPlayed() < 4)
            trainer.playBatch(4);
        return trainer.network().serialize();
    };
    const auto playedOn = weights(1);
    settings.races = std::make_shared<const RaceEvaluator>(races());
    const auto stopped = weights(1);
    // Shows that the race evaluator took effect; otherwise the thread comparison would say nothing
    // about it.
    EXPECT_NE(stopped, playedOn);
    EXPECT_EQ(weights(3), stopped);
}

} // namespace
} // namespace bgtrainer
