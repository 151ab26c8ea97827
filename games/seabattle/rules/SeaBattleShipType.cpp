#include "games/seabattle/rules/SeaBattleShipType.hpp"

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
    switch (type) {
    case SeaBattleShipType::carrier:
        return "carrier";
    case SeaBattleShipType::battleship:
        return "battleship";
    case SeaBattleShipType::cruiser:
        return "cruiser";
    case SeaBattleShipType::submarine:
        return "submarine";
    case SeaBattleShipType::destroyer:
        return "destroyer";
    }
    return "unknown";
}

char layoutLetter(SeaBattleShipType type) {
    switch (type) {
    case SeaBattleShipType::carrier:
        return 'C';
    case SeaBattleShipType::battleship:
        return 'B';
    case SeaBattleShipType::cruiser:
        return 'R';
    case SeaBattleShipType::submarine:
        return 'S';
    case SeaBattleShipType::destroyer:
        return 'D';
    }
    return '?';
}

std::int64_t synchronizedCode(SeaBattleShipType type) {
    switch (type) {
    case SeaBattleShipType::battleship:
        return 1;
    case SeaBattleShipType::carrier:
        return 2;
    case SeaBattleShipType::cruiser:
        return 3;
    case SeaBattleShipType::destroyer:
        return 4;
    case SeaBattleShipType::submarine:
        return 5;
    }
    return 0;
}

std::int64_t synchronizedShipId(std::int64_t seat, SeaBattleShipType type) {
    return seat * 100 + synchronizedCode(type);
}

} // namespace seabattle
