// The opening of the sea battle table: the game box, the pools, the fleet's flight to its docks,
// the radar, the silos and the two blasts, each at its moment of the opening.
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
    nearPool_->setScale(grown(pools));
    farPool_->setScale(grown(pools));
    radar_->setScale(grown(progress(at, moments::radarGrows, moments::radarSeconds)));
    const float silos = progress(at, moments::silosGrow, moments::silosSeconds);
    for (const auto* silo : {nearSilo_.get(), farSilo_.get()}) {
        silo->entity()->setScale(grown(silos));
        silo->entity()->setEnabled(silos > 0.0f);
    }
    showIntroProps(at);
    for (SeaBattleShipType type : allShipTypes) {
        Ship& ship = ships_[index(type)];
        if (ship.pose || ship.held)
            continue;
        const double start = moments::fleetFlies + moments::fleetSpacing * static_cast<double>(index(type));
        const float k = progress(at, start, moments::shipSeconds);
        // Out of the game box's opening, in an arc, down onto the dock.
        const glm::vec3 from = locators_.gameBox() + glm::vec3(0.0f, 0.05f, 0.0f);
        ship.entity->setPosition(glm::mix(from, ship.target, k) + glm::vec3(0.0f, 0.14f * std::sin(3.1415927f * k), 0.0f));
        ship.entity->setEnabled(at > start);
    }
    if (!introBlasted_ && at >= moments::blasts) {
        introBlasted_ = true;
        for (bool near : {true, false})
            particles_.explosion(gameRoot_, geometry::poolCentre(near) + glm::vec3(0.0f, 0.06f, 0.0f), 2.5f);
    }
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

} // namespace seabattle
