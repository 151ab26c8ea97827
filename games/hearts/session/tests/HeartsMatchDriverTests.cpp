#include "games/hearts/session/HeartsHeadlessMatch.hpp"

#include "platform/headless/HeadlessMatchChecks.hpp"

#include <gtest/gtest.h>

namespace hearts {
namespace {

// Whole matches over the in-process session, with delays, reordering between senders, a
// participant leaving and a participant forging. Every device must end where the others do.
TEST(HeartsHeadlessMatch, EveryDeviceEndsInTheSameStateAndNothingLegalIsRefused) {
    const auto options = platform::matchOptions<HeartsHeadlessMatchOptions>;
    std::vector<platform::HeadlessMatchCase<HeartsHeadlessMatchOptions>> cases;
    cases.push_back({"a player against three bots of the arbitrator", options(2, {1, {}, {}, {}}, 11)});
    {
        auto o = options(4, {0, 1, {}, 2}, 12);
        o.forgingDevice = 3;
        o.leavingDevice = 3;
        o.leaveAfterMoves = 20;
        cases.push_back({"three players, a spectator forges and leaves", o});
    }
    platform::expectHonestMatches<HeartsHeadlessGame>(
        cases, [](const auto&, const auto& report) { EXPECT_EQ(report.record.ledger.rounds().size(), 5u); });
}

TEST(HeartsHeadlessMatch, ASeatedPlayerLeavingStopsTheMatchWhereEveryDeviceAgrees) {
    platform::expectASeatedLeaveStopsTheMatch<HeartsHeadlessGame>(3);
}

} // namespace
} // namespace hearts
