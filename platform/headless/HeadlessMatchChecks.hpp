#pragma once

// For the games' driver tests (gtest): the cases every two-seat game plays and the checks every
// whole match must pass.

#include "platform/headless/HeadlessMatchOptions.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

template <typename Options> struct HeadlessMatchCase {
    std::string name;
    Options options;
};

// A game's options (its own defaults) for `devices` devices, the seats' holders and a seed.
template <typename Options>
Options matchOptions(int devices, const decltype(Options::seatHolders)& holders, std::uint64_t seed) {
    Options o;
    o.deviceCount = devices;
    o.seatHolders = holders;
    o.seed = seed;
    return o;
}

// Three devices; devices 1 and 2 hold opposite seats (the first and the one across the table), the
// arbitrator's bots any other; device 2 leaves after `afterMoves` moves. Seed 21.
template <typename Options> Options seatedPlayerLeaving(int afterMoves) {
    Options o;
    o.deviceCount = 3;
    o.seatHolders.fill(std::nullopt);
    o.seatHolders[0] = 1;
    o.seatHolders[Options::seatCount / 2] = 2;
    o.leavingDevice = 2;
    o.leaveAfterMoves = afterMoves;
    o.seed = 21;
    return o;
}

// A seated player's leave stopped the match, and every device present agrees where it stands:
// no execution of the arbitrator was refused.
template <typename Record> void expectStoppedBySeatedLeave(const HeadlessMatchReport<Record>& report) {
    EXPECT_TRUE(report.seatedPlayerLeft);
    EXPECT_TRUE(report.agree);
    EXPECT_EQ(report.executesRefused, 0);
}

// A player against the arbitrator's bot; two seated players, one forging; a spectator leaving
// while another forges (with weaker bots). Seeds 11 to 13.
template <typename Options> std::vector<HeadlessMatchCase<Options>> twoSeatMatchCases() {
    std::vector<HeadlessMatchCase<Options>> cases;
    cases.push_back(
        {"a player against the arbitrator's bot", matchOptions<Options>(2, {1, std::nullopt}, 11)});
    auto forging = matchOptions<Options>(3, {1, 2}, 12);
    forging.forgingDevice = 2;
    cases.push_back({"two players, one forging", forging});
    auto leaving = matchOptions<Options>(4, {std::nullopt, 1}, 13);
    leaving.forgingDevice = 3;
    leaving.leavingDevice = 2;
    leaving.difficulties = {EmberwickAIConfiguration::medium(), EmberwickAIConfiguration::easy()};
    cases.push_back({"a spectator leaves, another forges", leaving});
    return cases;
}

// The match ended on every device present, which all agree; nothing an honest device sent was
// refused and no execution of the arbitrator either; a forger was heard and refused.
template <typename Record> void expectAnHonestMatch(const HeadlessMatchReport<Record>& report, bool forging) {
    EXPECT_EQ(report.failure, "");
    EXPECT_TRUE(report.finished);
    EXPECT_TRUE(report.agree);
    EXPECT_EQ(report.honestRequestsDropped, 0);
    EXPECT_EQ(report.executesRefused, 0);
    if (forging) {
        EXPECT_GT(report.forgedMessages, 0);
        EXPECT_GE(report.refusals, report.forgedMessages) << "every forgery was refused somewhere";
    }
}

// Plays each case as `Headless` (a game's platform::HeadlessGame) and checks it as every whole
// match must pass (`expectAnHonestMatch`), then as the game checks its own: `check(options, report)`.
template <typename Headless, typename Check>
void expectHonestMatches(const std::vector<HeadlessMatchCase<typename Headless::Options>>& cases,
                         Check check) {
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const typename Headless::Report report = Headless::play(c.options);
        expectAnHonestMatch(report, c.options.forgingDevice.has_value());
        check(c.options, report);
    }
}

// The match every game plays where a seated player leaves after `afterMoves` moves
// (`seatedPlayerLeaving`): it stops where every device agrees, once those moves were made.
template <typename Headless> void expectASeatedLeaveStopsTheMatch(int afterMoves) {
    const typename Headless::Report report =
        Headless::play(seatedPlayerLeaving<typename Headless::Options>(afterMoves));
    expectStoppedBySeatedLeave(report);
    EXPECT_GE(report.moves, afterMoves);
}

} // namespace platform
