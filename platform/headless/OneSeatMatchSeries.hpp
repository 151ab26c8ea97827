#pragma once

#include <cstdint>

namespace platform {

// The options of match number `n` of a long series of a one-seat game (the benchmarks of
// Klondike and the word game): 2 to 4 devices, the player on the arbitrator or on another
// device, every third match with a forger, every fourth with a watching device leaving, delays
// of 0 to 90 ms. `Options` derives from HeadlessMatchOptions<1>; the game's own settings are
// the caller's.
template <class Options> Options oneSeatMatchOptions(std::uint64_t n) {
    Options o;
    o.seed = n + 1;
    o.deviceCount = 2 + static_cast<int>(n % 3);
    o.seatHolders = {static_cast<int>(n % 2)};
    if (n % 3 == 0)
        o.forgingDevice = o.deviceCount - 1;
    // Device 2 never holds the seat; it leaves only when it is not the forger.
    if (n % 4 == 3 && o.deviceCount > 2 && o.forgingDevice != 2) {
        o.leavingDevice = 2;
        o.leaveAfterMoves = 1 + static_cast<int>(n % 3);
    }
    o.deliveryDelay = 0.01 * static_cast<double>(n % 10);
    return o;
}

} // namespace platform
