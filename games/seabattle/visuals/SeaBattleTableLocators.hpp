#pragma once

#include "games/seabattle/rules/SeaBattleShipType.hpp"

#include "host/scene/Entity.hpp"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace seabattle {

// Places on the table read from the locators model, in its root's space (the game root's): for
// each side ("Seat0Root" the player's, "Seat1Root" the seat fired at) its pool ("BoardRoot"),
// the docks beside it where the ships wait until they are placed ("BoardRoot/DockCarrier" and
// the others, named after the ship types), its missile silo ("MissileSilo") and the avatar's
// face ("Emoji"), and the opening's game box ("Seat0Root/GameBox"). A place the model lacks, or
// a table without the model, takes the table's own geometry (logged at each reading: read
// them once).
class SeaBattleTableLocators {
public:
    explicit SeaBattleTableLocators(std::shared_ptr<host::Entity> locators = nullptr);

    glm::vec3 pool(bool near) const;
    glm::vec3 silo(bool near) const;
    glm::vec3 face(bool near) const;
    glm::vec3 gameBox() const;
    // The player's dock of a ship type.
    glm::vec3 dock(SeaBattleShipType type) const;

    // The first locator named `name` below "Seat<n>Root"; null when the model has none.
    std::shared_ptr<host::Entity> locator(bool near, const std::string& name) const;

private:
    glm::vec3 place(bool near, const std::string& name, const glm::vec3& fallback) const;

    std::shared_ptr<host::Entity> locators_;
};

} // namespace seabattle
