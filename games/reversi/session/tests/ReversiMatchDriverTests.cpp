#include "games/reversi/session/ReversiHeadlessMatch.hpp"
#include "games/reversi/rules/ReversiMatchReferee.hpp"

#include "platform/headless/HeadlessMatchChecks.hpp"

#include <gtest/gtest.h>

namespace reversi {
namespace {

// Whole matches over the in-process session, with delays, reordering between senders, a
// participant leaving and a participant forging. Every device must end where the others do.
TEST(ReversiHeadlessMatch, EveryDeviceEndsInTheSameStateAndNothingLegalIsRefused) {
    platform::expectHonestMatches<ReversiHeadlessGame>(
        platform::twoSeatMatchCases<ReversiHeadlessGame::Options>(), [](const auto&, const auto& report) {
            EXPECT_TRUE(ReversiMatchReferee::replayed(report.record.moves)->isMatchOver());
        });
}

TEST(ReversiHeadlessMatch, ASeatedPlayerLeavingStopsTheMatchWhereEveryDeviceAgrees) {
    platform::expectASeatedLeaveStopsTheMatch<ReversiHeadlessGame>(6);
}

} // namespace
} // namespace reversi
