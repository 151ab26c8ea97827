/*
 * Finds where the table's things stand by looking up named entities in a loaded locators model.
 * Each public getter pairs a name with a place from the geometry header and goes through place,
 * which uses that place whenever locator finds nothing. A table without the model, or with an
 * incomplete one, therefore still gets every position.
 */
#include "games/seabattle/visuals/SeaBattleTableLocators.hpp"

#include "games/seabattle/rules/SeaBattleLog.hpp"
#include "games/seabattle/visuals/SeaBattleTableGeometry.hpp"

namespace seabattle {

SeaBattleTableLocators::SeaBattleTableLocators(std::shared_ptr<host::Entity> locators)
    : locators_(std::move(locators)) {}

std::shared_ptr<host::Entity> SeaBattleTableLocators::locator(bool near, const std::string& name) const {
    if (!locators_)
        return nullptr;
    // The loaded file's own root may sit between the model's entity and the seats.
    const auto seat = locators_->findEntity(near ? "Seat0Root" : "Seat1Root");
    // Asking for the seat root's own name gives nothing rather than the root itself.
    return seat && seat->name() != name ? seat->findEntity(name) : nullptr;
}

glm::vec3 SeaBattleTableLocators::place(bool near, const std::string& name, const glm::vec3& fallback) const {
    // Measured from the model's root, so the offsets of the seat and of anything between are
    // included.
    if (const auto found = locator(near, name))
        return found->position(locators_.get());
    // Only a model that lacks the name is logged; having no model at all is silent.
    if (locators_)
        logGameError("the table's locators have no " + std::string(near ? "Seat0Root/" : "Seat1Root/") +
                     name + "; it takes its usual place");
    return fallback;
}

glm::vec3 SeaBattleTableLocators::pool(bool near) const {
    return place(near, "BoardRoot", geometry::poolCentre(near));
}

glm::vec3 SeaBattleTableLocators::silo(bool near) const {
    return place(near, "MissileSilo", geometry::siloPosition(near));
}

glm::vec3 SeaBattleTableLocators::face(bool near) const {
    return place(near, "Emoji", geometry::facePosition(near));
}

glm::vec3 SeaBattleTableLocators::gameBox() const {
    return place(true, "GameBox", geometry::introGameBox);
}

glm::vec3 SeaBattleTableLocators::dock(SeaBattleShipType type) const {
    std::string name{caseName(type)};
    // Assumes a name that is not empty and starts with a small letter: 'b' - 'a' + 'A' gives 'B'.
    name.front() = static_cast<char>(name.front() - 'a' + 'A');
    return place(true, "Dock" + name, geometry::dockPosition(type));
}

} // namespace seabattle
