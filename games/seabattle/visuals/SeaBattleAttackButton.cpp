#include "games/seabattle/visuals/SeaBattleAttackButton.hpp"

#include "games/seabattle/visuals/SeaBattleClones.hpp"
#include "games/seabattle/visuals/SeaBattleShading.hpp"

#include <algorithm>
#include <string>

namespace seabattle {

SeaBattleAttackButton::SeaBattleAttackButton(const SeaBattleAttackButtonModels& models,
                                             const GridPosition& cell, host::Entity& parent,
                                             const glm::vec3& at)
    : cell_(cell), fireModel_(models.fire) {
    const std::string name =
        "SeaBattle Attack Button - " + std::to_string(cell.x) + "," + std::to_string(cell.y);
    root_ = host::Entity::make(name);
    root_->setPosition(at);
    looks_ = {cloneNamed(models.available, name + " Available"),
              cloneNamed(models.pressed, name + " Pressed"), cloneNamed(models.miss, name + " Miss"),
              cloneNamed(models.hit, name + " Hit"), cloneNamed(models.sunk, name + " Sunk")};
    for (const auto& entity : looks_)
        root_->addChild(entity);
    parent.addChild(root_);
    show(State::available);
}

void SeaBattleAttackButton::show(State state) {
    state_ = state;
    for (std::size_t i = 0; i < looks_.size(); ++i)
        looks_[i]->setEnabled(i == static_cast<std::size_t>(state));
}

void SeaBattleAttackButton::reset() {
    show(State::available);
    fireTimer_ = 0.0;
    if (fire_)
        fire_->setEnabled(false);
}

void SeaBattleAttackButton::ignite() {
    if (!fireModel_)
        return;
    if (!fire_) {
        fire_ = cloneNamed(fireModel_, root_->name() + " Fire");
        // Over the tile, tipped a little towards the viewer.
        fire_->setPosition({0.0f, 0.003f, 0.0f});
        fire_->setOrientation(glm::quat(0.99875027f, -0.04997917f, 0.0f, 0.0f));
        fireShaded_ = platform::firstModelEntity(*fire_);
        root_->addChild(fire_);
    }
    fireTimer_ = fireSeconds;
    fire_->setEnabled(true);
    tick(0.0);
}

void SeaBattleAttackButton::tick(double deltaTime) {
    if (fireTimer_ <= 0.0)
        return;
    fireTimer_ -= std::max(0.0, deltaTime);
    if (fireTimer_ <= 0.0) {
        fireTimer_ = 0.0;
        fire_->setEnabled(false);
        return;
    }
    // The flip-book's progress, its sheet of 8 by 3 frames.
    const glm::vec4 value(static_cast<float>(1.0 - fireTimer_ / fireSeconds), 8.0f, 3.0f, 0.0f);
    shadeInPlace(fireShaded_, value);
}

void SeaBattleAttackButton::press() {
    if (state_ == State::available)
        show(State::pressed);
}

void SeaBattleAttackButton::strike(bool hit) {
    if (state_ == State::miss || state_ == State::sunkShip || (hit && state_ == State::hitPart))
        return;
    show(hit ? State::hitPart : State::miss);
    if (hit)
        ignite();
}

void SeaBattleAttackButton::sink() {
    if (state_ == State::miss)
        return;
    show(State::sunkShip);
    ignite();
}

} // namespace seabattle
