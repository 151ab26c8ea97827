#pragma once

#include "host/scene/Entity.hpp"

#include <functional>

namespace seabattle {

// The moments the table makes heard.
enum class SeaBattleSound {
    intro,
    grabShip,
    dropShipOnGrid,
    dropShipOnDock,
    rotateShip,
    shipRefused,
    shotFired,
    shotHitShip,
    shipHitDebris,
    shotLandInWater,
    shipSunk,
    hatchOpen,
    hatchClose,
    lowerGrid,
    softWaterSplash,
};

// Plays a sound at an entity of the table.
using SeaBattleSoundPlayer = std::function<void(SeaBattleSound, host::Entity&)>;

} // namespace seabattle
