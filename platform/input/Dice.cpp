/*
 * Builds a die as a small entity tree, reads which face is up and turns the die to show a chosen
 * value. The face table links each value to a local axis: reading converts an up direction into
 * the die's space and picks the closest axis, while turning finds the rotation from the value's
 * axis to up. Locking restarts the marker's animation, which updateLockAnimation must then advance
 * until it reports the end.
 */
#include "platform/input/Dice.hpp"

#include "platform/input/DiceCollisionDefinitions.hpp"

#include "platform/entities/EntityHelpers.hpp"
#include "platform/foundation/FatalError.hpp"

#include "host/scene/AnimationResource.hpp"
#include "host/scene/ModelEntity.hpp"

#include <cmath>

namespace platform {

namespace {

// The shortest-arc rotation turning `from` onto `to`; opposite vectors turn by 180 degrees about
// an axis orthogonal to `from`. Normalised; a zero result becomes the identity.
host::Quat rotationBetween(host::Vec3 from, host::Vec3 to) {
    const float lf = glm::length(from), lt = glm::length(to);
    // Written as a negation so that NaN lengths are caught along with zero ones before the
    // divisions.
    if (!(lf > 0.0f) || !(lt > 0.0f))
        return host::identityQuat();
    from /= lf;
    to /= lt;
    const float d = glm::dot(from, to);
    host::Quat q;
    // For nearly opposite vectors the cross product and 1 + d both approach zero, leaving no
    // usable axis. The x axis fails as a helper when from lies along it: (1, 0, 0) falls back to y
    // and gives the axis (0, 0, 1).
    if (d < -0.999999f) {
        host::Vec3 axis = glm::cross(from, host::Vec3(1.0f, 0.0f, 0.0f));
        if (glm::length(axis) < 1e-4f)
            axis = glm::cross(from, host::Vec3(0.0f, 1.0f, 0.0f));
        axis = glm::normalize(axis);
        q = host::quatXYZW(axis.x, axis.y, axis.z, 0.0f);
    } else {
        const host::Vec3 c = glm::cross(from, to);
        // Half-angle form, unnormalised: from (0, 1, 0) to (0, 0, 1) gives (1, 0, 0, 1), which
        // scales to about (0.707, 0, 0, 0.707), a quarter turn about x.
        q = host::quatXYZW(c.x, c.y, c.z, 1.0f + d);
    }
    const float length = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
    if (!(length > 0.0f))
        return host::identityQuat();
    return host::quatXYZW(q.x / length, q.y / length, q.z / length, q.w / length);
}

} // namespace

// Opposite faces add up to seven.
const std::array<Dice::Face, 6> Dice::orientations{{
    {{0.0f, 1.0f, 0.0f}, 1},
    {{0.0f, -1.0f, 0.0f}, 6},
    {{0.0f, 0.0f, 1.0f}, 5},
    {{0.0f, 0.0f, -1.0f}, 2},
    {{-1.0f, 0.0f, 0.0f}, 3},
    {{1.0f, 0.0f, 0.0f}, 4},
}};

std::shared_ptr<Dice> Dice::make(std::int64_t networkId, const std::shared_ptr<host::Entity>& diceModel,
                                 const std::shared_ptr<host::Entity>& lockModel, host::Vec3 collisionSize) {
    std::shared_ptr<Dice> dice(new Dice(networkId, diceModel, lockModel, collisionSize));
    dice->trackedPosition->reset(*dice->entity, dice->currentResult());
    return dice;
}

// The part lookup reads the member diceModel, not the parameter already moved from, and so relies
// on diceModel being declared before diceSubModelsRoot.
Dice::Dice(std::int64_t id, std::shared_ptr<host::Entity> model, std::shared_ptr<host::Entity> lockModel,
           host::Vec3 collisionSize)
    : entity(host::Entity::make("Die " + std::to_string(id))), networkId(id), diceModel(std::move(model)),
      diceSubModelsRoot(childAtPath(*diceModel, "*/RootNode/*")), lockRootEntity(host::Entity::make()),
      lockPivotEntity(host::Entity::make()), lockModelEntity(std::move(lockModel)) {
    host::CollisionComponent collision;
    collision.shapes.push_back(host::ShapeResource::generateBox(collisionSize));
    collision.filter = DiceCollisionDefinitions::Filters::dice();
    entity->set(collision);
    entity->addChild(diceModel);
    entity->addChild(lockRootEntity);
    lockRootEntity->setEnabled(false);
    lockRootEntity->addChild(lockPivotEntity);
    lockPivotEntity->setPosition(host::Vec3(0.0f, 0.04f, -0.04f));
    lockPivotEntity->addChild(lockModelEntity);
}

void Dice::setLockedState(State state, const std::optional<host::Material>& material) {
    // An unchanged state returns before the material is looked at, so a new material alone cannot
    // recolour the die.
    if (state == lockedState)
        return;
    lockedState = state;
    if (state == State::locked) {
        showFaceMarker(currentResult());
        lockRootEntity->setOrientation(host::identityQuat(), nullptr);
        lockRootEntity->setEnabled(true);
        lockModelEntity->stopAllAnimations();
        const auto& clips = lockModelEntity->availableAnimations();
        if (clips.empty())
            fatalError("The dice lock model has no animation to play");
        lockModelEntity->playAnimation(clips.front(), 0.0, false);
        lockAnimationDuration = clips.front()->duration();
        lockAnimationTime = 0;
    } else {
        showFaceMarker(-1);
    }
    if (!material)
        return;
    for (const auto& part : diceSubModelsRoot->children()) {
        if (!part->isModelEntity())
            continue;
        // Only parts that carry a model are recoloured; a model without materials is a broken asset.
        auto* model = static_cast<host::ModelEntity&>(*part).model();
        if (model == nullptr)
            continue;
        if (model->materials.empty()) {
            fatalError("Dice face part " + part->name() + " has no material to replace");
        }
        model->materials[0] = *material;
    }
}

void Dice::showFaceMarker(std::int64_t value) {
    const auto& parts = diceSubModelsRoot->children();
    for (std::size_t i = 1; i < parts.size(); ++i) {
        parts[i]->setEnabled(static_cast<std::int64_t>(i) == value);
    }
}

bool Dice::updateLockAnimation(const std::optional<host::Vec3>& lookAt, double deltaTime) {
    lockRootEntity->setOrientation(host::identityQuat(), nullptr);
    if (lookAt) {
        lockPivotEntity->look(*lookAt, lockPivotEntity->position(nullptr), host::Vec3(0.0f, 0.0f, -1.0f),
                              nullptr);
    }
    lockAnimationTime += deltaTime;
    // With a duration of 1.0 and steps of 0.6 the first call returns false and the second, at 1.2,
    // hides the marker and returns true. The time is not reset here, only by the next lock.
    if (lockAnimationDuration <= lockAnimationTime) {
        lockRootEntity->setEnabled(false);
        return true;
    }
    return false;
}

std::int64_t Dice::result(const host::Vec3& up) const {
    const host::Vec3 local = entity->convertDirectionFrom(up, nullptr);
    std::int64_t best = orientations[0].value;
    float bestDot = glm::dot(orientations[0].orientation, local);
    for (std::size_t i = 1; i < orientations.size(); ++i) {
        const float d = glm::dot(orientations[i].orientation, local);
        // Strictly greater, so the earlier table entry wins a tie: up halfway between +y and +z
        // gives 1, not 5.
        if (d > bestDot) {
            bestDot = d;
            best = orientations[i].value;
        }
    }
    return best;
}

host::Vec3 Dice::orientationForResult(std::int64_t value) {
    for (const auto& face : orientations) {
        if (face.value == value)
            return face.orientation;
    }
    fatalError("Failed to get orientation for die result " + std::to_string(value));
}

host::Quat Dice::orientationShowingResult(std::int64_t value, const host::Entity* relativeTo) const {
    const host::Vec3 face = orientationForResult(value);
    const host::Vec3 up = entity->convertDirectionFrom(host::Vec3(0.0f, 1.0f, 0.0f), relativeTo);
    // The turn is found in the die's own space, so it is multiplied on the right and acts before
    // the current orientation. An unrotated die asked for 5 turns (0, 0, 1) onto (0, 1, 0), a
    // quarter turn about the x axis.
    return entity->orientation() * rotationBetween(face, up);
}

void Dice::setResult(std::int64_t value, const host::Entity* relativeTo) {
    // Must come first, because orientationForResult ends the program for a value it does not know.
    if (value < 1 || value > 6)
        return;
    // result() reads the root alone, so a rotation left on the model would make the visible face
    // differ from the reported one.
    diceModel->setOrientation(host::identityQuat());
    targetModelOrientationRelativeToRoot = host::identityQuat();
    entity->setOrientation(orientationShowingResult(value, relativeTo));
}

void Dice::alignToResult(const host::Entity* relativeTo) {
    const std::int64_t value = result(host::Vec3(0.0f, 1.0f, 0.0f));
    diceModel->setOrientation(host::identityQuat());
    targetModelOrientationRelativeToRoot = host::identityQuat();
    entity->setOrientation(orientationShowingResult(value, relativeTo));
}

} // namespace platform
