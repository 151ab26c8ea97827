#include "games/reversi/session/ReversiHeadlessMatch.hpp"
#include "games/reversi/rules/ReversiMatchReferee.hpp"

#include "platform/headless/HeadlessMatchChecks.hpp"

#include <gtest/gtest.h>

namespace reversi {
namespace {

// Whole matches over the in-process session, with delays, reordering between senders, a
// participant leaving and a participant forging. Every device must end where the others do.
TEST(ReversiHeadlessMatch, everyDeviceEndsInTheSameStateAndNothingLegalIsRefused) {
    for (const auto& c : platform::twoSeatMatchCases<HeadlessMatchOptions>()) {
        SCOPED_TRACE(c.name);
        const HeadlessMatchReport report = playHeadlessMatch(c.options);
        platform::expectAnHonestMatch(report, c.options.forgingDevice.has_value());
        EXPECT_TRUE(ReversiMatchReferee::replayed(report.record.moves)->isMatchOver());
    }
}

TEST(ReversiHeadlessMatch, aSeatedPlayerLeavingStopsTheMatchWhereEveryDeviceAgrees) {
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
} // namespace reversi
