#pragma once

#include "games/seabattle/rules/SeaBattleShipType.hpp"

#include "host/scene/Entity.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace seabattle {

// This device's twin of one seat's ship: its root (which the movers move) and the three looks
// hanging below it, whole while the fleet is placed and in per-cell parts in the fight. Never
// sent. Main loop only.
class SeaBattleShipInstanceLocal {
public:
    enum class VisualState { invisible, placing, fighting };

    // Finds the per-cell parts and the explosion locators under the split models by their fixed
    // paths; a path the models lack ends the program. Enables or disables nothing.
    SeaBattleShipInstanceLocal(SeaBattleShipType shipType, std::int64_t seat,
                               std::shared_ptr<host::Entity> shipEntity,
                               std::shared_ptr<host::Entity> shipMergedEntity,
                               std::shared_ptr<host::Entity> shipSplitEntityIntact,
                               std::shared_ptr<host::Entity> shipSplitEntityDestroyed,
                               std::shared_ptr<host::Entity> ripplesEntity);

    const SeaBattleShipType shipType;
    const std::int64_t seat;
    const std::shared_ptr<host::Entity> shipEntity;
    const std::shared_ptr<host::Entity> ripplesEntity;
    // One a cell, in tile order: index i is cell i of the ship's occupied positions.
    const std::vector<std::shared_ptr<host::Entity>> shipPartsIntact;
    const std::vector<std::shared_ptr<host::Entity>> shipPartsDestroyed;
    // Where a hit's explosion and its sound are placed, one a cell in tile order.
    const std::vector<std::shared_ptr<host::Entity>> explosionLocators;
    const std::shared_ptr<host::Entity> shipMergedEntity;
    const std::shared_ptr<host::Entity> shipSplitEntityIntact;
    const std::shared_ptr<host::Entity> shipSplitEntityDestroyed;
    VisualState currentVisualState = VisualState::invisible;

    // A player sees only his own fleet; a device that watches sees both.
    void setVisualState(VisualState state, bool isLocalSeat, bool isSpectator);

    // The paths of the per-cell parts below the split models, in tile order.
    static std::vector<std::string> intactPartPaths(SeaBattleShipType type);
    static std::vector<std::string> destroyedPartPaths(SeaBattleShipType type);
    static std::vector<std::string> explosionLocatorPaths(SeaBattleShipType type);
};

// The name a ship's models give it ("Carrier") and its part names in tile order.
std::string shipModelName(SeaBattleShipType type);
std::vector<std::string> shipPartNames(SeaBattleShipType type);

} // namespace seabattle
