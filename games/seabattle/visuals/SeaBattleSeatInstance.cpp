/*
 * Builds and keeps one seat's part of the table: the pool with its grids, the silo, and for each
 * ship type a hull with its looks, ripples and a separate wreck. The constructor makes these
 * entities once; later calls mostly move them or switch them on and off, while pegs and missile
 * markers come and go. A ship moves in steps: setPose records the pose, placeShipTarget turns it
 * into a target, and settleShip puts the hull there. ships_ and board_ share the same ship
 * objects, so setSeat replaces both together.
 */
#include "games/seabattle/visuals/SeaBattleSeatInstance.hpp"

#include "games/seabattle/visuals/SeaBattleClones.hpp"
#include "games/seabattle/visuals/SeaBattleEntityComponents.hpp"
#include "games/seabattle/visuals/SeaBattleTableGeometry.hpp"
#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "platform/entities/EntityHelpers.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <optional>

namespace seabattle {

namespace {

std::string shipName(SeaBattleShipType type) {
    return "SeaBattle Ship - " + std::string(caseName(type));
}

// A split look cloned from its model; a table without models (tests) gets a bare stand-in
// holding the parts (and, wrecked, their explosion locators) on their usual paths.
std::shared_ptr<host::Entity> splitLook(const std::shared_ptr<host::Entity>& model, SeaBattleShipType type,
                                        bool destroyed, const std::string& name) {
    if (model)
        return cloneNamed(model, name);
    auto look = host::Entity::make(name);
    const auto paths = destroyed ? SeaBattleShipInstanceLocal::explosionLocatorPaths(type)
                                 : SeaBattleShipInstanceLocal::intactPartPaths(type);
    for (const auto& path : paths) {
        // Each path is walked from the look's root and only missing steps are made, so paths with
        // a common beginning share those entities.
        host::Entity* at = look.get();
        std::size_t from = 0;
        while (from <= path.size()) {
            // find gives npos after the last slash, and min turns that into the path's end. For
            // "a/bc" the steps are 0 to 1 and 2 to 4; then from is 5, past the size of 4, and the
            // loop stops.
            const std::size_t to = std::min(path.find('/', from), path.size());
            const std::string step = path.substr(from, to - from);
            auto next = platform::findChildAtPath(*at, step);
            if (!next) {
                next = host::Entity::make(step);
                at->addChild(next);
            }
            at = next.get();
            from = to + 1;
        }
    }
    return look;
}

// The hull's box for hit tests: its beam and length with room above the deck.
std::shared_ptr<const host::ShapeResource> hullShape(SeaBattleShipType type) {
    // The length runs along z, one cell size per cell. The lift of 0.012 is half the box's height
    // of 0.024, so a box centred on its origin ends up standing on the hull's.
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
        // Pool size over model size stretches the water to the pool's edges; its height stays as
        // modelled.
        water->setScale({geometry::poolSize / geometry::waterModelWidth, 1.0f,
                         geometry::poolSize / geometry::waterModelDepth});
        pool_->addChild(water);
    } else {
        pool_ = cloneNamed(models.ownPool, poolName);
    }
    // The grids are children of the pool, so their heights count from the pool's own origin and
    // they move with it.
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
    // Needs all three grids in place. It starts with the board grid and its shadow shown and the
    // water grid hidden.
    showGrids(true, false);
    pool_->setPosition(locators.pool(near));
    gameRoot->addChild(pool_);
    const SeaBattleMissileSilo::Models silo{models.silo, models.missile, models.siloOpen, models.siloClose};
    silo_ = std::make_unique<SeaBattleMissileSilo>(silo, gameRoot, locators.silo(near), playSound);
    // Filled before the ships are built, because placeShipTarget reads the dock of a ship without
    // a pose.
    for (SeaBattleShipType type : allShipTypes)
        docks_[index(type)] = locators.dock(type);
    board_ = std::make_shared<SeaBattleGameBoardLocal>(seat);
    board_->entity = pool_;
    for (SeaBattleShipType type : allShipTypes) {
        Ship& ship = ships_[index(type)];
        auto hull = host::Entity::make(std::string(caseName(type)) + " for seat " + std::to_string(seat));
        auto merged = cloneNamed(models.ships[index(type)], shipName(type) + " Whole");
        auto intact = splitLook(models.intactShips[index(type)], type, false, shipName(type) + " In Parts");
        auto wrecked =
            splitLook(models.sunkShips[index(type)], type, true, shipName(type) + " Wrecked Parts");
        // The submarine lies a little deeper.
        if (type == SeaBattleShipType::submarine)
            merged->setPosition({0.0f, -0.0007f, 0.0f});
        // The three looks hang under the hull and follow its moves. The ripples hang under the
        // game root instead, which is why setVisualState has to place them itself.
        for (const auto& look : {merged, intact, wrecked})
            hull->addChild(look);
        auto ripples = cloneNamed(models.ripples[index(type)], shipName(type) + " Ripples");
        ripples->setEnabled(false);
        gameRoot->addChild(ripples);
        ship.local =
            std::make_shared<SeaBattleShipInstanceLocal>(type, seat, hull, merged, intact, wrecked, ripples);
        // The board gets the same object as ships_, not a copy, so a change of visual state shows
        // in both.
        board_->ships[type] = ship.local;
        // What input and the table read of a touched hull: its seat and type, its root and board.
        hull->set(SeaBattleShipComponent{seat, type, {{-1, -1}, SeaBattleOrientation::southNorth}, {}});
        hull->set(SeaBattlePlacingShipComponent{hull, gameRoot});
        hull->set(SeaBattleSeatBelongingComponent{seat});
        // Comes after ship.local is set, since the call works on it and on its parts.
        setVisualState(type, SeaBattleShipInstanceLocal::VisualState::placing, near, false);
        // A second clone of the sunk model, apart from the wrecked look under the hull: it can
        // show while the hull is disabled, as the far hulls are from the start.
        ship.wreck = splitLook(models.sunkShips[index(type)], type, true,
                               shipName(type) + (near ? " Sunk" : " Opponent"));
        // The locators keep the order of the paths, so an index into one list fits the other.
        for (const auto& path : SeaBattleShipInstanceLocal::explosionLocatorPaths(type))
            ship.wreckLocators.push_back(platform::childAtPath(*ship.wreck, path));
        ship.wreck->setEnabled(false);
        ship.relayed = std::make_shared<SeaBattleRelayedShip>(hull);
        gameRoot->addChild(hull);
        // A sunk ship of the seat fired at shows on the radar.
        (near ? gameRoot : radar)->addChild(ship.wreck);
        // Only the near fleet gets a collision shape and a place. Without a pose the target is the
        // dock, and the height passed here goes unused.
        if (near) {
            hull->set(host::CollisionComponent{{hullShape(type)}, {}, false});
            placeShipTarget(type, geometry::poolTop + geometry::shipFloat);
            settleShip(type);
        } else {
            hull->setEnabled(false);
        }
    }
}

// Gives the whole side to another seat without rebuilding any entity: new board and ship objects
// take over the old entities, and the input components get the new number.
void SeaBattleSeatInstance::setSeat(std::int64_t seat) {
    if (seat == seat_)
        return;
    seat_ = seat;
    auto board = std::make_shared<SeaBattleGameBoardLocal>(seat);
    board->entity = board_->entity;
    // Moved, not copied: from here on the old board no longer holds the markers, and the missiles
    // and ripples stay in the scene untouched.
    board->attackPointMarkers = std::move(board_->attackPointMarkers);
    for (SeaBattleShipType type : allShipTypes) {
        Ship& ship = ships_[index(type)];
        // This reference outlives the reassignment of ship.local below only because board_ still
        // holds the old ship object. For that reason board_ must not be replaced before the loop
        // has ended.
        const auto& old = *ship.local;
        ship.local = std::make_shared<SeaBattleShipInstanceLocal>(
            type, seat, old.shipEntity, old.shipMergedEntity, old.shipSplitEntityIntact,
            old.shipSplitEntityDestroyed, old.ripplesEntity);
        // The state is copied as a plain value. Going through setVisualState could run repair and
        // make wrecked parts whole again.
        ship.local->currentVisualState = old.currentVisualState;
        board->ships[type] = ship.local;
        // shipOf compares this number with seat_, so a hull left with the old seat would no longer
        // be recognised.
        ship.hull()->get<SeaBattleShipComponent>()->seat = seat;
        ship.hull()->get<SeaBattleSeatBelongingComponent>()->seat = seat;
    }
    board_ = std::move(board);
}

// Answers only for the hull itself: the entity needs the ship component, this seat's number and
// the identity of the hull stored for that type. A child of the hull or another entity carrying
// the same component gives nothing.
std::optional<SeaBattleShipType> SeaBattleSeatInstance::shipOf(const host::Entity& entity) const {
    const auto* ship = entity.get<SeaBattleShipComponent>();
    if (!ship || ship->seat != seat_ || ships_[index(ship->shipType)].hull().get() != &entity)
        return std::nullopt;
    return ship->shipType;
}

void SeaBattleSeatInstance::setPose(SeaBattleShipType type, std::optional<SeaBattlePose> pose) {
    Ship& ship = ships_[index(type)];
    // Taking the pose away sends the next target to the dock, while the component's lastKnownPose
    // keeps the last real one.
    ship.pose = pose;
    if (pose)
        ship.hull()->get<SeaBattleShipComponent>()->lastKnownPose = *pose;
}

// Only works out the target; the hull does not move here. The height applies to a ship with a
// pose, as a docked one takes its height from the dock.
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
    // The target was set afresh above, so the lift is added once however often this is called. A
    // held ship gets none, even while hovered.
    if (ship.hovered && !ship.held)
        ship.target.y += geometry::hoverLift;
}

// Puts the hull on its target in one jump. It uses the target as last computed, so placeShipTarget
// has to run first after a change of pose or hover.
void SeaBattleSeatInstance::settleShip(SeaBattleShipType type) {
    Ship& ship = ships_[index(type)];
    ship.hull()->setPosition(ship.target);
    ship.hull()->setOrientation(ship.targetOrientation);
}

void SeaBattleSeatInstance::addPeg(const std::shared_ptr<host::Entity>& model, const GridPosition& cell,
                                   bool hit, float height, const std::shared_ptr<host::Entity>& parent) {
    auto peg = cloneNamed(model, hit ? "SeaBattle Hit Peg" : "SeaBattle Miss Peg");
    glm::vec3 at = geometry::cellCentre(near_, cell);
    at.y = height + geometry::pegHeight;
    peg->setPosition(at);
    parent->addChild(peg);
    // Kept so that clearPegs can take the peg out of its parent, whichever one that was.
    pegs_.push_back(peg);
}

// The board grid and the water grid exclude each other; the shadow goes with either, and shown =
// false hides all three.
void SeaBattleSeatInstance::showGrids(bool shown, bool onWater) {
    boardGrid_->setEnabled(shown && !onWater);
    waterGrid_->setEnabled(shown && onWater);
    shadowGrid_->setEnabled(shown);
}

void SeaBattleSeatInstance::setVisualState(SeaBattleShipType type,
                                           SeaBattleShipInstanceLocal::VisualState state, bool isLocalSeat,
                                           bool isSpectator) {
    Ship& ship = ships_[index(type)];
    ship.local->setVisualState(state, isLocalSeat, isSpectator);
    // Every state but fighting shows a ship without damage, so hits on single parts are undone
    // here.
    if (state != SeaBattleShipInstanceLocal::VisualState::fighting)
        repair(type);
    if (!ship.local->ripplesEntity->isEnabled())
        return;
    // On the water around the hull, turned with it.
    const glm::vec3 at = ship.hull()->position();
    // The place comes from where the hull is now, the turn from its target. Ripples do not follow
    // a hull that moves afterwards; they wait for the next call.
    ship.local->ripplesEntity->setPosition({at.x, geometry::poolTop + geometry::rippleLift, at.z});
    ship.local->ripplesEntity->setOrientation(ship.targetOrientation);
}

// Undoes wreckPart for the whole ship by switching each pair of parts back. The separate wreck
// entity is not touched.
void SeaBattleSeatInstance::repair(SeaBattleShipType type) {
    const auto& local = *ships_[index(type)].local;
    for (const auto& part : local.shipPartsIntact)
        part->setEnabled(true);
    for (const auto& part : local.shipPartsDestroyed)
        part->setEnabled(false);
}

// Swaps one tile's intact part for its wrecked one and returns the locator for the explosion
// there, or null for a tile past the ship's end. One index serves all three lists, so they must
// have the same order, and the last two at least the length of the first.
std::shared_ptr<host::Entity> SeaBattleSeatInstance::wreckPart(SeaBattleShipType type,
                                                               std::size_t tileIndex) {
    const auto& local = *ships_[index(type)].local;
    if (tileIndex >= local.shipPartsIntact.size())
        return nullptr;
    local.shipPartsIntact[tileIndex]->setEnabled(false);
    local.shipPartsDestroyed[tileIndex]->setEnabled(true);
    return local.explosionLocators[tileIndex];
}

void SeaBattleSeatInstance::hideRipples(SeaBattleShipType type) {
    ships_[index(type)].local->ripplesEntity->setEnabled(false);
}

const SeaBattleSeatInstance::FloatingMissile& SeaBattleSeatInstance::addFloatingMissile(
    const std::shared_ptr<host::Entity>& missile, const std::shared_ptr<host::Entity>& rippleModel,
    const GridPosition& cell, const std::shared_ptr<host::Entity>& parent) {
    // One marker a cell: a newer one takes the place of an older.
    auto& markers = board_->attackPointMarkers;
    // The older entities have to leave the scene before the entry is erased, because the entry is
    // how this object reaches them.
    if (const auto older = markers.find(cell); older != markers.end()) {
        older->second.missile->removeFromParent();
        older->second.ripple->removeFromParent();
        markers.erase(older);
    }
    glm::vec3 at = geometry::cellCentre(near_, cell);
    at.y = geometry::poolTop + geometry::floatingMissileLift;
    // It lies on the water, turned a little from the cell's axis so that it reads as fallen.
    missile->setPosition(at);
    // The quarter turn about x lays the missile's own y axis along the parent's z.
    missile->setOrientation(glm::angleAxis(glm::radians(90.0f), glm::vec3(1.0f, 0.0f, 0.0f)));
    missile->setScale(glm::vec3(geometry::floatingMissileScale));
    missile->setEnabled(true);
    // A missile already under the right parent stays attached; any other is taken from its old
    // parent first.
    if (missile->parent() != parent.get()) {
        missile->removeFromParent();
        parent->addChild(missile);
    }
    auto ripple = cloneNamed(rippleModel, "SeaBattle Missile Ripples");
    ripple->setPosition({at.x, geometry::poolTop + geometry::rippleLift, at.z});
    parent->addChild(ripple);
    // The reference handed out points into the board's markers, so it lasts no longer than this
    // marker does: a newer one on the cell or clearPegs ends it.
    return markers[cell] = FloatingMissile{missile, ripple};
}

// Clears every trace of shots from this side: pegs, floating missiles with their ripples, and
// wrecked parts. Poses, targets and the separate wrecks stay as they are.
void SeaBattleSeatInstance::clearPegs() {
    for (const auto& peg : pegs_)
        peg->removeFromParent();
    pegs_.clear();
    for (const auto& [cell, marker] : board_->attackPointMarkers) {
        // Detaching comes first: clearing the map alone would drop the handles and leave the
        // entities under their parents.
        marker.missile->removeFromParent();
        marker.ripple->removeFromParent();
    }
    board_->attackPointMarkers.clear();
    for (SeaBattleShipType type : allShipTypes)
        repair(type);
}

} // namespace seabattle
