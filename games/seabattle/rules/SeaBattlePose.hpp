#pragma once

#include "games/seabattle/rules/GridPosition.hpp"
#include "games/seabattle/rules/SeaBattleOrientation.hpp"
#include "games/seabattle/rules/SeaBattleShipType.hpp"

#include "host/json/Codable.hpp"

#include <string>
#include <vector>

namespace seabattle {

// Where a ship lies: its anchor cell and the way it points.
struct SeaBattlePose {
    GridPosition position;
    SeaBattleOrientation orientation = SeaBattleOrientation::southNorth;

    // "[westEast at (3,4)]".
    std::string debugDescription() const;

    friend bool operator==(const SeaBattlePose&, const SeaBattlePose&) = default;
};

// The cells a ship of this type covers in the pose, back end first; the index of a cell is the
// ship's tile index there. Not clipped to any board. A coordinate that would overflow is held
// at the 64-bit limit instead: such a cell lies outside every board all the same.
std::vector<GridPosition> shipCells(SeaBattleShipType type, const SeaBattlePose& pose);

HOST_CODABLE(SeaBattlePose, position, orientation)

} // namespace seabattle
