/*
 * Keeps a flat, textured decal beneath each registered entity. addEffect has the footprint drawn
 * on a worker, and back on the handler the bitmap becomes a texture, a plane and an entry in
 * effects_. From then on tick compares the transforms and the wanted visibility with those of the
 * last placing, and calls update only where something differs. update projects the object onto its
 * surface and sets the decal's visibility, position, yaw and opacity. An empty placedFor is the
 * shared signal that a decal must be placed again, so a change that tick cannot see in its
 * comparison has to reset it.
 */
#include "runner/ambientocclusion/SimpleAmbientOcclusionHandler.hpp"

#include "runner/ambientocclusion/AmbientOcclusionTexture.hpp"

#include "platform/entities/PlaneGenerator.hpp"
#include "platform/foundation/FatalError.hpp"

#include "host/async/Async.hpp"
#include "host/scene/Material.hpp"
#include "host/scene/ModelEntity.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace runner {

namespace {

const host::Vec3 up(0.0f, 1.0f, 0.0f);
const host::Vec3 down(0.0f, -1.0f, 0.0f);

// The decal's material: the gradient tinted white at the given alpha, blended.
host::PhysicallyBasedMaterial decalMaterial(const std::shared_ptr<host::TextureResource>& texture,
                                            float alpha) {
    host::PhysicallyBasedMaterial material;
    material.baseColor.tint = host::Color{1.0f, 1.0f, 1.0f, alpha};
    material.baseColor.texture = host::MaterialTexture{texture};
    material.blending = host::Blending::transparent(1.0f);
    return material;
}

float decalSide(const SimpleAmbientOcclusionHandler::Shape& shape) {
    if (const auto* c = std::get_if<SimpleAmbientOcclusionHandler::Shape::Circular>(&shape.value)) {
        return c->radius * 2.0f * 1.7f;
    }
    const auto& r = std::get<SimpleAmbientOcclusionHandler::Shape::RoundedRectangle>(shape.value);
    return std::max(r.width, r.height) * 1.7f;
}

} // namespace

std::shared_ptr<SimpleAmbientOcclusionHandler>
SimpleAmbientOcclusionHandler::make(bool enabled, std::shared_ptr<host::Entity> reference,
                                    float maxDistance) {
    return std::shared_ptr<SimpleAmbientOcclusionHandler>(
        new SimpleAmbientOcclusionHandler(enabled, std::move(reference), maxDistance));
}

void SimpleAmbientOcclusionHandler::addEffect(const std::shared_ptr<host::Entity>& entity, Shape shape,
                                              AffectedSurface surface) {
    PendingDecal pending{entity, host::ModelEntity::make("Fake AO"), std::move(surface)};
    // Held weakly, so a drawing still under way does not keep the handler alive. The object and
    // its decal are held strongly by pending until the task ends.
    std::weak_ptr<SimpleAmbientOcclusionHandler> weakSelf = weak_from_this();
    host::spawn([weakSelf, pending = std::move(pending), shape]() -> host::Task<void> {
        if (weakSelf.expired())
            co_return;
        // The shape is captured by value, so the worker reads nothing that belongs to the handler.
        auto bitmap = co_await host::runOnWorker([shape] {
            if (const auto* c = std::get_if<Shape::Circular>(&shape.value)) {
                return AmbientOcclusionTexture::circular(c->radius);
            }
            const auto& r = std::get<Shape::RoundedRectangle>(shape.value);
            return AmbientOcclusionTexture::roundedRectangle(r.width, r.height, r.cornerRadius);
        });
        // The handler may have gone while the worker was drawing, so it is looked up again. The
        // locked pointer then keeps it alive through the call.
        if (auto self = weakSelf.lock())
            self->footprintDrawn(pending, shape, std::move(bitmap));
    });
}

void SimpleAmbientOcclusionHandler::footprintDrawn(const PendingDecal& pending, const Shape& shape,
                                                   host::RgbaBitmap bitmap) {
    auto texture = host::TextureResource::make(std::move(bitmap), host::TextureSemantic::color);
    if (!texture)
        platform::fatalError("Could not generate texture");
    attachDecal(pending, shape, texture);
}

void SimpleAmbientOcclusionHandler::attachDecal(const PendingDecal& pending, const Shape& shape,
                                                const std::shared_ptr<host::TextureResource>& texture) {
    const float side = decalSide(shape);
    const auto& decal = pending.decal;
    decal->set(host::ModelComponent{platform::PlaneGenerator::planeWithDepth(side, side),
                                    {decalMaterial(texture, 1.0f)}});
    decal->setEnabled(enabled_);
    // A previous distance of 0 matches the full opacity the material was just given, and the empty
    // placedFor makes the next enabled tick place the decal.
    effects_.push_back(AOEffect{pending.entity, pending.surface, decal, texture, 0.0f, true, std::nullopt});
    // As a child the decal is carried along by its object, moving and tilting with it, which is
    // why update gives its pose in the reference's space each time.
    pending.entity->addChild(decal, false);
}

void SimpleAmbientOcclusionHandler::removeEffects(const std::shared_ptr<host::Entity>& entity) {
    std::erase_if(effects_, [&](const AOEffect& e) { return e.entity == entity; });
}

// Changes the flag alone. The next enabled tick finds it different from placedFor and lets update
// show or hide the decal. An entity without an effect is ignored.
void SimpleAmbientOcclusionHandler::setEffectEnabled(const std::shared_ptr<host::Entity>& entity,
                                                     bool enabled) {
    auto found =
        std::find_if(effects_.begin(), effects_.end(), [&](const AOEffect& e) { return e.entity == entity; });
    if (found != effects_.end())
        found->effectShouldBeEnabled = enabled;
}

void SimpleAmbientOcclusionHandler::setEnabled(bool enabled) {
    enabled_ = enabled;
    for (auto& effect : effects_) {
        // Applied here because tick returns early while the handler is disabled and so could not
        // hide anything.
        effect.effectEntity->setEnabled(enabled);
        // Shown again, a decal that its place hid must be hidden again.
        effect.placedFor.reset();
    }
}

void SimpleAmbientOcclusionHandler::tick(double) {
    if (!enabled_)
        return;
    // Every decal is placed in the reference's space: when that moves, all of them move.
    const host::Mat4 reference = referenceEntity_->worldMatrix();
    // The comparison is exact. referenceSeen_ starts as a zero matrix, which no ordinary world
    // transform equals, so the first tick counts as a move.
    if (reference != referenceSeen_) {
        referenceSeen_ = reference;
        for (auto& effect : effects_)
            effect.placedFor.reset();
    }
    for (auto& effect : effects_) {
        const auto* plane = std::get_if<AffectedSurface::RectangularPlane>(&effect.affectedSurface.value);
        // An effect on the table has no plane entity, so a constant identity fills that field and
        // always compares equal. The table's own movement is caught by the reference check above.
        const PlacedFor now{effect.entity->worldMatrix(),
                            plane ? plane->planeEntity->worldMatrix() : host::Mat4(1.0f),
                            effect.effectShouldBeEnabled};
        if (effect.placedFor == now)
            continue;
        update(effect);
        // Recorded even when update hid the decal and returned early, so a piece resting off its
        // surface costs no further placing until something changes.
        effect.placedFor = now;
        ++placements_;
    }
}

// Drops a ray from the object along down, meets the surface at foot and poses the decal there.
// Positions are expressed in the reference's space. Each early return hides the decal but keeps
// its last pose, material and previousDistance.
void SimpleAmbientOcclusionHandler::update(AOEffect& effect) {
    const host::Entity* reference = referenceEntity_.get();
    host::Entity& object = *effect.entity;
    host::Entity& decal = *effect.effectEntity;
    const host::Vec3 p = object.position(reference);
    const auto* plane = std::get_if<AffectedSurface::RectangularPlane>(&effect.affectedSurface.value);

    host::Vec3 normal, onPlane;
    if (plane) {
        normal = plane->planeEntity->orientation() * up;
        onPlane = plane->planeEntity->position(reference);
    } else {
        normal = referenceEntity_->orientation() * up;
        onPlane = host::Vec3(0.0f, 0.001f, 0.0f);
    }
    const float d = glm::dot(normal, down);
    // A surface whose normal is at right angles to down is never met by the drop, and dividing by
    // d would blow up. The negated comparison also catches a d that is not a number.
    if (!(std::abs(d) > std::numeric_limits<float>::denorm_min()) || !effect.effectShouldBeEnabled) {
        decal.setEnabled(false);
        return;
    }
    // Distance along down at which the drop meets the plane. With a level table at 0.001 and an
    // object at 0.501, the dot product is -0.5 and d is -1, so t is 0.5.
    float t = glm::dot(onPlane - p, normal) / d;
    // An object below its plane would give a negative distance and pull the decal up to the plane.
    // With 0 the decal stays at the object's own position.
    if (plane && t < 0.0f)
        t = 0.0f;
    const host::Vec3 foot = p + t * down;

    if (plane) {
        const host::Quat o = plane->planeEntity->orientation(reference);
        const host::Vec3 centre = onPlane + o * host::Vec3(plane->offset.x, 0.0f, 0.0f) +
                                  o * host::Vec3(0.0f, 0.0f, plane->offset.y);
        const host::Vec3 fromFoot = centre - foot;
        const host::Vec3 halfX = o * host::Vec3(static_cast<float>(plane->width / 2.0), 0.0f, 0.0f);
        const host::Vec3 halfZ = o * host::Vec3(0.0f, 0.0f, static_cast<float>(plane->height / 2.0));
        // Projects the way from foot to centre onto one half axis and compares it with that axis's
        // length. With a width of 0.2 the half is 0.1, so a foot 0.3 away along x is outside,
        // while one exactly on the edge is inside. A side of zero length cannot be divided by, and
        // then only the exact centre counts as inside.
        const auto outside = [&](const host::Vec3& half) {
            const float length = glm::length(half);
            return length > 0.0f ? std::abs(glm::dot(fromFoot, half)) / length > length
                                 : glm::length(fromFoot) > 0.0f;
        };
        if (outside(halfX) || outside(halfZ)) {
            decal.setEnabled(false);
            return;
        }
    } else if (glm::length(foot) > 0.33f) {
        decal.setEnabled(false);
        return;
    }

    const float ratio = t / maxDistance_;
    // This also shows again a decal that an earlier placing hid. At exactly the maximum distance
    // the ratio is 1 and the decal is hidden.
    decal.setEnabled(ratio < 1.0f);
    const host::Vec3 drop = foot - p;
    // A drop of zero length, as after the clamp of t, has no direction and would normalize to NaN,
    // so the surface's normal is used.
    const host::Vec3 lift = glm::length(drop) > 0.0f ? glm::normalize(drop) : normal;
    decal.setPosition(foot + decalLift * lift, reference);

    // Heading: the object's local axis nearest to the world's forward, turned into the
    // reference's space, gives the decal's yaw.
    static const host::Vec3 axes[6] = {{0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}, {-1, 0, 0}, {1, 0, 0}};
    // The world's forward expressed in the object's own axes, so that it can be compared with the
    // six local axes directly.
    const host::Vec3 forward = object.convertDirectionFrom(host::Vec3(0.0f, 0.0f, -1.0f), nullptr);
    host::Vec3 best = axes[0];
    float bestDot = glm::dot(axes[0], forward);
    for (int i = 1; i < 6; ++i) {
        const float dd = glm::dot(axes[i], forward);
        // A strict comparison, so on a tie the axis listed first is kept.
        if (dd > bestDot) {
            bestDot = dd;
            best = axes[i];
        }
    }
    const host::Vec3 w = object.orientation(reference) * best;
    // Only the yaw is taken over, so the decal stays flat however the object is tumbled. An
    // unturned object picks its local -z, and atan2(0, -1) gives half a turn.
    decal.setOrientation(glm::angleAxis(std::atan2(w.x, w.z), up), reference);

    // Sliding at one height leaves the material alone. previousDistance changes only when the
    // material is rebuilt, so slow drift still adds up: with steps of 0.0005 the third one
    // triggers it.
    if (std::abs(effect.previousDistance - t) > 0.001f) {
        // The clamp matters for an object slightly below the table's plane, where the ratio is
        // negative and the opacity would exceed 1.
        const float opacity = 1.0f - std::clamp(ratio, 0.0f, 1.0f);
        auto* model = decal.get<host::ModelComponent>();
        if (model == nullptr || model->materials.empty() ||
            !std::holds_alternative<host::PhysicallyBasedMaterial>(model->materials.front())) {
            platform::fatalError("Fake AO effect entity does not have the correct material");
        }
        model->materials = {decalMaterial(effect.texture, opacity)};
        effect.previousDistance = t;
    }
}

} // namespace runner
