#include "games/yacht/session/YachtHeadlessMatch.hpp"

#include "platform/headless/HeadlessMatchChecks.hpp"

#include <gtest/gtest.h>

namespace yacht {
namespace {

// Whole matches of four seats over the in-process session, with delays, reordering between
// senders, a participant forging and one leaving. Every device must end where the others do.
TEST(YachtHeadlessMatch, everyDeviceEndsInTheSameStateAndNothingLegalIsRefused) {
    struct Case {
        const char* name;
        YachtHeadlessMatchOptions options;
    };
    auto options = [](int devices, std::array<std::optional<int>, 4> holders, std::uint64_t seed) {
        YachtHeadlessMatchOptions o;
        o.deviceCount = devices;
        o.seatHolders = holders;
        o.seed = seed;
        return o;
    };
    std::vector<Case> cases;
    {
        // One whole match is long under the sanitizers: it carries every trouble at once.
        auto o = options(3, {0, 1, {}, {}}, 12);
        o.forgingDevice = 2;
        o.leavingDevice = 2;
        o.leaveAfterMoves = 30;
        cases.push_back({"two players and two bots, a spectator forges and leaves", o});
    }
    for (const auto& c : cases) {
        const YachtHeadlessMatchReport report = playYachtHeadlessMatch(c.options);
        SCOPED_TRACE(c.name);
        platform::expectAnHonestMatch(report, c.options.forgingDevice.has_value());
        EXPECT_EQ(report.moves, 48) << "twelve categories on each of four sheets";
        EXPECT_EQ(report.record.turnData.currentRound, YachtGameStateData::roundsPerMatch);
    }
}

TEST(YachtHeadlessMatch, aSeatedPlayerLeavingStopsTheMatchWhereEveryDeviceAgrees) {
    YachtHeadlessMatchOptions o;
    o.deviceCount = 3;
    o.seatHolders = {1, std::nullopt, 2, std::nullopt};
    o.leavingDevice = 2;
    o.leaveAfterMoves = 3;
    o.seed = 21;
    const YachtHeadlessMatchReport report = playYachtHeadlessMatch(o);
    EXPECT_TRUE(report.seatedPlayerLeft);
    EXPECT_TRUE(report.agree);
    EXPECT_EQ(report.executesRefused, 0);
}

} // namespace
} // namespace yacht
