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
    const HeadlessMatchReport report =
        playHeadlessMatch(platform::seatedPlayerLeaving<HeadlessMatchOptions>(6));
    platform::expectStoppedBySeatedLeave(report);
    EXPECT_GE(report.moves, 6);
}

} // namespace
} // namespace reversi
