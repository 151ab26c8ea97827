#pragma once

// For the games' driver tests (gtest): the cases every two-seat game plays and the checks every
// whole match must pass.

#include "platform/headless/HeadlessMatchOptions.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {

template <typename Options>
struct HeadlessMatchCase {
    std::string name;
    Options options;
};

// A player against the arbitrator's bot; two seated players, one forging; a spectator leaving
// while another forges (with weaker bots). Seeds 11 to 13.
template <typename Options>
std::vector<HeadlessMatchCase<Options>> twoSeatMatchCases() {
    auto options = [](int devices, std::optional<int> first, std::optional<int> second, std::uint64_t seed) {
        Options o;
        o.deviceCount = devices;
        o.seatHolders = {first, second};
        o.seed = seed;
        return o;
    };
    std::vector<HeadlessMatchCase<Options>> cases;
    cases.push_back({"a player against the arbitrator's bot", options(2, 1, std::nullopt, 11)});
    auto forging = options(3, 1, 2, 12);
    forging.forgingDevice = 2;
    cases.push_back({"two players, one forging", forging});
    auto leaving = options(4, std::nullopt, 1, 13);
    leaving.forgingDevice = 3;
    leaving.leavingDevice = 2;
    leaving.difficulties = {EmberwickAIConfiguration::medium(), EmberwickAIConfiguration::easy()};
    cases.push_back({"a spectator leaves, another forges", leaving});
    return cases;
}

// The match ended on every device present, which all agree; nothing an honest device sent was
// refused and no execution of the arbitrator either; a forger was heard and refused.
template <typename Record>
void expectAnHonestMatch(const HeadlessMatchReport<Record>& report, bool forging) {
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

} // namespace platform
