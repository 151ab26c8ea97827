#include "games/checkers/session/CheckersHeadlessMatch.hpp"

#include "games/checkers/rules/CheckersGameState.hpp"
#include "games/checkers/session/Checkers.hpp"

#include "platform/headless/HeadlessMatchChecks.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace checkers {
namespace {

// Whole matches over the in-process session, with delays, reordering between senders, a
// participant leaving and a participant forging. Every device must end where the others do.
TEST(CheckersHeadlessMatch, EveryDeviceEndsInTheSameStateAndNothingLegalIsRefused) {
    auto cases = platform::twoSeatMatchCases<CheckersHeadlessMatchOptions>();
    CheckersHeadlessMatchOptions forfeiting;
    forfeiting.seatHolders = {0, 1};
    forfeiting.seed = 14;
    forfeiting.forfeitAfterMoves = 9;
    cases.push_back({"a player forfeits", forfeiting});
    platform::expectHonestMatches<CheckersHeadlessGame>(cases, [](const auto& options, const auto& report) {
        auto replayed = CheckersGameState::fromStateData(Checkers::defaultConfiguration(), report.record);
        ASSERT_TRUE(replayed);
        EXPECT_TRUE(replayed->isOver());
        if (options.forfeitAfterMoves) {
            EXPECT_NE(report.record.endingReason, CheckersForcedEndingReason::none);
        }
    });
}

TEST(CheckersHeadlessMatch, ASeatedPlayerLeavingStopsTheMatchWhereEveryDeviceAgrees) {
    platform::expectASeatedLeaveStopsTheMatch<CheckersHeadlessGame>(6);
}

// The time limit stops a match while an execution is on its way: the arbitrator has applied
// it, the others not yet. With the bots on both seats answering faster than the delivery delay,
// an execution is always in flight when the limit strikes. The match is unfinished for time,
// and every device agrees once the messages on their way have arrived.
TEST(CheckersHeadlessMatch, AMatchStoppedByTheTimeLimitIsUnfinishedNotDiverged) {
    struct Case {
        const char* name;
        int devices;
        double delay;
        double maxSeconds;
    };
    const Case cases[] = {
        {"two devices", 2, 0.5, 5.0},
        {"four devices, a longer delay", 4, 0.8, 9.1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CheckersHeadlessMatchOptions o;
        o.deviceCount = c.devices;
        o.seatHolders = {std::nullopt, std::nullopt};
        o.deliveryDelay = c.delay;
        o.maxSeconds = c.maxSeconds;
        o.seed = 5;
        const CheckersHeadlessGame::Report report = CheckersHeadlessGame::play(o);
        EXPECT_TRUE(report.outOfTime);
        EXPECT_FALSE(report.finished);
        EXPECT_NE(report.failure, "");
        EXPECT_TRUE(report.agree);
        EXPECT_GT(report.moves, 4);
        EXPECT_EQ(report.executesRefused, 0);
        EXPECT_EQ(report.honestRequestsDropped, 0);
    }
}

} // namespace
} // namespace checkers
