#include "games/seabattle/visuals/SeaBattleSeatInstance.hpp"

#include "games/seabattle/visuals/SeaBattleClones.hpp"
#include "games/seabattle/visuals/SeaBattleTableGeometry.hpp"
#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"

#include "host/scene/CollisionComponent.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <optional>

namespace seabattle {

namespace {

std::string shipName(SeaBattleShipType type) {
    return "SeaBattle Ship - " + std::string(caseName(type));
}

// The names of a ship's parts, one a cell from the stern to the bow, and the name its models
// give the ship.
std::vector<std::string> partNames(SeaBattleShipType type) {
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

std::string modelName(SeaBattleShipType type) {
    std::string name{caseName(type)};
    name.front() = static_cast<char>(name.front() - 'a' + 'A');
    return name;
}

// The parts of a split model, in the order of the names; the intact battleship's parts carry
// no prefix. A model without them (a bare table) has no parts.
std::vector<std::shared_ptr<host::Entity>> partsOf(host::Entity& model, SeaBattleShipType type) {
    std::vector<std::shared_ptr<host::Entity>> parts;
    for (const auto& name : partNames(type)) {
        auto part = model.findEntity(modelName(type) + "_" + name);
        if (!part)
            part = model.findEntity(name);
        if (!part)
            return {};
        parts.push_back(std::move(part));
    }
    return parts;
}

// The hull's box for hit tests: its beam and length with room above the deck.
std::shared_ptr<const host::ShapeResource> hullShape(SeaBattleShipType type) {
    const float length = static_cast<float>(cellCount(type)) * geometry::cellSize;
    return host::ShapeResource::generateBox({0.026f, 0.024f, length})->offsetBy({0.0f, 0.012f, 0.0f});
}

} // namespace

SeaBattleSeatInstance::SeaBattleSeatInstance(std::int64_t seat, bool near, const SeaBattleTableModels& models,
                                             const SeaBattleTableLocators& locators,
                                             const std::shared_ptr<host::Entity>& gameRoot,
                                             const std::shared_ptr<host::Entity>& radar,
                                             const SeaBattleSoundPlayer& playSound)
    : seat_(seat), near_(near) {
    // The far pool is the other seat's water: its fleet stays hidden there. The player fires
    // on the radar standing between the pools.
    const auto& decor = models.decor;
    const std::string poolName = near ? "SeaBattle Own Pool" : "SeaBattle Target Pool";
    if (decor.water) {
        // The pool: the catalogue's water cut to the pool's size, its grids at a fiftieth of theirs.
        pool_ = host::Entity::make(poolName);
        auto water = cloneNamed(decor.water, poolName + " Water");
        water->setPosition({0.0f, geometry::poolTop, 0.0f});
        water->setScale({geometry::poolSize / geometry::waterModelWidth, 1.0f,
                         geometry::poolSize / geometry::waterModelDepth});
        pool_->addChild(water);
    } else {
        pool_ = cloneNamed(models.ownPool, poolName);
    }
    const auto grid = [&](const std::shared_ptr<host::Entity>& model, const std::string& name, float y) {
        auto g = cloneNamed(model, poolName + " " + name);
        g->setPosition({0.0f, y, 0.0f});
        g->setScale(glm::vec3(geometry::gridModelScale));
        pool_->addChild(g);
        return g;
    };
    boardGrid_ = grid(decor.boardGrid, "Grid", geometry::poolTop + geometry::boardGridLift);
    waterGrid_ = grid(decor.waterGrid, "Grid On Water", geometry::poolTop + geometry::rippleLift / 2);
    shadowGrid_ = grid(decor.shadowGrid, "Grid Shadow", geometry::poolTop - geometry::shadowGridDepth);
    showGrids(true, false);
    pool_->setPosition(locators.pool(near));
    gameRoot->addChild(pool_);
    const SeaBattleMissileSilo::Models silo{models.silo, models.missile, models.siloOpen, models.siloClose};
    silo_ = std::make_unique<SeaBattleMissileSilo>(silo, gameRoot, locators.silo(near), playSound);
    for (SeaBattleShipType type : allShipTypes)
        docks_[index(type)] = locators.dock(type);
    for (SeaBattleShipType type : allShipTypes) {
        Ship& ship = ships_[index(type)];
        ship.hull = host::Entity::make(std::string(caseName(type)) + " for seat " + std::to_string(seat));
        ship.merged = cloneNamed(models.ships[index(type)], shipName(type) + " Whole");
        ship.splitIntact = cloneNamed(models.intactShips[index(type)], shipName(type) + " In Parts");
        ship.splitDestroyed = cloneNamed(models.sunkShips[index(type)], shipName(type) + " Wrecked Parts");
        // The submarine lies a little deeper.
        if (type == SeaBattleShipType::submarine)
            ship.merged->setPosition({0.0f, -0.0007f, 0.0f});
        for (const auto& look : {ship.merged, ship.splitIntact, ship.splitDestroyed})
            ship.hull->addChild(look);
        ship.partsIntact = partsOf(*ship.splitIntact, type);
        ship.partsDestroyed = partsOf(*ship.splitDestroyed, type);
        showSplit(type, false);
        ship.ripples = cloneNamed(models.ripples[index(type)], shipName(type) + " Ripples");
        ship.ripples->setEnabled(false);
        gameRoot->addChild(ship.ripples);
        ship.wreck =
            cloneNamed(models.sunkShips[index(type)], shipName(type) + (near ? " Sunk" : " Opponent"));
        ship.wreck->setEnabled(false);
        ship.relayed = std::make_shared<SeaBattleRelayedShip>(ship.hull);
        gameRoot->addChild(ship.hull);
        // A sunk ship of the seat fired at shows on the radar.
        (near ? gameRoot : radar)->addChild(ship.wreck);
        if (near) {
            ship.hull->set(host::CollisionComponent{{hullShape(type)}, {}, false});
            placeShipTarget(type, geometry::poolTop + geometry::shipFloat);
            settleShip(type);
        } else {
            ship.hull->setEnabled(false);
        }
    }
}

std::optional<SeaBattleShipType> SeaBattleSeatInstance::shipOf(const host::Entity& entity) const {
    for (SeaBattleShipType type : allShipTypes) {
        if (ships_[index(type)].hull.get() == &entity)
            return type;
    }
    return std::nullopt;
}

void SeaBattleSeatInstance::placeShipTarget(SeaBattleShipType type, float height) {
    Ship& ship = ships_[index(type)];
    if (ship.pose) {
        ship.target = geometry::shipCentre(near_, type, *ship.pose);
        ship.target.y = height;
        ship.targetOrientation = geometry::shipHeading(type, *ship.pose);
    } else {
        ship.target = docks_[index(type)];
        ship.targetOrientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
    }
    if (ship.hovered && !ship.held)
        ship.target.y += geometry::hoverLift;
}

void SeaBattleSeatInstance::settleShip(SeaBattleShipType type) {
    Ship& ship = ships_[index(type)];
    ship.hull->setPosition(ship.target);
    ship.hull->setOrientation(ship.targetOrientation);
}

void SeaBattleSeatInstance::addPeg(const std::shared_ptr<host::Entity>& model, const GridPosition& cell,
                                   bool hit, float height, const std::shared_ptr<host::Entity>& parent) {
    auto peg = cloneNamed(model, hit ? "SeaBattle Hit Peg" : "SeaBattle Miss Peg");
    glm::vec3 at = geometry::cellCentre(near_, cell);
    at.y = height + geometry::pegHeight;
    peg->setPosition(at);
    parent->addChild(peg);
    pegs_.push_back(peg);
}

void SeaBattleSeatInstance::showGrids(bool shown, bool onWater) {
    boardGrid_->setEnabled(shown && !onWater);
    waterGrid_->setEnabled(shown && onWater);
    shadowGrid_->setEnabled(shown);
}

void SeaBattleSeatInstance::showSplit(SeaBattleShipType type, bool split) {
    Ship& ship = ships_[index(type)];
    ship.merged->setEnabled(!split);
    ship.splitIntact->setEnabled(split);
    ship.splitDestroyed->setEnabled(split);
    if (!split)
        repair(type);
}

void SeaBattleSeatInstance::repair(SeaBattleShipType type) {
    Ship& ship = ships_[index(type)];
    for (const auto& part : ship.partsIntact)
        part->setEnabled(true);
    for (const auto& part : ship.partsDestroyed)
        part->setEnabled(false);
}

void SeaBattleSeatInstance::wreckPart(SeaBattleShipType type, const glm::vec3& cellCentre) {
    Ship& ship = ships_[index(type)];
    const auto* root = ship.hull->parent();
    std::optional<std::size_t> nearest;
    float best = 0.0f;
    for (std::size_t i = 0; i < ship.partsIntact.size() && i < ship.partsDestroyed.size(); ++i) {
        const glm::vec3 at = ship.partsIntact[i]->position(root);
        const float d = glm::length(glm::vec2(at.x - cellCentre.x, at.z - cellCentre.z));
        if (!nearest || d < best) {
            nearest = i;
            best = d;
        }
    }
    if (!nearest)
        return;
    ship.partsIntact[*nearest]->setEnabled(false);
    ship.partsDestroyed[*nearest]->setEnabled(true);
}

void SeaBattleSeatInstance::showRipples(SeaBattleShipType type, bool shown) {
    Ship& ship = ships_[index(type)];
    ship.ripples->setEnabled(shown);
    if (!shown)
        return;
    // On the water around the hull, turned with it.
    const glm::vec3 at = ship.hull->position();
    ship.ripples->setPosition({at.x, geometry::poolTop + geometry::rippleLift, at.z});
    ship.ripples->setOrientation(ship.targetOrientation);
}

const SeaBattleSeatInstance::FloatingMissile& SeaBattleSeatInstance::addFloatingMissile(
    const std::shared_ptr<host::Entity>& missile, const std::shared_ptr<host::Entity>& rippleModel,
    const GridPosition& cell, const std::shared_ptr<host::Entity>& parent) {
    // One marker a cell: a newer one takes the place of an older.
    std::erase_if(floating_, [&](const FloatingMissile& f) {
        if (f.cell != cell)
            return false;
        f.missile->removeFromParent();
        f.ripple->removeFromParent();
        return true;
    });
    glm::vec3 at = geometry::cellCentre(near_, cell);
    at.y = geometry::poolTop + geometry::floatingMissileLift;
    // It lies on the water, turned a little from the cell's axis so that it reads as fallen.
    missile->setPosition(at);
    missile->setOrientation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    missile->setScale(glm::vec3(geometry::floatingMissileScale));
    missile->setEnabled(true);
    if (missile->parent() != parent.get()) {
        missile->removeFromParent();
        parent->addChild(missile);
    }
    auto ripple = cloneNamed(rippleModel, "SeaBattle Missile Ripples");
    ripple->setPosition({at.x, geometry::poolTop + geometry::rippleLift, at.z});
    parent->addChild(ripple);
    floating_.push_back({cell, missile, ripple});
    return floating_.back();
}

void SeaBattleSeatInstance::clearPegs() {
    for (const auto& peg : pegs_)
        peg->removeFromParent();
    pegs_.clear();
    for (const auto& f : floating_) {
        f.missile->removeFromParent();
        f.ripple->removeFromParent();
    }
    floating_.clear();
    for (SeaBattleShipType type : allShipTypes)
        repair(type);
}

} // namespace seabattle
