#include "games/backgammon/visuals/BackgammonPlaceGlow.hpp"

#include <algorithm>

namespace backgammon {

namespace {

// Where a wanted glow starts, and how fast a strength moves.
constexpr float stepSize = 0.1f;
constexpr float strengthPerSecond = 6.0f;
// The pick-up glow runs the length of the point but narrower than a drop glow, so that it shows
// beside and beyond the stack that may move.
constexpr float pickupWidth = 0.45f;
// A place more than one die away glows at this share of the width of one a die reaches.
constexpr float farWidth = 0.6f;

float towards(float value, bool wanted, float step)
{
    return wanted ? std::min(value + step, 1.0f) : std::max(value - step, 0.0f);
}

} // namespace

BackgammonPlaceGlow::BackgammonPlaceGlow(BackgammonPosition place, std::shared_ptr<host::Entity> root,
                                         const host::Entity& glowModel, const host::Entity& hoverModel, glm::vec3 base)
    : place_(place), root_(std::move(root)), pickupGlow_(glowModel.clone(true)), glow_(glowModel.clone(true)),
      hover_(hoverModel.clone(true))
{
    for (const auto& entity : {pickupGlow_, glow_, hover_}) {
        entity->setPosition(base);
        entity->setEnabled(false);
        root_->addChild(entity);
    }
}

void BackgammonPlaceGlow::setPips(std::shared_ptr<host::Entity> pip, std::shared_ptr<host::Entity> doublePip)
{
    pip_ = std::move(pip);
    doublePip_ = std::move(doublePip);
    show();
}

void BackgammonPlaceGlow::want(bool pickup, bool drop, bool hovered, bool far)
{
    far_ = far;
    wantsPickup_ = pickup;
    wantsDrop_ = drop;
    hovered_ = hovered;
    pickup_ = pickup ? std::max(pickup_, stepSize) : pickup_;
    drop_ = drop ? std::max(drop_, stepSize) : drop_;
    show();
}

void BackgammonPlaceGlow::step(double deltaTime)
{
    const float step = strengthPerSecond * static_cast<float>(std::max(deltaTime, 0.0));
    const float pickup = towards(pickup_, wantsPickup_, step);
    const float drop = towards(drop_, wantsDrop_, step);
    if (pickup == pickup_ && drop == drop_) {
        return;
    }
    pickup_ = pickup;
    drop_ = drop;
    show();
}

bool BackgammonPlaceGlow::isSettled() const
{
    return pickup_ == (wantsPickup_ ? 1.0f : 0.0f) && drop_ == (wantsDrop_ ? 1.0f : 0.0f);
}

// A glow never reaches a zero scale: hidden, it keeps the smallest one.
void BackgammonPlaceGlow::show()
{
    const float pickup = std::max(pickup_, 0.00001f);
    pickupGlow_->setEnabled(pickup_ > 0.0f);
    pickupGlow_->setScale({pickup * pickupWidth, pickup, pickup});
    const float drop = std::max(drop_, 0.00001f);
    glow_->setEnabled(drop_ > 0.0f && !hovered_);
    hover_->setEnabled(drop_ > 0.0f && hovered_);
    const glm::vec3 scale{far_ ? drop * farWidth : drop, drop, drop};
    glow_->setScale(scale);
    hover_->setScale(scale);
    if (pip_ && doublePip_) {
        const float strength = std::max(pickup_, drop_);
        const bool isDouble = far_ && drop_ > pickup_;
        const glm::vec3 pipScale{std::max(strength, 0.00001f), 1.0f, std::max(strength, 0.00001f)};
        pip_->setEnabled(strength > 0.0f && !isDouble);
        doublePip_->setEnabled(strength > 0.0f && isDouble);
        pip_->setScale(pipScale);
        doublePip_->setScale(pipScale);
    }
}

} // namespace backgammon
