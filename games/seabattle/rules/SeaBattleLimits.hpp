#pragma once

#include <cstdint>

namespace seabattle {

// Every sea battle board is 10 x 10.
inline constexpr std::int64_t boardWidth = 10;
inline constexpr std::int64_t boardHeight = 10;

// The seat counts a match may have (the metadata's range: exactly two).
inline constexpr std::int64_t minimumSeatCount = 2;
inline constexpr std::int64_t maximumSeatCount = 2;

} // namespace seabattle
