/*
 * Turns a ship's cell offsets to the way it points, and gives each orientation its name and its
 * successor.
 */
#include "games/seabattle/rules/SeaBattleOrientation.hpp"

#include "platform/foundation/CaseNames.hpp"

namespace seabattle {

std::pair<std::int64_t, std::int64_t> orient(SeaBattleOrientation orientation, std::int64_t dx,
                                             std::int64_t dy) {
    // For the offset (0, 2), westEast gives (-2, 0), northSouth (0, -2) and eastWest (2, 0).
    switch (orientation) {
    case SeaBattleOrientation::southNorth:
        return {dx, dy};
    case SeaBattleOrientation::westEast:
        return {-dy, dx};
    case SeaBattleOrientation::northSouth:
        return {dx, -dy};
    case SeaBattleOrientation::eastWest:
        return {dy, dx};
    }
    return {dx, dy};
}

std::string_view caseName(SeaBattleOrientation orientation) {
    static constexpr std::array<std::string_view, allOrientations.size()> names{"southNorth", "westEast",
                                                                                "northSouth", "eastWest"};
    return platform::caseNameIn(names, orientation);
}

SeaBattleOrientation nextOrientation(SeaBattleOrientation orientation) {
    // The case's number serves as its index, so allOrientations must keep the enum's order. From
    // eastWest, (3 + 1) % 4 is 0, which is southNorth.
    const auto index = static_cast<std::size_t>(orientation);
    return allOrientations[(index + 1) % allOrientations.size()];
}

} // namespace seabattle
