#include "games/seabattle/visuals/SeaBattleSeatInstance.hpp"

#include "games/seabattle/visuals/SeaBattleClones.hpp"
#include "games/seabattle/visuals/SeaBattleTableGeometry.hpp"
#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"

#include "host/scene/CollisionComponent.hpp"

namespace seabattle {

namespace {

std::string shipName(SeaBattleShipType type) { return "SeaBattle Ship - " + std::string(caseName(type)); }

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
    pool_ = cloneNamed(models.ownPool, near ? "SeaBattle Own Pool" : "SeaBattle Target Pool");
    pool_->setPosition(locators.pool(near));
    gameRoot->addChild(pool_);
    const SeaBattleMissileSilo::Models silo{models.silo, models.missile, models.siloOpen, models.siloClose};
    silo_ = std::make_unique<SeaBattleMissileSilo>(silo, gameRoot, locators.silo(near), playSound);
    for (SeaBattleShipType type : allShipTypes)
        docks_[index(type)] = locators.dock(type);
    for (SeaBattleShipType type : allShipTypes) {
        Ship& ship = ships_[index(type)];
        ship.hull = cloneNamed(models.ships[index(type)], shipName(type) + (near ? "" : " Far"));
        ship.wreck = cloneNamed(models.sunkShips[index(type)], shipName(type) + (near ? " Sunk" : " Opponent"));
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

void SeaBattleSeatInstance::addPeg(const std::shared_ptr<host::Entity>& model, const GridPosition& cell, bool hit,
                                   float height, const std::shared_ptr<host::Entity>& parent) {
    auto peg = cloneNamed(model, hit ? "SeaBattle Hit Peg" : "SeaBattle Miss Peg");
    glm::vec3 at = geometry::cellCentre(near_, cell);
    at.y = height + geometry::pegHeight;
    peg->setPosition(at);
    parent->addChild(peg);
    pegs_.push_back(peg);
}

void SeaBattleSeatInstance::clearPegs() {
    for (const auto& peg : pegs_)
        peg->removeFromParent();
    pegs_.clear();
}

} // namespace seabattle
