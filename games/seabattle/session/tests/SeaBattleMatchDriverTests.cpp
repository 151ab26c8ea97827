#include "games/seabattle/session/SeaBattleHeadlessMatch.hpp"

#include "platform/headless/HeadlessMatchChecks.hpp"

#include <gtest/gtest.h>

namespace seabattle {
namespace {

// Whole matches over the in-process session, with delays, reordering between senders, a
// participant leaving and a participant forging. Every device must end where the others do.
TEST(SeaBattleHeadlessMatch, everyDeviceEndsInTheSameStateAndNothingLegalIsRefused) {
    struct Case {
        const char* name;
        HeadlessMatchOptions options;
    };
    auto options = [](int devices, std::optional<int> first, std::optional<int> second, std::uint64_t seed) {
        HeadlessMatchOptions o;
        o.deviceCount = devices;
        o.seatHolders = {first, second};
        o.seed = seed;
        return o;
    };
    std::vector<Case> cases;
    cases.push_back({"a player against the arbitrator's bot", options(2, 1, std::nullopt, 11)});
    {
        auto o = options(3, 1, 2, 12);
        o.forgingDevice = 2; // a seated player forging
        cases.push_back({"two players, one forging", o});
    }
    {
        auto o = options(4, std::nullopt, std::nullopt, 13);
        o.forgingDevice = 3;
        o.leavingDevice = 2;
        o.difficulties = {platform::EmberwickAIConfiguration::medium(), platform::EmberwickAIConfiguration::easy()};
        cases.push_back({"two bots; a spectator leaves, another forges", o});
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const HeadlessMatchReport report = playHeadlessMatch(c.options);
        platform::expectAnHonestMatch(report, c.options.forgingDevice.has_value());
        EXPECT_EQ(report.record.stateSerialized.state(), SeaBattleGameState::gameOver);
        EXPECT_TRUE(SeaBattleMatchReferee::defeatedSeat(report.record.gameDataNetworked));
    }
}

TEST(SeaBattleHeadlessMatch, aSeatedPlayerLeavingStopsTheMatchWhereEveryDeviceAgrees) {
    HeadlessMatchOptions o;
    o.deviceCount = 3;
    o.seatHolders = {1, 2};
    o.leavingDevice = 2;
    o.leaveAfterMoves = 6;
    o.seed = 21;
    const HeadlessMatchReport report = playHeadlessMatch(o);
    EXPECT_TRUE(report.seatedPlayerLeft);
    EXPECT_TRUE(report.agree);
    EXPECT_EQ(report.executesRefused, 0);
    EXPECT_GE(report.moves, 6);
}

} // namespace
} // namespace seabattle
