#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"

#include "games/seabattle/rules/SeaBattleLimits.hpp"
#include "games/seabattle/session/SeaBattleGameDataLocal.hpp"
#include "games/seabattle/visuals/SeaBattleEntityComponents.hpp"
#include "games/seabattle/rules/SeaBattleLog.hpp"
#include "games/seabattle/visuals/SeaBattleCameraFraming.hpp"
#include "games/seabattle/visuals/SeaBattleClones.hpp"
#include "games/seabattle/visuals/SeaBattleEmojiPresentation.hpp"
#include "games/seabattle/visuals/SeaBattleShipMover.hpp"
#include "games/seabattle/visuals/SeaBattleTableGeometry.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "platform/animation/MetaRigs.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <utility>
#include <vector>

namespace seabattle {

SeaBattleTablePresentation::SeaBattleTablePresentation(SeaBattleTableModels models,
                                                       std::shared_ptr<host::Entity> gameRoot,
                                                       SeaBattleTableServices services)
    : models_(std::move(models)), locators_(models_.locators), gameRoot_(std::move(gameRoot)),
      services_(std::move(services)), bobber_(gameRoot_),
      particles_(seaBattleParticleAssets(models_.particles)) {
    radar_ = host::Entity::make("SeaBattle Radar");
    radar_->setPosition(geometry::radarCentre());
    radar_->setOrientation(geometry::radarOrientation());
    radarFace_ = cloneNamed(models_.targetPool, "SeaBattle Radar Face");
    radar_->addChild(radarFace_);
    // One scene per seat: the player's on the near side, the seat fired at on the far side.
    for (const bool near : {true, false})
        seats_[near ? 0 : 1] = std::make_shared<SeaBattleSeatInstance>(
            near ? nearSeat_ : farSeat_, near, models_, locators_, gameRoot_, radar_, services_.playSound);
    gameRoot_->addChild(radar_);
    placeDecor();
    gameBox_ = cloneNamed(models_.gameBox, "SeaBattle Game Box");
    gameBox_->setPosition(locators_.gameBox());
    gameBox_->setEnabled(false);
    gameRoot_->addChild(gameBox_);
    // The opening sets the clip's time itself, frame by frame: it shows the box closed until then.
    if (models_.gameBoxOpen) {
        gameBoxPlayback_ = host::AnimationPlaybackController::make(gameBox_, models_.gameBoxOpen);
        gameBoxPlayback_->pause();
        gameBoxPlayback_->setTime(0.0);
    }
    makeIntroFlight();
    if (services_.playLakeAmbience)
        stopLake_ = services_.playLakeAmbience(*gameRoot_);

    if (services_.listen) {
        for (const auto& ship : nearSide().ships())
            services_.listen(ship.hull());
    }

    const auto box = host::ShapeResource::generateBox({geometry::cellSize, 0.004f, geometry::cellSize});
    for (std::int64_t y = 0; y < boardHeight; ++y) {
        for (std::int64_t x = 0; x < boardWidth; ++x) {
            auto cell = host::Entity::make("SeaBattle Cell - " + std::to_string(x) + "," + std::to_string(y));
            cell->setPosition(geometry::radarCellCentre({x, y}));
            cell->set(host::CollisionComponent{{box}, {}, false});
            cell->setEnabled(false);
            radar_->addChild(cell);
            if (services_.listen)
                services_.listen(cell);
            cells_.push_back(cell);
            auto button =
                std::make_shared<SeaBattleAttackButton>(models_.attackButton, GridPosition{x, y}, *radar_,
                                                        geometry::radarCellCentre({x, y}), &particles_);
            // The cell's tile is the button's pressable: it leads a press to the button.
            button->setPressable(cell);
            cell->set(SeaBattleAttackButtonComponent{nearSeat_, farSeat_, {x, y}, button});
            attackButtons_.push_back(std::move(button));
        }
    }
    cellHighlight_ = cloneNamed(models_.highlight, "SeaBattle Cell Highlight");
    cellHighlight_->setEnabled(false);
    radar_->addChild(cellHighlight_);
    aim_ = std::make_unique<SeaBattleRadarAim>(cloneNamed(models_.targetRing, "SeaBattle Aim Ring"),
                                               cloneNamed(models_.pressRipple, "SeaBattle Aim Ripples"),
                                               cloneNamed(models_.highlight, "SeaBattle Aimed Cell"));
    for (const auto& entity : {aim_->ring(), aim_->ripples(), aim_->mark()})
        radar_->addChild(entity);
    for (auto& tile : dropPreview_) {
        tile = cloneNamed(models_.highlight, "SeaBattle Drop Preview");
        tile->setEnabled(false);
        gameRoot_->addChild(tile);
    }
}

SeaBattleTablePresentation::~SeaBattleTablePresentation() {
    unregisterShipsForSync();
}

const SeaBattleSeatInstance* SeaBattleTablePresentation::seatInstance(std::int64_t seat) const {
    for (const auto& side : seats_) {
        if (side->seat() == seat)
            return side.get();
    }
    return nullptr;
}

// MARK: - Lookups

std::optional<SeaBattleShipType> SeaBattleTablePresentation::shipOf(const host::Entity& entity) const {
    return nearSide().shipOf(entity);
}

std::optional<GridPosition> SeaBattleTablePresentation::cellOf(const host::Entity& entity) const {
    const auto* component = entity.get<SeaBattleAttackButtonComponent>();
    if (!component)
        return std::nullopt;
    return component->position;
}

const std::shared_ptr<host::Entity>& SeaBattleTablePresentation::cellTile(const GridPosition& cell) const {
    return cells_.at(static_cast<std::size_t>(cell.y * boardWidth + cell.x));
}

const SeaBattleAttackButton& SeaBattleTablePresentation::attackButton(const GridPosition& cell) const {
    return *attackButtons_.at(static_cast<std::size_t>(cell.y * boardWidth + cell.x));
}

SeaBattleAttackButton* SeaBattleTablePresentation::findAttackButton(const GridPosition& cell) {
    return const_cast<SeaBattleAttackButton*>(std::as_const(*this).findAttackButton(cell));
}

const SeaBattleAttackButton* SeaBattleTablePresentation::findAttackButton(const GridPosition& cell) const {
    if (cell.x < 0 || cell.y < 0 || cell.x >= boardWidth || cell.y >= boardHeight)
        return nullptr;
    return attackButtons_[static_cast<std::size_t>(cell.y * boardWidth + cell.x)].get();
}

std::size_t SeaBattleTablePresentation::pegCount() const {
    return nearSide().pegCount() +
           static_cast<std::size_t>(std::count_if(attackButtons_.begin(), attackButtons_.end(),
                                                  [](const auto& b) { return b->isStruck(); }));
}

bool SeaBattleTablePresentation::isMoving() const {
    if (!ticker_.isEmpty() || particles_.isActive())
        return true;
    // A hull rocking on the water is at rest where it is.
    return std::any_of(nearSide().ships().begin(), nearSide().ships().end(), [this](const Ship& s) {
        return !s.held && !s.relayed->relays() && !bobber_.contains(*s.hull()) &&
               !SeaBattleShipMover::hasArrived(s.hull()->position(), s.hull()->orientation(), s.target,
                                               s.targetOrientation);
    });
}

// MARK: - Ships

void SeaBattleTablePresentation::placeShipTarget(SeaBattleShipType type) {
    nearSide().placeShipTarget(type, shipHeight());
}

void SeaBattleTablePresentation::glideShip(SeaBattleShipType type, bool executed) {
    const Ship& ship = nearSide().ship(type);
    const std::int64_t id = synchronizedShipId(nearSeat_, type);
    const auto* running = ticker_.shipMover(id);
    // Every executed placement makes a mover of its own (the newest wins); a frame only sends a
    // hull that is not on its way to where it rests.
    if (!executed &&
        (running ? running->targetPosition() == ship.target &&
                       running->targetOrientation() == ship.targetOrientation
                 : SeaBattleShipMover::hasArrived(ship.hull()->position(), ship.hull()->orientation(),
                                                  ship.target, ship.targetOrientation)))
        return;
    // The move is reckoned in the hull's parent, the space its target is given in.
    auto root = ship.hull()->parent() ? ship.hull()->parent()->shared_from_this() : nullptr;
    ticker_.addShipMover(std::make_unique<SeaBattleShipMover>(std::move(root), ship.hull(), id, ship.target,
                                                              ship.targetOrientation));
}

float SeaBattleTablePresentation::shipHeight() const {
    // Settling into the water before the fight: from the placing height down to the waterline.
    const float placing = geometry::poolTop + geometry::shipFloat;
    const float afloat = placing - geometry::fightDraught;
    if (!afloat_)
        return placing;
    const double k = lowerSeconds_ <= 0.0 ? 1.0 : std::clamp(lowerElapsed_ / lowerSeconds_, 0.0, 1.0);
    // At a steady pace, as a hull settles under its own weight.
    return placing + (afloat - placing) * static_cast<float>(k);
}

void SeaBattleTablePresentation::setAfloat(bool afloat) {
    afloat_ = afloat;
    lowerElapsed_ = lowerSeconds_ = 0.0;
    bobber_.removeAll();
    for (SeaBattleShipType type : allShipTypes) {
        Ship& ship = nearSide().ship(type);
        placeShipTarget(type);
        ship.hull()->setPosition(ship.target);
        ship.hull()->setOrientation(ship.targetOrientation);
        // In the fight a ship shows in parts, each cell's part wrecked where it was hit.
        const bool floats = afloat && ship.pose && ship.hull()->isEnabled();
        if (floats)
            bobber_.add(ship.hull());
        showShips(type, afloat ? VisualState::fighting : VisualState::placing);
    }
    for (auto& side : seats_)
        side->showGrids(true, afloat);
}

void SeaBattleTablePresentation::lowerFleets(double seconds) {
    afloat_ = true;
    lowerElapsed_ = 0.0;
    lowerSeconds_ = std::max(0.0, seconds);
    // From the placing height, still (a resumed descent starts again from there).
    bobber_.removeAll();
    // The ships go down whole, as they were placed, out of their ripples: they show in their
    // parts once the fight begins.
    for (SeaBattleShipType type : allShipTypes)
        showShips(type, VisualState::placing);
    // The grids sink under the water with the fleet, each with its sound; the grid on the water
    // shows when it is in.
    for (auto& side : seats_) {
        side->showGrids(true, false);
        play(SeaBattleSound::lowerGrid, *side->pool());
    }
}

void SeaBattleTablePresentation::showFleetsFighting() {
    for (SeaBattleShipType type : allShipTypes)
        showShips(type, VisualState::fighting);
}

void SeaBattleTablePresentation::showShips(SeaBattleShipType type, VisualState state) {
    // The near side is the local player's fleet (or, to a device that watches, seat 0's); the far
    // fleet shows only to a device that watches.
    nearSide().setVisualState(type, state, !spectating_, spectating_);
    farSide().setVisualState(type, state, false, spectating_);
    // Only a hull afloat has ripples: not a sunk one, nor one still in its dock.
    const Ship& near = nearSide().ship(type);
    if (!near.pose || !near.hull()->isEnabled() || !bobber_.contains(*near.hull()))
        nearSide().hideRipples(type);
    if (!farSide().ship(type).hull()->isEnabled())
        farSide().hideRipples(type);
}

void SeaBattleTablePresentation::setAttackingSeat(std::optional<std::int64_t> seat) {
    for (auto [silo, silosSeat] :
         {std::pair{&nearSide().silo(), nearSeat_}, std::pair{&farSide().silo(), farSeat_}}) {
        if (seat == silosSeat)
            silo->open();
        else
            silo->close();
    }
}

void SeaBattleTablePresentation::showNearShip(SeaBattleShipType type, bool sunk) {
    Ship& ship = nearSide().ship(type);
    ship.hull()->setEnabled(!sunk);
    ship.wreck->setEnabled(sunk);
    // A wreck lies still: only hulls afloat rock.
    if (sunk) {
        bobber_.remove(*ship.hull());
        nearSide().hideRipples(type);
    }
    if (sunk && ship.pose) {
        glm::vec3 at = geometry::shipCentre(true, type, *ship.pose);
        at.y = shipHeight() - geometry::sunkDepth;
        ship.wreck->setPosition(at);
        ship.wreck->setOrientation(geometry::sunkOrientation(geometry::shipHeading(type, *ship.pose)));
    }
}

void SeaBattleTablePresentation::moveShip(std::int64_t seat, SeaBattleShipType type,
                                          std::optional<SeaBattlePose> pose, bool refused) {
    if (seat != nearSeat_) {
        // The far fleet shows only to a device that watches.
        if (seat == farSeat_) {
            farSide().setPose(type, pose);
            showFarHull(type);
        }
        return;
    }
    Ship& ship = nearSide().ship(type);
    nearSide().setPose(type, pose);
    ship.held = false;
    placeShipTarget(type);
    // An executed placement: the newest one sends the hull gliding to its cells.
    glideShip(type, true);
    // A refused drop shakes the hull on its way back: a small sideways kick.
    if (refused) {
        ship.hull()->setPosition(ship.hull()->position() + glm::vec3(0.012f, 0.0f, 0.0f));
        play(SeaBattleSound::shipRefused, *ship.hull());
    }
}

// MARK: - Whole match

void SeaBattleTablePresentation::setSeats(std::int64_t nearSeat, std::int64_t farSeat) {
    nearSeat_ = nearSeat;
    farSeat_ = farSeat;
    nearSide().setSeat(nearSeat);
    farSide().setSeat(farSeat);
    for (const auto& cell : cells_) {
        auto* button = cell->get<SeaBattleAttackButtonComponent>();
        button->ownerSeat = nearSeat;
        button->targetSeat = farSeat;
    }
    placeFaces();
    registerShipsForSync();
}

void SeaBattleTablePresentation::recordSeats(SeaBattleGameDataLocal& local) {
    local.seats.clear();
    for (const auto& side : seats_) {
        local.seats[side->seat()] = side;
        const auto seat = side->seat();
        if (seat >= 0 && seat < static_cast<std::int64_t>(local.boards.size()))
            local.boards[static_cast<std::size_t>(seat)] = side->board();
    }
}

void SeaBattleTablePresentation::refreshRadar(const SeaBattleGameBoardNetworked& target, bool full) {
    // The radar has ten by ten: a board of another size (a peer's or a saved one) loses its
    // shots past them, told.
    for (const auto& cell : target.attackPoints) {
        if (target.isInside(cell) && !findAttackButton(cell))
            logGameError("No attack button for position (" + std::to_string(cell.x) + ", " +
                         std::to_string(cell.y) + ")");
    }
    for (auto& button : attackButtons_) {
        if (full)
            button->restore(!spectating_, spectating_, target);
        else
            button->refresh(!spectating_, spectating_, target);
    }
}

// MARK: - A device that watches

void SeaBattleTablePresentation::setSpectating(bool spectating) {
    spectating_ = spectating;
    for (SeaBattleShipType type : allShipTypes)
        showFarHull(type);
}

void SeaBattleTablePresentation::showFarHull(SeaBattleShipType type) {
    Ship& ship = farSide().ship(type);
    // A sunk one lies on the radar (or is going down there).
    const bool sinking = ticker_.contains(SeaBattleTicker::Kind::shipSinker, ship.wreck.get());
    const bool shown = spectating_ && ship.pose && !ship.wreck->isEnabled() && !sinking;
    ship.hull()->setEnabled(shown);
    if (!shown)
        return;
    glm::vec3 at = geometry::shipCentre(false, type, *ship.pose);
    at.y = shipHeight();
    ship.hull()->setPosition(at);
    ship.hull()->setOrientation(geometry::shipHeading(type, *ship.pose));
    ship.local->ripplesEntity->setPosition({at.x, geometry::poolTop + geometry::rippleLift, at.z});
    ship.local->ripplesEntity->setOrientation(geometry::shipHeading(type, *ship.pose));
}

// MARK: - Camera

void SeaBattleTablePresentation::frameCamera(SeaBattleGameState state) {
    if (!services_.pointOfInterest)
        return;
    SeaBattleFramedPlaces places;
    places.nearPool = locators_.pool(true);
    places.farPool = locators_.pool(false);
    for (SeaBattleShipType type : allShipTypes)
        places.docks[static_cast<std::size_t>(type)] = nearSide().dock(type);
    places.confirmButton = geometry::confirmButtonPosition();
    places.shuffleButton = geometry::shuffleButtonPosition();
    places.hintBox = geometry::messageBoxPosition();
    framedAttackGrid(places);
    auto point = cameraFraming(state, places);
    // A match resumed past the fight still needs a view of the table: the fight's.
    if (!point && !cameraFramed_)
        point = cameraFraming(SeaBattleGameState::fighting, places);
    // The camera moves only when the framed point changes: the old one goes first.
    services_.pointOfInterest->removePointOfInterest();
    if (!point)
        return;
    // The table's places are the game root's; the camera works in the world.
    for (auto& at : point->points)
        at = gameRoot_->convertPositionTo(at, nullptr);
    if (auto* focus = std::get_if<runner::PointOfInterest::Focus::Point>(&point->focus.value))
        focus->point = gameRoot_->convertPositionTo(focus->point, nullptr);
    point->preferredDirection = gameRoot_->convertDirectionTo(point->preferredDirection, nullptr);
    services_.pointOfInterest->setPointOfInterest(*point);
    cameraFramed_ = true;
}

void SeaBattleTablePresentation::framedAttackGrid(SeaBattleFramedPlaces& places) const {
    // The face as its model shows it, disabled parts too; a table without models frames the face
    // and the cells as they are laid out.
    places.attackGrid = radarFace_->visualBounds(true, gameRoot_.get());
    if (places.attackGrid.isEmpty())
        places.attackGrid = radarFaceLayout();
    places.cornerButtons.clear();
    for (const GridPosition& cell : radarCornerCells()) {
        const auto* button = findAttackButton(cell);
        if (!button)
            continue;
        host::BoundingBox bounds;
        if (const auto& key = button->look(SeaBattleAttackButton::State::available))
            bounds = key->visualBounds(true, gameRoot_.get());
        places.cornerButtons.push_back(bounds.isEmpty() ? radarCellLayout(cell) : bounds);
    }
}

std::shared_ptr<AnySeaBattleBotPresentation> SeaBattleTablePresentation::botPresentation(std::int64_t seat) {
    auto& face = faces_[seat];
    if (!face) {
        EmojiSeaBattleBotPresentation::Faces emojis;
        for (std::size_t i = 0; i < models_.emojis.size(); ++i) {
            if (models_.emojis[i])
                emojis.emplace(static_cast<SeaBattleBotEmotion>(i),
                               cloneNamed(models_.emojis[i],
                                          "SeaBattle Emoji " + std::to_string(seat) + " - " +
                                              std::string(caseName(static_cast<SeaBattleBotEmotion>(i)))));
        }
        auto root = host::Entity::make("SeaBattle Emoji Root " + std::to_string(seat));
        gameRoot_->addChild(root);
        face = std::make_shared<EmojiSeaBattleBotPresentation>(root, seat, std::move(emojis));
        placeFaces();
    }
    return face;
}

void SeaBattleTablePresentation::placeFaces() {
    for (const auto& [seat, face] : faces_) {
        const bool near = seat == nearSeat_;
        face->setPlaced(near || seat == farSeat_);
        face->root()->setPosition(locators_.face(near));
    }
}

void SeaBattleTablePresentation::clearPegs() {
    for (const auto& [cell, marker] : nearSide().floatingMissiles())
        bobber_.remove(*marker.missile);
    nearSide().clearPegs();
    for (auto& button : attackButtons_)
        button->reset();
}

void SeaBattleTablePresentation::addPeg(bool near, const GridPosition& cell, bool hit, float height) {
    (void)height;
    if (!near)
        return;
    if (hit) {
        wreckNearPart(cell);
        return;
    }
    floatMissile(cloneNamed(models_.missile, "SeaBattle Floating Missile"), cell);
}

std::shared_ptr<host::Entity> SeaBattleTablePresentation::wreckNearPart(const GridPosition& cell) {
    // The part of the ship on the cell is wrecked: the part of the cell's tile index.
    for (SeaBattleShipType type : allShipTypes) {
        const Ship& ship = nearSide().ship(type);
        if (!ship.pose)
            continue;
        const auto cells = shipCells(type, *ship.pose);
        if (const auto at = std::find(cells.begin(), cells.end(), cell); at != cells.end())
            return nearSide().wreckPart(type, static_cast<std::size_t>(at - cells.begin()));
    }
    return nullptr;
}

void SeaBattleTablePresentation::floatMissile(const std::shared_ptr<host::Entity>& missile,
                                              const GridPosition& cell) {
    if (const auto older = nearSide().floatingMissiles().find(cell);
        older != nearSide().floatingMissiles().end())
        bobber_.remove(*older->second.missile);
    const auto& marker = nearSide().addFloatingMissile(missile, models_.missileRipples, cell, gameRoot_);
    bobber_.add(marker.missile);
}

void SeaBattleTablePresentation::showMatch(const SeaBattleGameSerialized& match) {
    const auto& data = match.gameDataNetworked;
    const auto* nearBoard = data.boardForSeat(nearSeat_);
    const auto* farBoard = data.boardForSeat(farSeat_);
    clearPegs();
    aim_->clear();
    removeMissileInFlight();
    ticker_.removeAll();
    particles_.clear();
    for (SeaBattleShipType type : allShipTypes) {
        Ship& ship = nearSide().ship(type);
        nearSide().setPose(type, nearBoard && nearBoard->hasShip(type)
                                     ? std::optional(nearBoard->ships.at(type).pose)
                                     : std::nullopt);
        ship.held = false;
        placeShipTarget(type);
        ship.hull()->setEnabled(true);
        ship.hull()->setPosition(ship.target);
        ship.hull()->setOrientation(ship.targetOrientation);
        showNearShip(type, nearBoard && nearBoard->hasShip(type) && nearBoard->isShipSunk(type));
        const bool farSunk = farBoard && farBoard->hasShip(type) && farBoard->isShipSunk(type);
        auto& farShip = farSide().ship(type);
        farShip.wreck->setEnabled(farSunk);
        farSide().setPose(type, farBoard && farBoard->hasShip(type)
                                    ? std::optional(farBoard->ships.at(type).pose)
                                    : std::nullopt);
        if (farSunk)
            showFarSunkShip(type, farBoard->ships.at(type).pose);
    }
    if (nearBoard) {
        for (const auto& cell : nearBoard->attackPoints) {
            if (!nearBoard->isInside(cell))
                continue;
            const bool hit = nearBoard->hasShip(cell);
            addPeg(true, cell, hit, hit ? geometry::poolTop + 0.016f : geometry::poolTop);
        }
    }
    // The player's own shots show on the radar's buttons at once, the far fleet's wrecks over
    // sunk cells.
    if (farBoard)
        refreshRadar(*farBoard, true);
    // From the fight intro on the fleets lie in the water; the attacker's silo stands open.
    const auto state = match.stateSerialized.state();
    setAfloat(state == SeaBattleGameState::fightIntro || state == SeaBattleGameState::fighting ||
              state == SeaBattleGameState::gameOver);
    for (const auto& ship : nearSide().ships()) {
        if (!ship.hull()->isEnabled())
            bobber_.remove(*ship.hull());
    }
    for (SeaBattleShipType type : allShipTypes)
        showFarHull(type);
    const auto* turn = match.stateSerialized.fightingData();
    const bool ready = turn && !turn->isCeasefire;
    nearSide().silo().setOpenImmediately(ready && turn->attackingSeat == nearSeat_);
    farSide().silo().setOpenImmediately(ready && turn->attackingSeat == farSeat_);
    // A match past its opening shows its table grown.
    if (state != SeaBattleGameState::loading && state != SeaBattleGameState::intro)
        showIntro(0.0, 0.0);
}

void SeaBattleTablePresentation::showIntro(double elapsed, double seconds) {
    introElapsed_ = std::max(0.0, elapsed);
    introSeconds_ = seconds;
    introSounded_ = introAt() >= geometry::intro::boxAppears;
    introBlasted_ = introAt() >= geometry::intro::blasts;
    introFired_ = introAt() > geometry::intro::fleetFlies;
    showIntroFrame();
}

// MARK: - Controls, hint, attack

void SeaBattleTablePresentation::setPlacementControls(bool visible, bool canConfirm, bool canShuffle) {
    if (services_.widgets)
        services_.widgets->setPlacementControls(visible, canConfirm, canShuffle);
}

void SeaBattleTablePresentation::setAttackEnabled(bool enabled) {
    attackEnabled_ = enabled;
    for (const auto& cell : cells_)
        cell->setEnabled(enabled);
    if (!enabled) {
        hoveredCell_.reset();
        cellHighlight_->setEnabled(false);
    }
}

void SeaBattleTablePresentation::setOccupants(const platform::PlayerSlotOccupant& near,
                                              const platform::PlayerSlotOccupant& far) {
    if (services_.widgets)
        services_.widgets->setOccupants(near, far);
}

void SeaBattleTablePresentation::setHintMessage(const platform::QFString& message, bool withHeader) {
    if (services_.widgets)
        services_.widgets->setHintMessage(message, withHeader);
}

void SeaBattleTablePresentation::showHint() {
    if (services_.widgets)
        services_.widgets->showHint();
}

void SeaBattleTablePresentation::hideHint() {
    if (services_.widgets)
        services_.widgets->hideHint();
}

void SeaBattleTablePresentation::play(SeaBattleSound sound, host::Entity& at) {
    if (services_.playSound)
        services_.playSound(sound, at);
}

// MARK: - Frames

void SeaBattleTablePresentation::tick(double deltaTime) {
    playedSeconds_ += std::isfinite(deltaTime) ? std::max(deltaTime, 0.0) : 0.0;
    const bool inIntro = introSeconds_ > 0.0 && introElapsed_ < introSeconds_;
    if (inIntro) {
        introElapsed_ += deltaTime;
        showIntroFrame();
    }
    settleFleet(deltaTime);
    for (SeaBattleShipType type : allShipTypes) {
        const Ship& ship = nearSide().ship(type);
        // A hull in a hand, followed from a peer or rocking on the water keeps its own place.
        if (ship.held || ship.relayed->relays() || (inIntro && !ship.pose) || bobber_.contains(*ship.hull()))
            ticker_.removeShipMover(synchronizedShipId(nearSeat_, type));
        else
            glideShip(type);
    }
    showDropPreview();
    ticker_.tick(deltaTime);
    particles_.tick(deltaTime);
    aim_->tick(deltaTime);
    for (auto& button : attackButtons_)
        button->tick(deltaTime);
    nearSide().silo().tick(deltaTime);
    farSide().silo().tick(deltaTime);
    rockHulls(deltaTime);
    if (services_.widgets)
        services_.widgets->tick(deltaTime);
}

host::FrameDue SeaBattleTablePresentation::secondsUntilDue() const {
    const bool inIntro = introSeconds_ > 0.0 && introElapsed_ < introSeconds_;
    const bool lowering = afloat_ && lowerElapsed_ < lowerSeconds_;
    host::FrameDue due = host::dueWhile(inIntro || lowering || isMoving());
    if (bobber_.isRocking())
        due = host::earliestDue(due, std::max(0.0, rockingStepSeconds - rockingOwed_));
    due = host::earliestDue(due, aim_->secondsUntilDue());
    for (const auto& button : attackButtons_)
        due = host::earliestDue(due, button->secondsUntilDue());
    for (const auto& side : seats_)
        due = host::earliestDue(due, side->silo().secondsUntilDue());
    if (services_.widgets)
        due = host::earliestDue(due, services_.widgets->secondsUntilDue());
    return due;
}

void SeaBattleTablePresentation::rockHulls(double deltaTime) {
    // A wake-up a hair early for the step (the loop's clock against ours) takes it all the same.
    constexpr double earlyEnough = 0.005;
    rockingOwed_ += deltaTime;
    if (!bobber_.isRocking()) {
        rockingOwed_ = 0.0;
    } else if (rockingOwed_ + earlyEnough >= rockingStepSeconds) {
        bobber_.tick(rockingOwed_);
        rockingOwed_ = 0.0;
    }
}

void SeaBattleTablePresentation::settleFleet(double deltaTime) {
    if (!afloat_ || lowerElapsed_ >= lowerSeconds_)
        return;
    const double before = lowerElapsed_;
    lowerElapsed_ += deltaTime;
    for (SeaBattleShipType type : allShipTypes) {
        placeShipTarget(type);
        // The hulls go down with the fleet at its pace, wherever they glide meanwhile.
        Ship& ship = nearSide().ship(type);
        if (!ship.held && !ship.relayed->relays()) {
            glm::vec3 at = ship.hull()->position();
            at.y = ship.target.y;
            ship.hull()->setPosition(at);
        }
    }
    // The grids have less far to go than the hulls: each is under first, and the grid on the
    // water shows with a soft splash.
    const double gridUnder = lowerSeconds_ * gridShareOfDescent;
    if (before < gridUnder && lowerElapsed_ >= gridUnder) {
        for (auto& side : seats_) {
            side->showGrids(true, true);
            play(SeaBattleSound::softWaterSplash, *side->waterGrid());
        }
    }
    if (lowerElapsed_ < lowerSeconds_)
        return;
    // In the water: each hull lands with a soft splash and rocks from now on.
    for (Ship& ship : nearSide().ships()) {
        if (!ship.pose || !ship.hull()->isEnabled())
            continue;
        ship.hull()->setPosition(ship.target);
        ship.hull()->setOrientation(ship.targetOrientation);
        play(SeaBattleSound::softWaterSplash, *ship.hull());
        bobber_.add(ship.hull());
    }
    for (SeaBattleShipType type : allShipTypes)
        showFarHull(type);
}

void SeaBattleTablePresentation::tearDown() {
    for (const auto& [seat, face] : faces_)
        face->root()->removeFromParent();
    if (stopLake_) {
        stopLake_();
        stopLake_ = nullptr;
    }
    if (services_.pointOfInterest)
        services_.pointOfInterest->removePointOfInterest();
    unregisterShipsForSync();
    if (services_.pickupSynchronizer)
        services_.pickupSynchronizer->removeListener();
    // The next game finds the plain table.
    showSeaBattleTable(false);
    if (services_.stopListening) {
        for (const auto& ship : nearSide().ships())
            services_.stopListening(ship.hull());
        for (const auto& cell : cells_)
            services_.stopListening(cell);
    }
}

} // namespace seabattle
