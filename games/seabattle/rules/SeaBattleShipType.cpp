#include "games/seabattle/rules/SeaBattleShipType.hpp"

#include "platform/foundation/CaseTable.hpp"

namespace seabattle {

namespace {

using Offsets = std::vector<std::pair<std::int64_t, std::int64_t>>;

} // namespace

const Offsets& cellOffsets(SeaBattleShipType type) {
    static const Offsets carrier{{0, 2}, {0, 1}, {0, 0}, {0, -1}, {0, -2}};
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
    static constexpr platform::CaseTable<SeaBattleShipType, std::string_view, 6> names{
        {"carrier", "battleship", "cruiser", "submarine", "destroyer", "unknown"}, /*fallback*/ 5};
    return names[type];
}

char layoutLetter(SeaBattleShipType type) {
    static constexpr platform::CaseTable<SeaBattleShipType, char, 6> letters{{'C', 'B', 'R', 'S', 'D', '?'},
                                                                             /*fallback*/ 5};
    return letters[type];
}

std::int64_t synchronizedCode(SeaBattleShipType type) {
    static constexpr platform::CaseTable<SeaBattleShipType, std::int64_t, 6> codes{{2, 1, 3, 5, 4, 0},
                                                                                   /*fallback*/ 5};
    return codes[type];
}

std::int64_t synchronizedShipId(std::int64_t seat, SeaBattleShipType type) {
    return seat * 100 + synchronizedCode(type);
}

} // namespace seabattle
