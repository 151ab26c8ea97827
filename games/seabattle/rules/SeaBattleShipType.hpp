#pragma once

#include "host/json/Codable.hpp"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

namespace seabattle {

// The five ships of a fleet; a board holds at most one of each.
enum class SeaBattleShipType { carrier, battleship, cruiser, submarine, destroyer };

inline constexpr std::array<SeaBattleShipType, 5> allShipTypes{
    SeaBattleShipType::carrier, SeaBattleShipType::battleship, SeaBattleShipType::cruiser,
    SeaBattleShipType::submarine, SeaBattleShipType::destroyer};

// A full fleet: one ship of every type.
inline constexpr std::size_t fleetSize = allShipTypes.size();

// The cells of the ship pointing southNorth, relative to its anchor, back end first. The
// anchor is always one of them.
const std::vector<std::pair<std::int64_t, std::int64_t>>& cellOffsets(SeaBattleShipType type);

// Number of cells the ship covers.
std::int64_t cellCount(SeaBattleShipType type);

// The case name ("carrier").
std::string_view caseName(SeaBattleShipType type);

// The letter of the debug board layout (C, B, R, S, D).
char layoutLetter(SeaBattleShipType type);

// The code of the ship in synchronised ids (battleship 1, carrier 2, cruiser 3, destroyer 4,
// submarine 5), and the id itself: seat x 100 + code.
std::int64_t synchronizedCode(SeaBattleShipType type);
std::int64_t synchronizedShipId(std::int64_t seat, SeaBattleShipType type);

HOST_CODABLE_CASES(SeaBattleShipType, carrier, battleship, cruiser, submarine, destroyer)

} // namespace seabattle
