#pragma once

#include "games/seabattle/rules/SeaBattlePose.hpp"
#include "games/seabattle/rules/SeaBattleShipType.hpp"

#include "host/json/Codable.hpp"

#include <cstdint>
#include <vector>

namespace seabattle {

// A placed ship of a replicated board. Replaced, never changed, when it moves.
struct SeaBattleShipInstanceNetworked {
    SeaBattleShipType shipType = SeaBattleShipType::carrier;
    std::int64_t seat = 0;
    SeaBattlePose pose;

    // The cells it covers, back end first.
    SeaBattleShipCells occupiedPositions() const { return shipCells(shipType, pose); }

    friend bool operator==(const SeaBattleShipInstanceNetworked&,
                           const SeaBattleShipInstanceNetworked&) = default;
};

// Which ship lies on a cell, and which of its cells it is.
struct SeaBattleDescriptiveShipAt {
    SeaBattleShipType shipType = SeaBattleShipType::carrier;
    std::int64_t shipTileIndex = 0;

    friend bool operator==(const SeaBattleDescriptiveShipAt&, const SeaBattleDescriptiveShipAt&) = default;
};

HOST_CODABLE(SeaBattleShipInstanceNetworked, shipType, seat, pose)

} // namespace seabattle
