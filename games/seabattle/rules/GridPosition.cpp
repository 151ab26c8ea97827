/*
 * Adds offsets to a cell with overflow caught, writes it in two text forms, and codes it as a
 * two-element array whose order, x then y, encoder and decoder must share.
 */
#include "games/seabattle/rules/GridPosition.hpp"

#include <array>

namespace seabattle {

std::optional<GridPosition> GridPosition::offsetBy(std::int64_t dx, std::int64_t dy) const {
    GridPosition result;
    // The builtin reports a wrap instead of running into undefined signed overflow: x at the
    // 64-bit maximum with dx 1 gives nothing.
    if (__builtin_add_overflow(x, dx, &result.x) || __builtin_add_overflow(y, dy, &result.y))
        return std::nullopt;
    return result;
}

std::string GridPosition::description() const {
    return "(" + std::to_string(x) + "," + std::to_string(y) + ")";
}

std::string GridPosition::vectorDescription() const {
    return "GridPosition(" + std::to_string(x) + ", " + std::to_string(y) + ")";
}

void encodeCoded(host::Encoder& encoder, const GridPosition& position) {
    encoder.encode(std::array<std::int64_t, 2>{position.x, position.y});
}

void decodeCoded(const host::Decoder& decoder, GridPosition& position) {
    const auto pair = decoder.decode<std::array<std::int64_t, 2>>();
    position = {pair[0], pair[1]};
}

} // namespace seabattle
