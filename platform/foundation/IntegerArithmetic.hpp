#pragma once

#include <cstdint>

namespace platform {

// |value| without overflow: the most negative value's magnitude, 2^63, is representable
// only unsigned. Use this wherever a signed 64-bit value (a seed, a hash) is made positive.
constexpr std::uint64_t unsignedMagnitude(std::int64_t value) {
    return value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value)
                     : static_cast<std::uint64_t>(value);
}

// a modulo b, kept non-negative for b > 0 (-1 mod 4 is 3, -9 mod 4 is 3).
// For b < 0 it follows the same steps: a >= 0 gives a rem b, a < 0 gives a value in (b, 0].
// Computed in 128-bit arithmetic, so extreme values never overflow; b == 0 has no modulo
// and gives 0 instead of dividing by zero.
std::int64_t positiveModulo(std::int64_t a, std::int64_t b);

} // namespace platform
