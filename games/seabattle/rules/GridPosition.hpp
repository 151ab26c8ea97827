#pragma once

#include "host/json/Codable.hpp"

#include <compare>
#include <cstdint>
#include <optional>
#include <string>

namespace seabattle {

// A cell of a sea battle grid: x is the column, y the row, both counted from 0. Cells arrive
// from other devices, so any 64-bit value may appear; arithmetic on them is always checked.
struct GridPosition {
    std::int64_t x = 0;
    std::int64_t y = 0;

    // The sum, or nothing when a coordinate would overflow.
    std::optional<GridPosition> offsetBy(std::int64_t dx, std::int64_t dy) const;

    // "(3,4)": how log lines write a cell.
    std::string description() const;
    // "GridPosition(3, 4)": how placement checks and fatal texts write a cell.
    std::string vectorDescription() const;

    friend bool operator==(const GridPosition&, const GridPosition&) = default;
    friend auto operator<=>(const GridPosition&, const GridPosition&) = default;
};

// Coded as the array [x, y].
void encodeCoded(host::Encoder& encoder, const GridPosition& position);
void decodeCoded(const host::Decoder& decoder, GridPosition& position);

} // namespace seabattle
