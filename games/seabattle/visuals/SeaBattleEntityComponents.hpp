#pragma once

#include "games/seabattle/rules/GridPosition.hpp"
#include "games/seabattle/rules/SeaBattleOrientation.hpp"
#include "games/seabattle/rules/SeaBattlePose.hpp"
#include "games/seabattle/rules/SeaBattleShipType.hpp"

#include "host/scene/Entity.hpp"

#include <cstdint>
#include <memory>

namespace seabattle {

class SeaBattleAttackButton;

// Tags on scene entities that lead input and the table from a touched entity to the game object
// behind it. Entities are held weakly: a component lives on an entity of the same scene.

// On the pressable tile of every attack button: whose radar it stands on, the seat it fires at,
// its cell and the button.
struct SeaBattleAttackButtonComponent {
    std::int64_t ownerSeat = 0;
    std::int64_t targetSeat = 0;
    GridPosition position;
    std::weak_ptr<SeaBattleAttackButton> button;
};

// On every ship the player drags: the ship's root and the entity the root stands in.
struct SeaBattlePlacingShipComponent {
    std::weak_ptr<host::Entity> root;
    std::weak_ptr<host::Entity> boardRoot;
};

// On every ship the player drags: the seat it belongs to.
struct SeaBattleSeatBelongingComponent {
    std::int64_t seat = 0;
};

// On every ship's root: its seat and type, the pose it was last seen in (a new ship: (-1, -1)
// southNorth) and the highlight of the cells it would take.
struct SeaBattleShipComponent {
    std::int64_t seat = 0;
    SeaBattleShipType shipType = SeaBattleShipType::carrier;
    SeaBattlePose lastKnownPose{{-1, -1}, SeaBattleOrientation::southNorth};
    std::weak_ptr<host::Entity> gridHighlightEntity;
};

} // namespace seabattle
