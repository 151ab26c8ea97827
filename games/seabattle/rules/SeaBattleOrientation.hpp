#pragma once

#include "host/json/Codable.hpp"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace seabattle {

// Which way a ship points. northSouth mirrors y and eastWest swaps the axes; with the ships'
// straight offsets they give the same cells as turns by 180 and 270 degrees.
enum class SeaBattleOrientation { southNorth, westEast, northSouth, eastWest };

inline constexpr std::array<SeaBattleOrientation, 4> allOrientations{
    SeaBattleOrientation::southNorth, SeaBattleOrientation::westEast, SeaBattleOrientation::northSouth,
    SeaBattleOrientation::eastWest};

// The offset (dx, dy) of a southNorth ship as it lies in this orientation. Offsets are small
// (at most 2 in size), so negating them cannot overflow.
std::pair<std::int64_t, std::int64_t> orient(SeaBattleOrientation orientation, std::int64_t dx,
                                             std::int64_t dy);

// The case name ("westEast").
std::string_view caseName(SeaBattleOrientation orientation);

// The orientation a tap turns the ship to: the next case, the last one back to the first.
SeaBattleOrientation nextOrientation(SeaBattleOrientation orientation);

HOST_CODABLE_CASES(SeaBattleOrientation, southNorth, westEast, northSouth, eastWest)

} // namespace seabattle
