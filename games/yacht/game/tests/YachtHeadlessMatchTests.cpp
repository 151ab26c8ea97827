#include "games/yacht/game/YachtHeadlessMatch.hpp"

#include "platform/headless/HeadlessMatchChecks.hpp"

#include <gtest/gtest.h>

namespace yacht {
namespace {

// Whole matches of four seats over the in-process session, with delays, reordering between
// senders, a participant forging and one leaving. Every device must end where the others do.
TEST(YachtHeadlessMatch, EveryDeviceEndsInTheSameStateAndNothingLegalIsRefused) {
    const auto options = platform::matchOptions<YachtHeadlessMatchOptions>;
    std::vector<platform::HeadlessMatchCase<YachtHeadlessMatchOptions>> cases;
    {
        // One whole match is long under the sanitizers: it carries every trouble at once.
        auto o = options(3, {0, 1, {}, {}}, 12);
        o.forgingDevice = 2;
        o.leavingDevice = 2;
        o.leaveAfterMoves = 30;
        cases.push_back({"two players and two bots, a spectator forges and leaves", o});
    }
    platform::expectHonestMatches<YachtHeadlessGame>(cases, [](const auto&, const auto& report) {
        EXPECT_EQ(report.moves, 48) << "twelve categories on each of four sheets";
        EXPECT_EQ(report.record.turnData.currentRound, YachtGameStateData::roundsPerMatch);
    });
}

TEST(YachtHeadlessMatch, ASeatedPlayerLeavingStopsTheMatchWhereEveryDeviceAgrees) {
    platform::expectASeatedLeaveStopsTheMatch<YachtHeadlessGame>(3);
}

} // namespace
} // namespace yacht
