#pragma once

// For the driver tests of games one player plays while other devices watch (gtest).

#include "platform/headless/HeadlessMatchChecks.hpp"

#include <cstdint>
#include <vector>

namespace platform {

// The arbitrator's player with one watching device; a watching device's player while a third
// device forges; a watcher leaving after two moves while another forges. Seeds `firstSeed` on.
template <typename Options>
std::vector<HeadlessMatchCase<Options>> watchedMatchCases(std::uint64_t firstSeed) {
    std::vector<HeadlessMatchCase<Options>> cases;
    cases.push_back(
        {"the arbitrator's player plays, another device watches", matchOptions<Options>(2, {0}, firstSeed)});
    auto forging = matchOptions<Options>(3, {1}, firstSeed + 1);
    forging.forgingDevice = 2;
    cases.push_back({"a watching device's player plays, a third device forges", forging});
    auto leaving = matchOptions<Options>(4, {1}, firstSeed + 2);
    leaving.leavingDevice = 2;
    leaving.leaveAfterMoves = 2;
    leaving.forgingDevice = 3;
    cases.push_back({"one watcher leaves, another forges", leaving});
    return cases;
}

} // namespace platform
