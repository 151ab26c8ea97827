#include "games/seabattle/visuals/SeaBattleAttackButton.hpp"

#include <string>

namespace seabattle {

namespace {

std::shared_ptr<host::Entity> cloneLook(const std::shared_ptr<host::Entity>& model, const std::string& name) {
    auto entity = model ? model->clone(true) : host::Entity::make(name);
    entity->setName(name);
    return entity;
}

} // namespace

SeaBattleAttackButton::SeaBattleAttackButton(const SeaBattleAttackButtonModels& models,
                                             const GridPosition& cell, host::Entity& parent,
                                             const glm::vec3& at)
    : cell_(cell) {
    const std::string name =
        "SeaBattle Attack Button - " + std::to_string(cell.x) + "," + std::to_string(cell.y);
    root_ = host::Entity::make(name);
    root_->setPosition(at);
    looks_ = {cloneLook(models.available, name + " Available"), cloneLook(models.pressed, name + " Pressed"),
              cloneLook(models.miss, name + " Miss"), cloneLook(models.hit, name + " Hit"),
              cloneLook(models.sunk, name + " Sunk")};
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
}

void SeaBattleAttackButton::press() {
    if (state_ == State::available)
        show(State::pressed);
}

void SeaBattleAttackButton::strike(bool hit) {
    if (state_ == State::miss || state_ == State::sunkShip || (hit && state_ == State::hitPart))
        return;
    show(hit ? State::hitPart : State::miss);
}

void SeaBattleAttackButton::sink() {
    if (state_ != State::miss)
        show(State::sunkShip);
}

} // namespace seabattle
