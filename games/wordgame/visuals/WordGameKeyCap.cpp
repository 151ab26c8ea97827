#include "games/wordgame/visuals/WordGameKeyCap.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "host/scene/ModelComponent.hpp"
#include "host/scene/ShapeResource.hpp"
#include "platform/entities/EntityAudio.hpp"
#include "platform/foundation/Logging.hpp"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <vector>

namespace wordgame {

namespace {

// The box around what the model draws, in its own space.
std::shared_ptr<const host::ShapeResource> boundsShape(const host::Entity& model) {
    const host::BoundingBox bounds = model.visualBounds(true, &model);
    if (bounds.isEmpty())
        return host::ShapeResource::generateBox({0.04f, 0.02f, 0.04f});
    return host::ShapeResource::generateBox(bounds.max - bounds.min)->offsetBy(bounds.center());
}

// The mesh's vertices that lie furthest along a spread of directions (each axis, each pair and
// each triple of axes, both ways): a handful of the hull's own corners. A cap's mesh repeats
// its corners per face and carries printed detail; the hull of every vertex would cost the
// fourth power of their count, where these corners give the cap's shape.
std::vector<host::Vec3> outermostVertices(const std::vector<host::Vec3>& positions) {
    std::vector<host::Vec3> corners;
    for (int x = -1; x <= 1; ++x)
        for (int y = -1; y <= 1; ++y)
            for (int z = -1; z <= 1; ++z) {
                if (x == 0 && y == 0 && z == 0)
                    continue;
                const host::Vec3 direction(static_cast<float>(x), static_cast<float>(y),
                                           static_cast<float>(z));
                const auto furthest = std::max_element(
                    positions.begin(), positions.end(), [&](const host::Vec3& a, const host::Vec3& b) {
                        return glm::dot(direction, a) < glm::dot(direction, b);
                    });
                if (std::find(corners.begin(), corners.end(), *furthest) == corners.end())
                    corners.push_back(*furthest);
            }
    return corners;
}

// One convex shape around the model's own mesh (not its children's). A model loaded without one
// is told and takes the box around what it draws, so the key can still be pressed.
std::shared_ptr<const host::ShapeResource> meshHullShape(const host::Entity& model) {
    const auto* component = model.get<host::ModelComponent>();
    if (!component || !component->mesh) {
        platform::loggerFor(platform::LogCategory::assetLoader).error("Asset has no model.");
        return boundsShape(model);
    }
    const auto& positions = component->mesh->data().positions;
    if (positions.empty())
        return boundsShape(model);
    if (auto hull = host::ShapeResource::generateConvex(outermostVertices(positions)))
        return hull;
    return boundsShape(model);
}

} // namespace

WordGameKeyCap::WordGameKeyCap(const std::shared_ptr<host::Entity>& model, HitShape hitShape,
                               std::shared_ptr<platform::QFLabel> label, float labelHeight,
                               std::shared_ptr<platform::QFAudioGroup> downSound,
                               std::shared_ptr<platform::QFAudioGroup> upSound, bool mustUse)
    : root_(host::Entity::make("WordGameKey")), cap_(model->clone(true)), labelHeight_(labelHeight),
      downSound_(std::move(downSound)), upSound_(std::move(upSound)), mustUse_(mustUse) {
    root_->set(host::CollisionComponent{
        {hitShape == HitShape::meshHull ? meshHullShape(*model) : boundsShape(*model)}, {}, false});
    root_->addChild(cap_);
    setLabel(std::move(label));
}

float WordGameKeyCap::topOf(const host::Entity& model) {
    const host::BoundingBox bounds = model.visualBounds(true, &model);
    return (bounds.isEmpty() ? 0.012f : bounds.max.y) + 0.0004f;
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

void WordGameKeyCap::pressDown() {
    press_.pressDown(*cap_);
    releaseIn_.reset();
    if (downSound_)
        platform::playAudio(*root_, downSound_);
}

void WordGameKeyCap::pressUp() {
    press_.pressUp(*cap_);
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
    press_.update(*cap_, deltaTime);
}

} // namespace wordgame
