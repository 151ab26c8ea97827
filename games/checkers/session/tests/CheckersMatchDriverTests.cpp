#include "games/checkers/session/CheckersHeadlessMatch.hpp"

#include "games/checkers/rules/CheckersGameState.hpp"
#include "games/checkers/session/Checkers.hpp"

#include "platform/headless/HeadlessMatchChecks.hpp"

#include <gtest/gtest.h>

namespace checkers {
namespace {

// Whole matches over the in-process session, with delays, reordering between senders, a
// participant leaving and a participant forging. Every device must end where the others do.
TEST(CheckersHeadlessMatch, everyDeviceEndsInTheSameStateAndNothingLegalIsRefused) {
    auto cases = platform::twoSeatMatchCases<CheckersHeadlessMatchOptions>();
    CheckersHeadlessMatchOptions forfeiting;
    forfeiting.seatHolders = {0, 1};
    forfeiting.seed = 14;
    forfeiting.forfeitAfterMoves = 9;
    cases.push_back({"a player forfeits", forfeiting});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const CheckersHeadlessMatchReport report = playCheckersHeadlessMatch(c.options);
        platform::expectAnHonestMatch(report, c.options.forgingDevice.has_value());
        auto replayed = CheckersGameState::fromStateData(Checkers::defaultConfiguration(), report.record);
        ASSERT_TRUE(replayed);
        EXPECT_TRUE(replayed->isOver());
        if (c.options.forfeitAfterMoves) {
            EXPECT_NE(report.record.endingReason, CheckersForcedEndingReason::none);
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
