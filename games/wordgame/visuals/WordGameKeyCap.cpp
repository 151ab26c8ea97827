#include "games/wordgame/visuals/WordGameKeyCap.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "host/scene/ShapeResource.hpp"
#include "platform/entities/EntityAudio.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace wordgame {

namespace {

// A box around what the model draws, in its own space, for the pointer's rays.
std::shared_ptr<const host::ShapeResource> hitShape(const host::Entity& model) {
    const host::BoundingBox bounds = model.visualBounds(true, &model);
    if (bounds.isEmpty())
        return host::ShapeResource::generateBox({0.04f, 0.02f, 0.04f});
    std::vector<host::Vec3> corners;
    for (int i = 0; i < 8; ++i)
        corners.push_back({i & 1 ? bounds.max.x : bounds.min.x, i & 2 ? bounds.max.y + 0.004f : bounds.min.y,
                           i & 4 ? bounds.max.z : bounds.min.z});
    return host::ShapeResource::generateConvex(corners);
}

} // namespace

WordGameKeyCap::WordGameKeyCap(const std::shared_ptr<host::Entity>& model,
                               std::shared_ptr<platform::QFLabel> label, float labelHeight,
                               std::shared_ptr<platform::QFAudioGroup> downSound,
                               std::shared_ptr<platform::QFAudioGroup> upSound)
    : root_(host::Entity::make("WordGameKey")), cap_(model->clone(true)), labelHeight_(labelHeight),
      downSound_(std::move(downSound)), upSound_(std::move(upSound)) {
    root_->set(host::CollisionComponent{{hitShape(*model)}, {}, false});
    root_->addChild(cap_);
    setLabel(std::move(label));
}

void WordGameKeyCap::setLabel(std::shared_ptr<platform::QFLabel> label) {
    if (label_)
        label_->entity()->removeFromParent();
    label_ = std::move(label);
    if (!label_)
        return;
    // The label's plane faces +z: turned to face up, its top towards the paper.
    auto entity = label_->entity();
    entity->setOrientation(glm::angleAxis(glm::radians(-90.0f), host::Vec3{1, 0, 0}));
    const host::BoundingBox bounds = cap_->visualBounds(true, cap_.get());
    const host::Vec3 centre = bounds.isEmpty() ? host::Vec3{0, 0, 0} : bounds.center();
    entity->setPosition({centre.x, labelHeight_, centre.z});
    cap_->addChild(entity);
}

float WordGameKeyCap::ease(float u) {
    return u * u / (2.0f * (u * u - u) + 1.0f);
}

void WordGameKeyCap::pressDown() {
    targetProgress_ = 1;
    releaseIn_.reset();
    if (downSound_)
        platform::playAudio(*root_, downSound_);
}

void WordGameKeyCap::pressUp() {
    targetProgress_ = 0;
    if (upSound_)
        platform::playAudio(*root_, upSound_);
}

void WordGameKeyCap::tap() {
    pressDown();
    releaseIn_ = pressSeconds;
}

void WordGameKeyCap::update(double deltaTime) {
    if (releaseIn_) {
        *releaseIn_ -= deltaTime;
        if (*releaseIn_ <= 0) {
            releaseIn_.reset();
            pressUp();
        }
    }
    const float step = static_cast<float>(deltaTime / pressSeconds);
    progress_ = progress_ < targetProgress_ ? std::min(targetProgress_, progress_ + step)
                                            : std::max(targetProgress_, progress_ - step);
    cap_->setPosition({0, -ease(progress_) * travel, 0});
}

} // namespace wordgame
