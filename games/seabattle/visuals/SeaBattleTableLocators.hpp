#pragma once

#include "host/scene/Entity.hpp"

#include <glm/glm.hpp>

#include <memory>
#include <string>

namespace seabattle {

// Places on the table read from the locators model, in its root's space (the game root's): for
// each side ("Seat0Root" the player's, "Seat1Root" the seat fired at) its pool ("BoardRoot"),
// missile silo ("MissileSilo") and the avatar's face ("Emoji"), and the opening's game box
// ("Seat0Root/GameBox"). A place the model lacks, or a table without the model, takes the
// table's own geometry (logged once per place).
class SeaBattleTableLocators {
public:
    explicit SeaBattleTableLocators(std::shared_ptr<host::Entity> locators = nullptr);

    glm::vec3 pool(bool near) const;
    glm::vec3 silo(bool near) const;
    glm::vec3 face(bool near) const;
    glm::vec3 gameBox() const;

    // The locator at "Seat<n>Root/<name>"; null when the model has none.
    std::shared_ptr<host::Entity> locator(bool near, const std::string& name) const;

private:
    glm::vec3 place(bool near, const std::string& name, const glm::vec3& fallback) const;

    std::shared_ptr<host::Entity> locators_;
};

} // namespace seabattle
