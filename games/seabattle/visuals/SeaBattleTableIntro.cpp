// The opening of the sea battle table: the game box, the pools, the fleet's flight to its docks,
// the radar, the silos and the two blasts, each at its moment of the opening.
#include "games/seabattle/rules/SeaBattleLog.hpp"
#include "games/seabattle/visuals/SeaBattleClones.hpp"
#include "games/seabattle/visuals/SeaBattleTableGeometry.hpp"
#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"

#include "platform/entities/EntityHelpers.hpp"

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
glm::vec3 grown(float k) {
    return glm::vec3(std::max(0.001f, k));
}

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
    radar_->setScale(grown(progress(at, moments::radarGrows, moments::radarSeconds)));
    const float silos = progress(at, moments::silosGrow, moments::silosSeconds);
    for (const auto* silo : {&nearSide().silo(), &farSide().silo()}) {
        silo->entity()->setScale(grown(silos));
        silo->entity()->setEnabled(silos > 0.0f);
    }
    showIntroProps(at);
    showIntroDecor(at);
    showIntroFlight(at);
    if (!introBlasted_ && at >= moments::blasts) {
        introBlasted_ = true;
        for (bool near : {true, false})
            particles_.spawn<VFXExplosionBig>(gameRoot_, gameRoot_, locators_.pool(near));
    }
    showSeaBattleTable(at >= moments::tableChanges);
}

void SeaBattleTablePresentation::placeDecor() {
    const auto& models = models_.decor;
    const auto place = [this](const std::shared_ptr<host::Entity>& model, const std::string& name,
                              const std::shared_ptr<host::Entity>& parent) -> std::shared_ptr<host::Entity> {
        if (!model)
            return nullptr;
        auto entity = cloneNamed(model, name);
        parent->addChild(entity);
        return entity;
    };
    decor_.props = place(models.props, "SeaBattle Props", gameRoot_);
    decor_.soil = place(models.soil, "SeaBattle Soil", gameRoot_);
    decor_.poolCoverFadeIn = place(models.poolCoverFadeIn, "SeaBattle Pool Cover", gameRoot_);
    decor_.poolCoverExplode = place(models.poolCoverExplode, "SeaBattle Pool Cover Blasted", gameRoot_);
    decor_.radarFrame = place(models.radar, "SeaBattle Radar Frame", gameRoot_);
    // The backboard stands behind the radar's face, in the face's own space.
    decor_.radarBackboard = place(models.radarBackboard, "SeaBattle Radar Backboard", radar_);
    if (decor_.radarBackboard)
        decor_.radarBackboard->setPosition({0.0f, geometry::poolTop - geometry::backboardDepth, 0.0f});
    // Only the blasts' moment shows a pool's cover; the other cover stays away.
    if (decor_.poolCoverExplode)
        decor_.poolCoverExplode->setEnabled(false);
}

void SeaBattleTablePresentation::showIntroDecor(double at) {
    // The table changes under the opening: the frames and the soil fade in over three seconds
    // with covers on the pools, until the blasts open the pools onto the water.
    const bool changing = at >= moments::poolsGrow;
    const bool open = at >= moments::tableChanges;
    const float faded =
        static_cast<float>(std::clamp((at - moments::poolsGrow) / moments::decorFadeSeconds, 0.0, 1.0));
    for (const auto& entity : {decor_.props, decor_.soil}) {
        if (!entity)
            continue;
        entity->setEnabled(changing);
        platform::setShaderVectorRecursively(*entity, glm::vec4(faded, 0.0f, 0.0f, 1.0f));
    }
    if (decor_.soil)
        decor_.soil->setPosition({0.0f, changing ? geometry::soilLift : 0.0f, 0.0f});
    if (decor_.poolCoverFadeIn) {
        decor_.poolCoverFadeIn->setEnabled(changing && !open);
        platform::setShaderVectorRecursively(*decor_.poolCoverFadeIn, glm::vec4(faded, 0.0f, 0.0f, 1.0f));
    }
    if (decor_.poolCoverExplode)
        decor_.poolCoverExplode->setEnabled(false);
    // The radar's frame grows with the radar.
    if (decor_.radarFrame) {
        const float radar = progress(at, moments::radarGrows, moments::radarSeconds);
        decor_.radarFrame->setEnabled(radar > 0.0f);
        decor_.radarFrame->setScale(grown(radar));
    }
    // The pools (the water and its grids) show once the blasts have opened them.
    for (auto* side : {&nearSide(), &farSide()}) {
        side->pool()->setEnabled(open);
        if (!afloat_)
            side->showGrids(open, false);
    }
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
        introLocators_->setPosition(
            glm::mix(locators_.gameBox(), glm::vec3(0.0f), cubicInOut(flightAt / locatorsTravelSeconds)));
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
        ship.hull()->setEnabled(flightAt > 0.0);
        const auto& locator = shipLocators_[index(type)];
        if (flying && locator) {
            ship.hull()->setPosition(locator->position(gameRoot_.get()));
            ship.hull()->setOrientation(locator->orientation(gameRoot_.get()));
            ship.hull()->setScale(locator->scale());
        } else {
            ship.hull()->setPosition(ship.target);
            ship.hull()->setOrientation(ship.targetOrientation);
            ship.hull()->setScale(glm::vec3(1.0f));
        }
    }
}

} // namespace seabattle
