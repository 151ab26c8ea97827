#include "games/reversi/session/ReversiHeadlessMatch.hpp"
#include "games/reversi/rules/ReversiMatchReferee.hpp"

#include <gtest/gtest.h>

namespace reversi {
namespace {

// Whole matches over the in-process session, with delays, reordering between senders, a
// participant leaving and a participant forging. Every device must end where the others do.
TEST(ReversiHeadlessMatch, everyDeviceEndsInTheSameStateAndNothingLegalIsRefused) {
    struct Case {
        const char* name;
        HeadlessMatchOptions options;
    };
    auto options = [](int devices, std::optional<int> black, std::optional<int> white, std::uint64_t seed) {
        HeadlessMatchOptions o;
        o.deviceCount = devices;
        o.seatHolders = {black, white};
        o.seed = seed;
        return o;
    };
    std::vector<Case> cases;
    cases.push_back({"a player against the arbitrator's bot", options(2, 1, std::nullopt, 11)});
    {
        auto o = options(3, 1, 2, 12);
        o.forgingDevice = 0 + 2; // a seated player forging
        cases.push_back({"two players, one forging", o});
    }
    {
        auto o = options(4, std::nullopt, 1, 13);
        o.forgingDevice = 3;
        o.leavingDevice = 2;
        o.difficulties = {platform::EmberwickAIConfiguration::medium(), platform::EmberwickAIConfiguration::easy()};
        cases.push_back({"a spectator leaves, another forges", o});
    }
    for (const auto& c : cases) {
        const HeadlessMatchReport report = playHeadlessMatch(c.options);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(report.failure, "");
        EXPECT_TRUE(report.finished);
        EXPECT_TRUE(report.agree);
        EXPECT_EQ(report.honestRequestsDropped, 0);
        EXPECT_EQ(report.executesRefused, 0);
        EXPECT_TRUE(ReversiMatchReferee::replayed(report.record.moves)->isMatchOver());
        if (c.options.forgingDevice) {
            EXPECT_GT(report.forgedMessages, 0);
            EXPECT_GE(report.refusals, report.forgedMessages) << "every forgery was refused somewhere";
        }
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
