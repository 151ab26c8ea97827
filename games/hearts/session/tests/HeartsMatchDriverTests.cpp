#include "games/hearts/session/HeartsHeadlessMatch.hpp"

#include <gtest/gtest.h>

namespace hearts {
namespace {

// Whole matches over the in-process session, with delays, reordering between senders, a
// participant leaving and a participant forging. Every device must end where the others do.
TEST(HeartsHeadlessMatch, everyDeviceEndsInTheSameStateAndNothingLegalIsRefused) {
    struct Case {
        const char* name;
        HeartsHeadlessMatchOptions options;
    };
    auto options = [](int devices, std::array<std::optional<int>, 4> holders, std::uint64_t seed) {
        HeartsHeadlessMatchOptions o;
        o.deviceCount = devices;
        o.seatHolders = holders;
        o.seed = seed;
        return o;
    };
    std::vector<Case> cases;
    cases.push_back({"a player against three bots of the arbitrator", options(2, {1, {}, {}, {}}, 11)});
    {
        auto o = options(4, {0, 1, {}, 2}, 12);
        o.forgingDevice = 3;
        o.leavingDevice = 3;
        o.leaveAfterMoves = 20;
        cases.push_back({"three players, a spectator forges and leaves", o});
    }
    for (const auto& c : cases) {
        const HeartsHeadlessMatchReport report = playHeartsHeadlessMatch(c.options);
        SCOPED_TRACE(c.name);
        EXPECT_EQ(report.failure, "");
        EXPECT_TRUE(report.finished);
        EXPECT_TRUE(report.agree);
        EXPECT_EQ(report.honestRequestsDropped, 0);
        EXPECT_EQ(report.executesRefused, 0);
        EXPECT_EQ(report.record.ledger.rounds().size(), 5u);
        if (c.options.forgingDevice) {
            EXPECT_GT(report.forgedMessages, 0);
            EXPECT_GE(report.refusals, report.forgedMessages) << "every forgery was refused somewhere";
        }
    }
}

TEST(HeartsHeadlessMatch, aSeatedPlayerLeavingStopsTheMatchWhereEveryDeviceAgrees) {
    HeartsHeadlessMatchOptions o;
    o.deviceCount = 3;
    o.seatHolders = {1, std::nullopt, 2, std::nullopt};
    o.leavingDevice = 2;
    o.leaveAfterMoves = 3;
    o.seed = 21;
    const HeartsHeadlessMatchReport report = playHeartsHeadlessMatch(o);
    EXPECT_TRUE(report.seatedPlayerLeft);
    EXPECT_TRUE(report.agree);
    EXPECT_EQ(report.executesRefused, 0);
}

} // namespace
} // namespace hearts
