// The sea battle table's shots: the missile's flight from the attacker's silo, its impact, and
// the sinking of a ship of either fleet.
#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"

#include "games/seabattle/visuals/SeaBattleClones.hpp"
#include "games/seabattle/visuals/SeaBattleMissile.hpp"
#include "games/seabattle/visuals/SeaBattleMissileFlight.hpp"
#include "games/seabattle/visuals/SeaBattleTableGeometry.hpp"

#include "platform/animation/MetaRigs.hpp"

#include <algorithm>
#include <memory>
#include <vector>

namespace seabattle {

namespace {

// How far over a hit part (its cell's centre) its explosion starts.
constexpr float explosionLift = 0.005f;

// An orchestration step that ends at the first update at which `done` answers true.
class MetaWaitUntil final : public platform::MetaAnimationRig, public platform::MetaAnimationRunner {
public:
    explicit MetaWaitUntil(std::function<bool()> done) : done_(std::move(done)) {}
    std::shared_ptr<platform::MetaAnimationRunner> makeRunner(double) override {
        return std::make_shared<MetaWaitUntil>(done_);
    }
    platform::MetaAnimationResult run(double time) override {
        return done_() ? platform::MetaAnimationResult::finishedAt(time)
                       : platform::MetaAnimationResult::running();
    }
    std::string description() const override { return "MetaWaitUntil"; }

private:
    std::function<bool()> done_;
};

} // namespace

void SeaBattleTablePresentation::sinkNearShip(SeaBattleShipType type, std::function<void()> sunk) {
    Ship& ship = nearSide().ship(type);
    if (!ship.pose) {
        showNearShip(type, true);
        if (sunk)
            sunk();
        return;
    }
    showNearShip(type, true);
    ship.hull()->setEnabled(true);
    ship.wreck->setEnabled(false);
    // It goes down from where it floats.
    glm::vec3 afloatAt = geometry::shipCentre(true, type, *ship.pose);
    afloatAt.y = shipHeight();
    const SeaBattleShipSinker::Pose afloat{afloatAt, geometry::shipHeading(type, *ship.pose)};
    std::weak_ptr<SeaBattleTablePresentation> weak = weak_from_this();
    // Each part bursts at its explosion locator, and is heard there.
    ticker_.add(std::make_unique<SeaBattleShipSinker>(
        ship.wreck, afloat, ship.wreckLocators, std::vector<std::function<void()>>{},
        [weak](const std::shared_ptr<host::Entity>& locator) {
            if (auto self = weak.lock())
                self->burstAt(locator);
        },
        [weak, type] {
            if (auto self = weak.lock()) {
                Ship& s = self->nearSide().ship(type);
                self->bobber_.remove(*s.hull());
                s.hull()->setEnabled(false);
                s.wreck->setEnabled(true);
            }
        },
        std::move(sunk)));
}

void SeaBattleTablePresentation::burstAt(const std::shared_ptr<host::Entity>& locator) {
    particles_.spawn<VFXExplosion>(locator, locator, {0.0f, explosionLift, 0.0f});
    play(SeaBattleSound::shotHitShip, *locator);
}

void SeaBattleTablePresentation::startFlight(bool fromNear, const GridPosition& cell,
                                             std::function<void()> landed) {
    removeMissileInFlight();
    auto missile = cloneNamed(models_.missile, "SeaBattle Missile");
    // The missile leaves the attacker's silo, which closes behind it.
    SeaBattleMissileSilo& silo = fromNear ? nearSide().silo() : farSide().silo();
    const glm::vec3 from = silo.launch();
    silo.close();
    const glm::vec3 to = geometry::cellCentre(!fromNear, cell);
    gameRoot_->addChild(missile);
    particles_.spawn<VFXSmokeTrail>(gameRoot_, missile, glm::vec3(0.0f));
    play(SeaBattleSound::shotFired, *missile);
    missileInFlight_ = missile;
    std::weak_ptr<SeaBattleTablePresentation> weak = weak_from_this();
    SeaBattleMissile::Clock clock = [weak] {
        auto self = weak.lock();
        return self ? self->now() : 0.0;
    };
    // The arc is built over the middle between the two pools.
    const glm::vec3 middle = (locators_.pool(true) + locators_.pool(false)) * 0.5f;
    ticker_.add(std::make_unique<SeaBattleMissile>(gameRoot_, missile, now(), from, to, middle,
                                                   std::move(landed), std::move(clock)));
}

bool SeaBattleTablePresentation::hasSinkerRunning() const {
    return std::any_of(ticker_.tickables().begin(), ticker_.tickables().end(),
                       [](const auto& job) { return job->kind() == SeaBattleTickable::Kind::shipSinker; });
}

double SeaBattleTablePresentation::now() const {
    return services_.now ? services_.now() : playedSeconds_;
}

void SeaBattleTablePresentation::removeMissileInFlight() {
    ticker_.removeAllMissiles();
    if (missileInFlight_)
        missileInFlight_->removeFromParent();
    missileInFlight_.reset();
}

void SeaBattleTablePresentation::impact(bool onNear, const GridPosition& cell, SeaBattleShotOutcome outcome,
                                        const SeaBattleGameSerialized& match, std::function<void()> sunk) {
    const bool hit = outcome != SeaBattleShotOutcome::miss;
    // A missile fallen into the player's water stays there, afloat; any other leaves.
    if (onNear && !hit && missileInFlight_) {
        ticker_.removeAllMissiles();
        auto missile = std::move(missileInFlight_);
        floatMissile(missile, cell);
    } else {
        removeMissileInFlight();
        if (onNear && !hit)
            addPeg(onNear, cell, hit, geometry::poolTop);
    }
    // The missile falls on the pool of the seat fired at: into the water, or onto a hull. On the
    // player's hull it bursts at the wrecked part's locator, and is heard there.
    const auto locator = onNear && hit ? wreckNearPart(cell) : nullptr;
    glm::vec3 at = geometry::cellCentre(onNear, cell);
    if (locator) {
        burstAt(locator);
    } else if (hit) {
        at.y += explosionLift;
        particles_.spawn<VFXExplosion>(gameRoot_, gameRoot_, at);
    } else {
        particles_.spawn<VFXSplash>(gameRoot_, gameRoot_, at);
    }
    // The far pool lies behind the radar: the player sees the own shot land on its cell there.
    // The radar's buttons follow the board fired at: a miss splashes on its button, a hit's fire
    // burns there.
    if (!onNear) {
        aim_->clear();
        if (const auto* target = match.gameDataNetworked.boardForSeat(farSeat_))
            refreshRadar(*target, false);
        if (hit)
            particles_.spawn<VFXExplosion>(radar_, radar_, geometry::radarCellCentre(cell));
    }
    if (!locator)
        play(hit ? SeaBattleSound::shotHitShip : SeaBattleSound::shotLandInWater,
             onNear ? *nearSide().pool() : *farSide().pool());
    if (hit)
        play(SeaBattleSound::shipHitDebris, onNear ? *nearSide().pool() : *farSide().pool());
    if (outcome != SeaBattleShotOutcome::sunk)
        return;
    play(SeaBattleSound::shipSunk, onNear ? *nearSide().pool() : *radar_);
    const auto* board = match.gameDataNetworked.boardForSeat(onNear ? nearSeat_ : farSeat_);
    const auto type = board ? board->shipType(cell) : std::nullopt;
    if (!type) {
        if (sunk)
            sunk();
        return;
    }
    if (onNear) {
        sinkNearShip(*type, std::move(sunk));
        return;
    }
    sinkFarShip(*type, *board, std::move(sunk));
}

void SeaBattleTablePresentation::showFarSunkShip(SeaBattleShipType type, const SeaBattlePose& pose) {
    // Laid on the radar's face over the cells it held, heeled over like a wreck.
    glm::vec3 at = geometry::shipCentre(false, type, pose) - geometry::poolCentre(false);
    at.y = geometry::poolTop + geometry::radarTileLift - geometry::sunkDepth / 2;
    Ship& ship = farSide().ship(type);
    ship.wreck->setPosition(at);
    ship.wreck->setOrientation(geometry::sunkOrientation(geometry::shipHeading(type, pose)));
    ship.wreck->setEnabled(true);
}

void SeaBattleTablePresentation::sinkFarShip(SeaBattleShipType type, const SeaBattleGameBoardNetworked& board,
                                             std::function<void()> sunk) {
    const SeaBattlePose pose = board.ships.at(type).pose;
    // The board as the shot left it, for the buttons the sinking reaches.
    const auto target = std::make_shared<const SeaBattleGameBoardNetworked>(board);
    // Where the wreck ends: as a restored match shows it.
    showFarSunkShip(type, pose);
    Ship& ship = farSide().ship(type);
    ship.wreck->setEnabled(false);
    // Gone from the far pool as it blows up on the radar.
    ship.hull()->setEnabled(false);
    // It comes down upright onto the radar's face, to where a restore lays it.
    const SeaBattleShipSinker::Pose afloat{ship.wreck->position() +
                                               glm::vec3(0.0f, geometry::sunkDepth, 0.0f),
                                           geometry::shipHeading(type, pose)};
    const auto cells = shipCells(type, pose);
    // The player's buttons on the ship's cells each char with one of the explosions.
    std::weak_ptr<SeaBattleTablePresentation> weak = weak_from_this();
    std::vector<std::function<void()>> buttons;
    for (const GridPosition& cell : cells)
        buttons.emplace_back([weak, cell, target] {
            if (auto self = weak.lock())
                self->charRadarPeg(cell, *target);
        });
    ticker_.add(std::make_unique<SeaBattleShipSinker>(
        ship.wreck, afloat, ship.wreckLocators, std::move(buttons),
        [weak](const std::shared_ptr<host::Entity>& locator) {
            if (auto self = weak.lock())
                self->burstAt(locator);
        },
        [weak, type] {
            if (auto self = weak.lock())
                self->farSide().ship(type).wreck->setEnabled(true);
        },
        std::move(sunk)));
}

std::shared_ptr<host::Entity> SeaBattleTablePresentation::radarPeg(const GridPosition& cell) const {
    const auto* button = findAttackButton(cell);
    return button && button->isStruck() ? button->look(button->state()) : nullptr;
}

bool SeaBattleTablePresentation::isRadarPegSunk(const GridPosition& cell) const {
    const auto* button = findAttackButton(cell);
    return button && button->state() == SeaBattleAttackButton::State::sunkShip;
}

void SeaBattleTablePresentation::charRadarPeg(const GridPosition& cell,
                                              const SeaBattleGameBoardNetworked& target) {
    if (auto* button = findAttackButton(cell))
        button->showSinking(!spectating_, spectating_, target);
}

void SeaBattleTablePresentation::launchMissile(std::int64_t attacker, std::int64_t target,
                                               const GridPosition& cell, SeaBattleShotOutcome outcome,
                                               const SeaBattleGameSerialized& match,
                                               platform::MetaAnimator& animator) {
    (void)target;
    const bool fromNear = attacker == nearSeat_;
    // The match as it is at the launch: the impact shows it, whatever comes after.
    auto landed = std::make_shared<SeaBattleGameSerialized>(match);
    std::weak_ptr<SeaBattleTablePresentation> weak = weak_from_this();
    auto hasLanded = std::make_shared<bool>(false);
    auto hasSunk = std::make_shared<bool>(false);
    platform::MetaRigList steps{
        platform::metaCall([weak, fromNear, cell, outcome, landed, hasLanded, hasSunk] {
            if (auto self = weak.lock())
                self->startFlight(
                    fromNear, cell, [weak, fromNear, cell, outcome, landed, hasLanded, hasSunk] {
                        *hasLanded = true;
                        if (auto table = weak.lock())
                            table->impact(!fromNear, cell, outcome, *landed, [hasSunk] { *hasSunk = true; });
                    });
        }),
        // Until the missile arrives (or the table is gone, or cleared under it).
        std::make_shared<MetaWaitUntil>([weak, hasLanded] {
            auto self = weak.lock();
            return *hasLanded || !self || !self->missileInFlight_;
        }),
    };
    // The next turn begins as the missile lands (a click on the radar then fires at once); a
    // sinking ship first goes down: the turn waits for its sinker's completion (or for the
    // table to be gone, or its sinkers cleared under it).
    if (outcome == SeaBattleShotOutcome::sunk) {
        steps.push_back(std::make_shared<MetaWaitUntil>([weak, hasSunk, hasLanded] {
            auto self = weak.lock();
            return *hasSunk || !self || !*hasLanded || !self->hasSinkerRunning();
        }));
    }
    animator.enqueue(platform::MetaRigList{platform::metaInSequence(std::move(steps))});
}

} // namespace seabattle
