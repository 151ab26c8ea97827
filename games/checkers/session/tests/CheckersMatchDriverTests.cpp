#include "games/checkers/session/CheckersHeadlessMatch.hpp"

#include "games/checkers/rules/CheckersGameState.hpp"
#include "games/checkers/session/Checkers.hpp"

#include <gtest/gtest.h>

namespace checkers {
namespace {

// Whole matches over the in-process session, with delays, reordering between senders, a
// participant leaving and a participant forging. Every device must end where the others do.
TEST(CheckersHeadlessMatch, everyDeviceEndsInTheSameStateAndNothingLegalIsRefused) {
    struct Case {
        const char* name;
        CheckersHeadlessMatchOptions options;
    };
    auto options = [](int devices, std::optional<int> white, std::optional<int> black, std::uint64_t seed) {
        CheckersHeadlessMatchOptions o;
        o.deviceCount = devices;
        o.seatHolders = {white, black};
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
        auto o = options(4, std::nullopt, 1, 13);
        o.forgingDevice = 3;
        o.leavingDevice = 2;
        o.difficulties = {platform::EmberwickAIConfiguration::medium(), platform::EmberwickAIConfiguration::easy()};
        cases.push_back({"a spectator leaves, another forges", o});
    }
    {
        auto o = options(2, 0, 1, 14);
        o.forfeitAfterMoves = 9;
        cases.push_back({"a player forfeits", o});
    }
    for (const auto& c : cases) {
        const CheckersHeadlessMatchReport report = playCheckersHeadlessMatch(c.options);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(report.failure, "");
        EXPECT_TRUE(report.finished);
        EXPECT_TRUE(report.agree);
        EXPECT_EQ(report.honestRequestsDropped, 0);
        EXPECT_EQ(report.executesRefused, 0);
        auto replayed = CheckersGameState::fromStateData(Checkers::defaultConfiguration(), report.record);
        ASSERT_TRUE(replayed);
        EXPECT_TRUE(replayed->isOver());
        if (c.options.forfeitAfterMoves) {
            EXPECT_NE(report.record.endingReason, CheckersForcedEndingReason::none);
        }
        if (c.options.forgingDevice) {
            EXPECT_GT(report.forgedMessages, 0);
            EXPECT_GE(report.refusals, report.forgedMessages) << "every forgery was refused somewhere";
        }
    }
}

TEST(CheckersHeadlessMatch, aSeatedPlayerLeavingStopsTheMatchWhereEveryDeviceAgrees) {
    CheckersHeadlessMatchOptions o;
    o.deviceCount = 3;
    o.seatHolders = {1, 2};
    o.leavingDevice = 2;
    o.leaveAfterMoves = 6;
    o.seed = 21;
    const CheckersHeadlessMatchReport report = playCheckersHeadlessMatch(o);
    EXPECT_TRUE(report.seatedPlayerLeft);
    EXPECT_TRUE(report.agree);
    EXPECT_EQ(report.executesRefused, 0);
    EXPECT_GE(report.moves, 6);
}

} // namespace
} // namespace checkers
