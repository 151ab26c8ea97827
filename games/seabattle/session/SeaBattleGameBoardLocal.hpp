#pragma once

#include "games/seabattle/rules/GridPosition.hpp"
#include "games/seabattle/rules/SeaBattleShipType.hpp"
#include "games/seabattle/session/SeaBattleShipInstanceLocal.hpp"

#include "host/scene/Entity.hpp"

#include <cstdint>
#include <map>
#include <memory>

namespace seabattle {

// This device's twin of one seat's board: its root in the scene, the seat's ships (placed or
// still in the dock) and the markers left on its missed cells. Never sent. Main loop only.
class SeaBattleGameBoardLocal {
public:
    // What a missile that fell into the water leaves on its cell: the missile, floating, and
    // the ripples around it.
    struct AttackPointMarker {
        std::shared_ptr<host::Entity> missile;
        std::shared_ptr<host::Entity> ripple;
    };

    explicit SeaBattleGameBoardLocal(std::int64_t seat) : seat(seat) {}

    const std::int64_t seat;
    // None until the seat's scene is built.
    std::shared_ptr<host::Entity> entity;
    std::map<SeaBattleShipType, std::shared_ptr<SeaBattleShipInstanceLocal>> ships;
    std::map<GridPosition, AttackPointMarker> attackPointMarkers;
};

} // namespace seabattle
