#include "games/seabattle/visuals/SeaBattleMissileSilo.hpp"

#include <algorithm>

namespace seabattle {

namespace {

constexpr float housingHeight = 0.016f;
constexpr float hatchSlide = 0.032f;        // sideways, off the opening
constexpr float missileHalfLength = 0.0225f;
constexpr float missileRise = 0.03f;        // how far the missile stands out when ready
constexpr float openSeconds = 0.5f;

std::shared_ptr<host::Entity> cloneOf(const std::shared_ptr<host::Entity>& model, const std::string& name) {
    auto entity = model ? model->clone(true) : host::Entity::make(name);
    entity->setName(name);
    return entity;
}

} // namespace

SeaBattleMissileSilo::SeaBattleMissileSilo(const Models& models, const std::shared_ptr<host::Entity>& parent,
                                           const glm::vec3& position, SeaBattleSoundPlayer play)
    : housing_(cloneOf(models.housing, "SeaBattle Missile Silo")), hatch_(cloneOf(models.hatch, "SeaBattle Silo Hatch")),
      missile_(cloneOf(models.missile, "SeaBattle Silo Missile")), play_(std::move(play)) {
    housing_->setPosition(position);
    housing_->addChild(hatch_);
    housing_->addChild(missile_);
    parent->addChild(housing_);
    showOpenness();
}

void SeaBattleMissileSilo::open() {
    if (open_)
        return;
    open_ = true;
    launched_ = false;
    if (play_)
        play_(SeaBattleSound::hatchOpen, *housing_);
}

void SeaBattleMissileSilo::close() {
    if (!open_)
        return;
    open_ = false;
    if (play_)
        play_(SeaBattleSound::hatchClose, *housing_);
}

void SeaBattleMissileSilo::setOpenImmediately(bool open) {
    open_ = open;
    launched_ = false;
    openness_ = open ? 1.0f : 0.0f;
    showOpenness();
}

glm::vec3 SeaBattleMissileSilo::launch() {
    const glm::vec3 from = housing_->position() + missile_->position() * housing_->scale();
    launched_ = true;
    showOpenness();
    return from;
}

void SeaBattleMissileSilo::tick(double deltaTime) {
    const float step = static_cast<float>(std::clamp(deltaTime, 0.0, 0.1)) / openSeconds;
    const float goal = open_ ? 1.0f : 0.0f;
    if (openness_ == goal)
        return;
    openness_ = open_ ? std::min(goal, openness_ + step) : std::max(goal, openness_ - step);
    showOpenness();
}

void SeaBattleMissileSilo::showOpenness() {
    const float k = openness_ * openness_ * (3.0f - 2.0f * openness_);
    hatch_->setPosition({hatchSlide * k, housingHeight, 0.0f});
    // The missile waits below the hatch and rises once it is out of the way.
    const float rise = std::clamp((openness_ - 0.4f) / 0.6f, 0.0f, 1.0f);
    missile_->setPosition({0.0f, housingHeight - missileHalfLength + missileRise * rise, 0.0f});
    missile_->setEnabled(!launched_ && openness_ > 0.4f);
}

} // namespace seabattle
