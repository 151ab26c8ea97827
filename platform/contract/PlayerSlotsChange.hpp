#pragma once

#include "host/json/Codable.hpp"

#include <cstdint>

namespace platform {

// The contract's change of a configuration's seat count, as a game's configuration update names
// it among its cases (`using PlayerSlotsChange = platform::PlayerSlotsChange;`): {"_0": <count>}.
struct PlayerSlotsChange {
    std::int64_t _0 = 0;
    friend bool operator==(const PlayerSlotsChange&, const PlayerSlotsChange&) = default;
};
HOST_CODABLE(PlayerSlotsChange, _0)

} // namespace platform
