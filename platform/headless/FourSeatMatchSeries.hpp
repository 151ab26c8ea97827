#pragma once

#include "platform/contract/AiConfiguration.hpp"

#include <cstdint>
#include <optional>

namespace platform {

// The options of match number `n` of a long series over four seats (the benchmarks of the
// four-seat games): 2 to 4 devices, players or bots of every difficulty in the seats (always at
// least one player), every third match with a forger, every fourth with someone leaving (every
// twelfth a seated player), reordering always on. `Options` derives from HeadlessMatchOptions<4>.
template <class Options> Options fourSeatMatchOptions(std::uint64_t n) {
    const auto levels = EmberwickAIConfiguration::allCases();
    Options o;
    o.seed = n + 1;
    o.deviceCount = 2 + static_cast<int>(n % 3);
    o.difficulties = {levels[n % 3], levels[(n / 3) % 3], levels[(n / 9) % 3], levels[(n + 1) % 3]};
    const int lastDevice = o.deviceCount - 1;
    switch (n % 4) {
    case 0:
        o.seatHolders = {1, std::nullopt, std::nullopt, std::nullopt};
        break;
    case 1:
        o.seatHolders = {std::nullopt, std::nullopt, 0, std::nullopt};
        break;
    case 2:
        o.seatHolders = {0, lastDevice, std::nullopt, std::nullopt};
        break;
    default:
        o.seatHolders = {std::nullopt, 1, std::nullopt, lastDevice};
        break;
    }
    if (n % 3 == 0)
        o.forgingDevice = lastDevice;
    if (n % 4 == 3 && o.deviceCount > 2) {
        o.leavingDevice = n % 12 == 11 ? 1 : lastDevice;
        o.leaveAfterMoves = 2 + static_cast<int>(n % 40);
    }
    o.deliveryDelay = 0.01 * static_cast<double>(n % 10);
    return o;
}

} // namespace platform
