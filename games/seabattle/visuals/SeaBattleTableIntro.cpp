// The opening of the sea battle table: the game box, the pools, the fleet's flight to its docks,
// the radar, the silos and the two blasts, each at its moment of the opening.
#include "games/seabattle/rules/SeaBattleLog.hpp"
#include "games/seabattle/visuals/SeaBattleClones.hpp"
#include "games/seabattle/visuals/SeaBattleTableGeometry.hpp"
#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"

#include <algorithm>
#include <cmath>

namespace seabattle {

namespace {

namespace moments = geometry::intro;

// How far a step that starts at `from` and lasts `seconds` has come at `at`, eased in and out.
float progress(double at, double from, double seconds) {
    const double k = std::clamp((at - from) / seconds, 0.0, 1.0);
    return static_cast<float>(k * k * (3.0 - 2.0 * k));
}

// A scale that grows from nothing; 0.001 rather than 0 keeps the transforms invertible.
glm::vec3 grown(float k) { return glm::vec3(std::max(0.001f, k)); }

// The opening's locators leave the game box for the game root's origin over this long, eased
// in and out on a cubic, while their clip flies the fleet and the missiles.
constexpr double locatorsTravelSeconds = 1.2;

float cubicInOut(double k) {
    k = std::clamp(k, 0.0, 1.0);
    return static_cast<float>(k < 0.5 ? 4.0 * k * k * k : 1.0 - std::pow(-2.0 * k + 2.0, 3.0) / 2.0);
}

} // namespace

double SeaBattleTablePresentation::introAt() const {
    // An opening given another length keeps its steps in proportion.
    if (introSeconds_ <= 0.0)
        return moments::length;
    return std::clamp(introElapsed_ / introSeconds_, 0.0, 1.0) * moments::length;
}

void SeaBattleTablePresentation::showIntroFrame() {
    const double at = introAt();
    const float pools = progress(at, moments::poolsGrow, moments::poolsSeconds);
    nearSide().pool()->setScale(grown(pools));
    farSide().pool()->setScale(grown(pools));
    radar_->setScale(grown(progress(at, moments::radarGrows, moments::radarSeconds)));
    const float silos = progress(at, moments::silosGrow, moments::silosSeconds);
    for (const auto* silo : {&nearSide().silo(), &farSide().silo()}) {
        silo->entity()->setScale(grown(silos));
        silo->entity()->setEnabled(silos > 0.0f);
    }
    showIntroProps(at);
    showIntroFlight(at);
    if (!introBlasted_ && at >= moments::blasts) {
        introBlasted_ = true;
        for (bool near : {true, false})
            particles_.explosion(gameRoot_, locators_.pool(near) + glm::vec3(0.0f, 0.06f, 0.0f), 2.5f);
    }
    showSeaBattleTable(at >= moments::tableChanges);
}

void SeaBattleTablePresentation::showSeaBattleTable(bool shown) {
    if (seaBattleTableShown_ == shown)
        return;
    seaBattleTableShown_ = shown;
    if (services_.setSeaBattleTable)
        services_.setSeaBattleTable(shown);
}

void SeaBattleTablePresentation::showIntroProps(double at) {
    // The game box stands from its moment until it has faded, its lid swinging open on its
    // clip from the lid's moment on.
    const float fade = progress(at, moments::boxFades, moments::boxSeconds);
    gameBox_->setEnabled(at >= moments::boxAppears && fade < 1.0f);
    gameBox_->setScale(grown(1.0f - fade));
    if (gameBoxPlayback_)
        gameBoxPlayback_->setTime(std::max(0.0, at - moments::lidOpens));
    if (!introSounded_ && at >= moments::boxAppears) {
        introSounded_ = true;
        play(SeaBattleSound::intro, *radar_);
    }
}

void SeaBattleTablePresentation::makeIntroFlight() {
    if (!models_.introLocators || !models_.introFlight) {
        logGameError("the opening has no locators with their flight; the fleet appears on its docks");
        return;
    }
    introLocators_ = models_.introLocators->clone(true);
    introLocators_->setName("SeaBattle Intro Locators");
    // The file's little cube only holds its material.
    if (auto cube = introLocators_->findEntity("pCube1"))
        cube->removeFromParent();
    introLocators_->setEnabled(false);
    gameRoot_->addChild(introLocators_);
    for (SeaBattleShipType type : allShipTypes) {
        std::string name{caseName(type)};
        name.front() = static_cast<char>(name.front() - 'a' + 'A');
        shipLocators_[index(type)] = introLocators_->findEntity(name);
        if (!shipLocators_[index(type)])
            logGameError("the opening's locators have no " + name + "; it appears on its dock");
    }
    for (std::size_t i = 0; i < introMissiles_.size(); ++i) {
        const auto locator = introLocators_->findEntity("Missile" + std::to_string(i + 1));
        if (!locator)
            continue;
        introMissiles_[i] = cloneNamed(models_.missile, "SeaBattle Intro Missile " + std::to_string(i + 1));
        locator->addChild(introMissiles_[i]);
    }
    introPlayback_ = host::AnimationPlaybackController::make(introLocators_, models_.introFlight);
    introPlayback_->pause();
    introPlayback_->setTime(0.0);
}

void SeaBattleTablePresentation::showIntroFlight(double at) {
    // The flight's clip runs from the fleet's moment on; the locators carry the two missiles
    // until they blow the pools open.
    const double flightAt = at - moments::fleetFlies;
    const bool flying = introPlayback_ && flightAt < introPlayback_->clip()->duration();
    if (introLocators_) {
        introLocators_->setEnabled(flightAt > 0.0 && at < moments::blasts);
        introLocators_->setPosition(glm::mix(locators_.gameBox(), glm::vec3(0.0f),
                                             cubicInOut(flightAt / locatorsTravelSeconds)));
        introPlayback_->setTime(std::max(0.0, flightAt));
    }
    if (!introFired_ && flightAt > 0.0 && introMissiles_[0]) {
        introFired_ = true;
        play(SeaBattleSound::shotFired, *introMissiles_[0]);
    }
    for (SeaBattleShipType type : allShipTypes) {
        Ship& ship = nearSide().ship(type);
        if (ship.pose || ship.held)
            continue;
        ship.hull->setEnabled(flightAt > 0.0);
        const auto& locator = shipLocators_[index(type)];
        if (flying && locator) {
            ship.hull->setPosition(locator->position(gameRoot_.get()));
            ship.hull->setOrientation(locator->orientation(gameRoot_.get()));
            ship.hull->setScale(locator->scale());
        } else {
            ship.hull->setPosition(ship.target);
            ship.hull->setOrientation(ship.targetOrientation);
            ship.hull->setScale(glm::vec3(1.0f));
        }
    }
}

} // namespace seabattle
