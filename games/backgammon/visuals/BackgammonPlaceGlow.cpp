#include "games/backgammon/visuals/BackgammonPlaceGlow.hpp"

#include "platform/entities/MaterialAnimation.hpp"

#include <algorithm>

namespace backgammon {

namespace {

// How far a strength moves in one tick: from nothing to full in ten ticks, and back.
constexpr float stepSize = 0.1f;
// A pip's pick-up glow shows only above this strength.
constexpr float pipPickupThreshold = 0.01f;

float towards(float value, bool wanted, float step) {
    return wanted ? std::min(value + step, 1.0f) : std::max(value - step, 0.0f);
}

} // namespace

BackgammonPlaceGlow::BackgammonPlaceGlow(BackgammonPosition place, std::shared_ptr<host::Entity> root,
                                         const Looks& looks, glm::vec3 base)
    : place_(place), root_(std::move(root)), glow_(looks.glow.clone(true)), hover_(looks.hover.clone(true)),
      doubleGlow_(looks.doubleGlow.clone(true)), doubleHover_(looks.doubleHover.clone(true)) {
    for (const auto& entity : {glow_, hover_, doubleGlow_, doubleHover_}) {
        entity->setPosition(base);
        entity->setEnabled(false);
        root_->addChild(entity);
    }
}

void BackgammonPlaceGlow::setPips(Pips pips) {
    pips_ = std::move(pips);
    show();
}

std::shared_ptr<host::Entity> BackgammonPlaceGlow::shownDropGlow() const {
    for (const auto& entity : {glow_, hover_, doubleGlow_, doubleHover_}) {
        if (entity->isEnabled()) {
            return entity;
        }
    }
    return nullptr;
}

void BackgammonPlaceGlow::want(bool pickup, bool drop, bool hovered, bool far) {
    far_ = far;
    wantsPickup_ = pickup;
    wantsDrop_ = drop;
    hovered_ = hovered;
    show();
}

void BackgammonPlaceGlow::step() {
    const float pickup = towards(pickup_, wantsPickup_, stepSize);
    const float drop = towards(drop_, wantsDrop_, stepSize);
    if (pickup == pickup_ && drop == drop_) {
        return;
    }
    pickup_ = pickup;
    drop_ = drop;
    show();
}

bool BackgammonPlaceGlow::isSettled() const {
    return pickup_ == (wantsPickup_ ? 1.0f : 0.0f) && drop_ == (wantsDrop_ ? 1.0f : 0.0f);
}

void BackgammonPlaceGlow::capStrength(float strength) {
    strength = std::max(strength, 0.0f);
    const float pickup = std::min(pickup_, strength);
    const float drop = std::min(drop_, strength);
    if (pickup == pickup_ && drop == drop_) {
        return;
    }
    pickup_ = pickup;
    drop_ = drop;
    show();
}

// A glow never reaches a zero scale: hidden, it keeps the smallest one. The pick-up strength
// shows only on the pips: the stack that may move covers its point.
void BackgammonPlaceGlow::show() {
    const float drop = std::max(drop_, 0.00001f);
    const bool dropShown = drop_ > 0.0f;
    glow_->setEnabled(dropShown && !far_ && !hovered_);
    hover_->setEnabled(dropShown && !far_ && hovered_);
    doubleGlow_->setEnabled(dropShown && far_ && !hovered_);
    doubleHover_->setEnabled(dropShown && far_ && hovered_);
    if (place_.kind() == BackgammonPosition::Kind::nest) {
        // A tray's glow fades by its opacity, eased in and out, and keeps its size.
        const float eased = drop_ * drop_ / ((drop_ * drop_ - drop_) * 2.0f + 1.0f);
        for (const auto& entity : {glow_, hover_, doubleGlow_, doubleHover_}) {
            platform::setOpacity(*entity, std::nullopt, eased);
        }
    } else {
        for (const auto& entity : {glow_, hover_, doubleGlow_, doubleHover_}) {
            entity->setScale(glm::vec3(drop));
        }
    }
    if (!pips_.pip || !pips_.doublePip) {
        return;
    }
    const float strength = std::max(pickup_, drop_);
    const bool isDouble = far_ && drop_ > pickup_;
    const bool hovered = hovered_ && drop_ > pickup_;
    const glm::vec3 pipScale{std::max(strength, 0.00001f), 1.0f, std::max(strength, 0.00001f)};
    const auto showPip = [&](const std::shared_ptr<host::Entity>& pip, bool shown) {
        if (pip) {
            pip->setEnabled((drop_ > 0.0f || pickup_ > pipPickupThreshold) && shown);
            pip->setScale(pipScale);
        }
    };
    // Without hovered looks the plain ones stand for them.
    const bool hoverLooks = pips_.hoveredPip && pips_.doubleHoveredPip;
    showPip(pips_.pip, !isDouble && !(hovered && hoverLooks));
    showPip(pips_.doublePip, isDouble && !(hovered && hoverLooks));
    showPip(pips_.hoveredPip, !isDouble && hovered);
    showPip(pips_.doubleHoveredPip, isDouble && hovered);
}

} // namespace backgammon
