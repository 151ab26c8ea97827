#pragma once

#include <cstdint>
#include <optional>

namespace platform {

// One colour channel of a texel, numbered as stored: red 0, green 1, blue 2, alpha 3.
enum class RGBAChannel : std::uint8_t { r = 0, g = 1, b = 2, a = 3 };

// The channel stored under `raw`; nothing for a number outside 0 to 3.
constexpr std::optional<RGBAChannel> rgbaChannelFromRaw(int raw) {
    if (raw < 0 || raw > 3)
        return std::nullopt;
    return static_cast<RGBAChannel>(raw);
}

} // namespace platform
