#include "games/backgammon/rules/BackgammonGameState.hpp"
#include "games/backgammon/session/BackgammonHeadlessMatch.hpp"

#include "platform/headless/HeadlessMatchChecks.hpp"

#include <gtest/gtest.h>

namespace backgammon {
namespace {

// Whole matches over the in-process session, with delays, reordering between senders, a
// participant leaving and a participant forging: every device ends where the others do, and
// the arbitrator's record replays to a finished match.
TEST(BackgammonHeadlessMatch, EveryDeviceEndsInTheSameStateAndNothingLegalIsRefused)
{
    auto cases = platform::twoSeatMatchCases<BackgammonHeadlessMatchOptions>();
    BackgammonHeadlessMatchOptions cube;
    cube.seatHolders = {0, 1};
    cube.seed = 17;
    cube.configuration.doublingCube = BackgammonDoublingCubeUse::enabled;
    cube.configuration.matchScore = BackgammonMatchScore::three;
    cases.push_back({"two players with the cube, to three points", cube});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BackgammonHeadlessMatchReport report = playBackgammonHeadlessMatch(c.options);
        platform::expectAnHonestMatch(report, c.options.forgingDevice.has_value());
        std::string error;
        const auto replayed = BackgammonGameState::replay(report.record.matchID, c.options.configuration,
                                                          report.record.moves, report.record.matchScore,
                                                          report.record.seed, &error);
        ASSERT_TRUE(replayed) << error;
        EXPECT_TRUE(replayed->isMatchOver(replayed->endingReason));
    }
}

TEST(BackgammonHeadlessMatch, ASeatedPlayerLeavingStopsTheMatchWhereEveryDeviceAgrees)
{
    BackgammonHeadlessMatchOptions o;
    o.deviceCount = 3;
    o.seatHolders = {1, 2};
    o.leavingDevice = 2;
    o.leaveAfterMoves = 8;
    o.seed = 21;
    const BackgammonHeadlessMatchReport report = playBackgammonHeadlessMatch(o);
    EXPECT_TRUE(report.seatedPlayerLeft);
    EXPECT_TRUE(report.agree);
    EXPECT_EQ(report.executesRefused, 0);
    EXPECT_GE(report.moves, 8);
}

} // namespace
} // namespace backgammon
