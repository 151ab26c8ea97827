#pragma once

#include "platform/input/DiceTrackedPosition.hpp"

#include "host/scene/Material.hpp"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

namespace platform {

// One six-sided die on the table: a root entity with a box collider, the die's model, a lock
// marker that can be shown over it, and the record of where it has recently been. It carries no
// physics body; throws are the dice game's animation. Two dice are equal when their network
// identifiers are. Main loop only.
class Dice {
public:
    enum class State { undefined, normal, locked };

    struct Face {
        host::Vec3 orientation;
        std::int64_t value;
    };
    // Which face value lies along which local axis; also the tie-break order of result().
    static const std::array<Face, 6> orientations;

    // Builds the entity tree: "Die <networkId>" with the collider, the model, and the lock
    // root > pivot > lock model. The model must hold "*/RootNode/*" whose children 1 to 6 are
    // the face parts; the lock model must carry an animation.
    static std::shared_ptr<Dice> make(std::int64_t networkId, const std::shared_ptr<host::Entity>& diceModel,
                                      const std::shared_ptr<host::Entity>& lockModel,
                                      host::Vec3 collisionSize);

    const std::shared_ptr<host::Entity> entity;
    const std::int64_t networkId;
    const host::Vec3 size{0.02f, 0.02f, 0.02f};
    // Kept for the dice game's tuning; nothing here simulates them.
    float friction = 0.5f;
    float restitution = 0.6f;
    float mass = 0.065f;
    const std::shared_ptr<DiceTrackedPosition> trackedPosition = std::make_shared<DiceTrackedPosition>();
    host::Quat targetModelOrientationRelativeToRoot = host::identityQuat();
    const std::shared_ptr<host::Entity> diceModel;
    const std::shared_ptr<host::Entity> diceSubModelsRoot;
    const std::shared_ptr<host::Entity> lockRootEntity;
    const std::shared_ptr<host::Entity> lockPivotEntity;
    const std::shared_ptr<host::Entity> lockModelEntity;
    State lockedState = State::undefined;
    double lockAnimationTime = 0;
    double lockAnimationDuration = 0;

    // The value facing world up.
    std::int64_t currentResult() const { return result(host::Vec3(0.0f, 1.0f, 0.0f)); }
    bool isLocked() const { return lockedState == State::locked; }
    // A change of state shows or hides the lock marker and the face marker; the material, when
    // given, replaces the first material of every face part. The same state again does nothing.
    void setLockedState(State state, const std::optional<host::Material>& material = std::nullopt);
    // Enables face part `value` and disables the others from index 1 on; outside 1...6 hides all.
    void showFaceMarker(std::int64_t value);
    // Keeps the marker upright, turns it towards `lookAt`, and plays it; true once it has
    // played through (the marker is then hidden).
    bool updateLockAnimation(const std::optional<host::Vec3>& lookAt, double deltaTime);
    // The value of the face that points most nearly along the world direction.
    std::int64_t result(const host::Vec3& up) const;
    static host::Vec3 orientationForResult(std::int64_t value);
    // Turns the die so that its top face points exactly up in the reference's space (null: world).
    void alignToResult(const host::Entity* relativeTo);
    // Turns the die so that `value` points up; values outside 1...6 are ignored.
    void setResult(std::int64_t value, const host::Entity* relativeTo);
    host::Quat orientationShowingResult(std::int64_t value, const host::Entity* relativeTo) const;

    friend bool operator==(const Dice& a, const Dice& b) { return a.networkId == b.networkId; }

private:
    Dice(std::int64_t networkId, std::shared_ptr<host::Entity> model, std::shared_ptr<host::Entity> lockModel,
         host::Vec3 collisionSize);
};

} // namespace platform

template <> struct std::hash<platform::Dice> {
    std::size_t operator()(const platform::Dice& d) const noexcept {
        return std::hash<std::int64_t>{}(d.networkId);
    }
};
