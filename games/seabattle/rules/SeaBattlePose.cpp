/*
 * Turns a pose into the board cells a ship covers, by orienting each offset of its type and adding
 * it to the anchor.
 */
#include "games/seabattle/rules/SeaBattlePose.hpp"

#include <limits>

namespace seabattle {

namespace {

std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    if (!__builtin_add_overflow(a, b, &sum))
        return sum;
    // A sum overflows only when both terms have the same sign, so the sign of b tells which limit
    // was passed.
    return b > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
}

} // namespace

std::string SeaBattlePose::debugDescription() const {
    return "[" + std::string(caseName(orientation)) + " at " + position.description() + "]";
}

SeaBattleShipCells shipCells(SeaBattleShipType type, const SeaBattlePose& pose) {
    SeaBattleShipCells cells;
    const auto& offsets = cellOffsets(type);
    // The offsets' order is kept as tile order, and push_back does not check its capacity of 5, so
    // no type may have more offsets.
    for (const auto& [dx, dy] : offsets) {
        const auto [ox, oy] = orient(pose.orientation, dx, dy);
        cells.push_back({saturatingAdd(pose.position.x, ox), saturatingAdd(pose.position.y, oy)});
    }
    return cells;
}

} // namespace seabattle
