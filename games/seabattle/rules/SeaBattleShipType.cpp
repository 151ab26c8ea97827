/*
 * Keeps the fixed facts of each ship type in small tables: its shape, name, layout letter and id
 * code. A ship's length is taken from its shape, while names, letters and codes depend on the
 * order of the enum, so a reordered type must be moved in those tables too.
 */
#include "games/seabattle/rules/SeaBattleShipType.hpp"

#include "platform/foundation/CaseNames.hpp"

namespace seabattle {

namespace {

using Offsets = std::vector<std::pair<std::int64_t, std::int64_t>>;

} // namespace

// The back end has the larger y: a carrier anchored at (5,2) runs from (5,4) to (5,0). The tables
// are static because callers receive a reference.
const Offsets& cellOffsets(SeaBattleShipType type) {
    static const Offsets carrier{{0, 2}, {0, 1}, {0, 0}, {0, -1}, {0, -2}};
    // With an even length the anchor is off centre, one cell behind it and two ahead.
    static const Offsets battleship{{0, 1}, {0, 0}, {0, -1}, {0, -2}};
    static const Offsets three{{0, 1}, {0, 0}, {0, -1}};
    static const Offsets destroyer{{0, 0}, {0, -1}};
    switch (type) {
    case SeaBattleShipType::carrier:
        return carrier;
    case SeaBattleShipType::battleship:
        return battleship;
    case SeaBattleShipType::cruiser:
    case SeaBattleShipType::submarine:
        return three;
    case SeaBattleShipType::destroyer:
        return destroyer;
    }
    return destroyer;
}

std::int64_t cellCount(SeaBattleShipType type) {
    return static_cast<std::int64_t>(cellOffsets(type).size());
}

std::string_view caseName(SeaBattleShipType type) {
    static constexpr std::array<std::string_view, allShipTypes.size()> names{
        "carrier", "battleship", "cruiser", "submarine", "destroyer"};
    return platform::caseNameIn(names, type);
}

char layoutLetter(SeaBattleShipType type) {
    // In the order of the types: carrier, battleship, cruiser, submarine, destroyer.
    static constexpr std::string_view letters = "CBRSD";
    const auto index = static_cast<std::size_t>(type);
    // A negative value becomes a huge index and also ends at the question mark.
    return index < letters.size() ? letters[index] : '?';
}

std::int64_t synchronizedCode(SeaBattleShipType type) {
    // In the order of the types: carrier, battleship, cruiser, submarine, destroyer.
    static constexpr std::array<std::int64_t, allShipTypes.size()> codes{2, 1, 3, 5, 4};
    const auto index = static_cast<std::size_t>(type);
    return index < codes.size() ? codes[index] : 0;
}

// The submarine of seat 1 gets 1 * 100 + 5 = 105; codes below 100 keep the seats apart.
std::int64_t synchronizedShipId(std::int64_t seat, SeaBattleShipType type) {
    return seat * 100 + synchronizedCode(type);
}

} // namespace seabattle
