/*
 * Ties one ship's models to the cells it covers and switches between its looks. The part names of
 * a ship type are the single source of order: the intact, destroyed and locator paths are all
 * built from them, and the constructor turns each path into an entity at the same index. After
 * that only the visual state changes, by enabling or disabling whole models.
 */
#include "games/seabattle/session/SeaBattleShipInstanceLocal.hpp"

#include "platform/entities/EntityHelpers.hpp"

namespace seabattle {

namespace {

std::vector<std::shared_ptr<host::Entity>> entitiesAt(host::Entity& model,
                                                      const std::vector<std::string>& paths) {
    std::vector<std::shared_ptr<host::Entity>> entities;
    for (const auto& path : paths)
        entities.push_back(platform::childAtPath(model, path));
    return entities;
}

} // namespace

std::string shipModelName(SeaBattleShipType type) {
    std::string name{caseName(type)};
    // Shifts the first letter to upper case, "carrier" to "Carrier"; this holds only for a name
    // that is not empty and starts with a lower-case letter.
    name.front() = static_cast<char>(name.front() - 'a' + 'A');
    return name;
}

// The order fixes which cell each part stands for, from "Back" at index 0, and the count is the
// number of parts: 5 for a carrier, 2 for a destroyer.
std::vector<std::string> shipPartNames(SeaBattleShipType type) {
    switch (type) {
    case SeaBattleShipType::carrier:
        return {"Back", "MidBack", "Mid", "MidFront", "Front"};
    case SeaBattleShipType::battleship:
        return {"Back", "MidBack", "MidFront", "Front"};
    case SeaBattleShipType::cruiser:
    case SeaBattleShipType::submarine:
        return {"Back", "Mid", "Front"};
    case SeaBattleShipType::destroyer:
        return {"Back", "Front"};
    }
    return {};
}

// A cruiser's first path is "Cruiser_BaseModel/RootNode/Cruiser_Base/Cruiser_Back", a battleship's
// ends in "Battleship_Base/Back".
std::vector<std::string> SeaBattleShipInstanceLocal::intactPartPaths(SeaBattleShipType type) {
    const std::string t = shipModelName(type);
    // The battleship's intact parts carry no prefix.
    const std::string prefix = type == SeaBattleShipType::battleship ? "" : t + "_";
    std::vector<std::string> paths;
    for (const auto& part : shipPartNames(type))
        paths.push_back(t + "_BaseModel/RootNode/" + t + "_Base/" + prefix + part);
    return paths;
}

// Here the battleship's parts do carry the prefix, unlike its intact ones.
std::vector<std::string> SeaBattleShipInstanceLocal::destroyedPartPaths(SeaBattleShipType type) {
    const std::string t = shipModelName(type);
    std::vector<std::string> paths;
    for (const auto& part : shipPartNames(type))
        paths.push_back(t + "_DestroyedModel/RootNode/" + t + "_Destroyed/" + t + "_" + part);
    return paths;
}

// Each locator is a child of its destroyed part, so a destroyer's first path ends in
// "/Destroyer_Back/Destroyer_BackLoc". Both lists come from the same part names, which keeps the
// index in range.
std::vector<std::string> SeaBattleShipInstanceLocal::explosionLocatorPaths(SeaBattleShipType type) {
    const std::string t = shipModelName(type);
    auto paths = destroyedPartPaths(type);
    const auto parts = shipPartNames(type);
    for (std::size_t i = 0; i < paths.size(); ++i)
        paths[i] += "/" + t + "_" + parts[i] + "Loc";
    return paths;
}

// Members are initialised in the order the class declares them, so the part lists are looked up
// while the split model parameters still hold their entities. Declaring the split models ahead of
// the lists would move those pointers away first, and the lookups would dereference null.
SeaBattleShipInstanceLocal::SeaBattleShipInstanceLocal(SeaBattleShipType shipType, std::int64_t seat,
                                                       std::shared_ptr<host::Entity> shipEntity,
                                                       std::shared_ptr<host::Entity> shipMergedEntity,
                                                       std::shared_ptr<host::Entity> shipSplitEntityIntact,
                                                       std::shared_ptr<host::Entity> shipSplitEntityDestroyed,
                                                       std::shared_ptr<host::Entity> ripplesEntity)
    : shipType(shipType), seat(seat), shipEntity(std::move(shipEntity)),
      ripplesEntity(std::move(ripplesEntity)),
      shipPartsIntact(entitiesAt(*shipSplitEntityIntact, intactPartPaths(shipType))),
      shipPartsDestroyed(entitiesAt(*shipSplitEntityDestroyed, destroyedPartPaths(shipType))),
      explosionLocators(entitiesAt(*shipSplitEntityDestroyed, explosionLocatorPaths(shipType))),
      shipMergedEntity(std::move(shipMergedEntity)), shipSplitEntityIntact(std::move(shipSplitEntityIntact)),
      shipSplitEntityDestroyed(std::move(shipSplitEntityDestroyed)) {}

// The state is recorded even when this device may not see the ship; `seen` affects only what is
// enabled.
void SeaBattleShipInstanceLocal::setVisualState(VisualState state, bool isLocalSeat, bool isSpectator) {
    currentVisualState = state;
    const bool seen = isLocalSeat || isSpectator;
    switch (state) {
    case VisualState::invisible:
        shipMergedEntity->setEnabled(false);
        shipSplitEntityIntact->setEnabled(false);
        shipSplitEntityDestroyed->setEnabled(false);
        break;
    case VisualState::placing:
        shipMergedEntity->setEnabled(seen);
        shipSplitEntityIntact->setEnabled(false);
        shipSplitEntityDestroyed->setEnabled(false);
        break;
    case VisualState::fighting:
        shipMergedEntity->setEnabled(false);
        shipSplitEntityIntact->setEnabled(seen);
        shipSplitEntityDestroyed->setEnabled(seen);
        if (seen) {
            // Undoes any move or turn the destroyed model has had since, each time a visible ship
            // takes its fighting look.
            shipSplitEntityDestroyed->setPosition({0.0f, 0.0f, 0.0f});
            shipSplitEntityDestroyed->setOrientation({1.0f, 0.0f, 0.0f, 0.0f});
        }
        break;
    }
    // Set after the switch for every state, so leaving the fight also turns the ripples off.
    ripplesEntity->setEnabled(currentVisualState == VisualState::fighting && seen);
}

} // namespace seabattle
