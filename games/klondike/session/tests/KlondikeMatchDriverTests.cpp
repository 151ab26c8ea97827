#include "games/klondike/session/KlondikeHeadlessMatch.hpp"

#include "platform/headless/WatchedMatchCases.hpp"

#include <gtest/gtest.h>

namespace klondike {
namespace {

// Whole matches over the in-process session, with delays, reordering between senders, a
// spectator leaving and one forging. Every device must end where the player's does.
TEST(KlondikeHeadlessMatch, EveryDeviceEndsInTheSameStateAndNothingLegalIsRefused) {
    platform::expectHonestMatches<KlondikeHeadlessGame>(
        platform::watchedMatchCases<KlondikeHeadlessMatchOptions>(11),
        [](const auto&, const auto& report) { EXPECT_TRUE(report.record.isCompleted()); });
}

// A random player on a dealt table, stopped after a number of moves: the match is compared
// only once every device has applied the last execution, which used to be still on its way to
// the watching device when the arbitrator reached the limit.
TEST(KlondikeHeadlessMatch, ADealtTablePlayedOnSeveralDevicesStaysInAgreement) {
    struct Case {
        int devices;
        int holder;
        std::uint64_t seed;
        std::int64_t dealSeed;
    };
    for (const Case c : {Case{2, 1, 14, 6466}, Case{3, 0, 15, 812}}) {
        SCOPED_TRACE(c.dealSeed);
        KlondikeHeadlessMatchOptions o;
        o.deviceCount = c.devices;
        o.seatHolders = {c.holder};
        o.seed = c.seed;
        o.dealSeed = c.dealSeed;
        o.moveLimit = 40;
        const KlondikeHeadlessGame::Report report = KlondikeHeadlessGame::play(o);
        EXPECT_EQ(report.failure, "");
        EXPECT_TRUE(report.agree);
        EXPECT_GE(report.moves, o.moveLimit);
        EXPECT_EQ(report.honestRequestsDropped, 0);
        EXPECT_EQ(report.executesRefused, 0);
    }
}

} // namespace
} // namespace klondike
