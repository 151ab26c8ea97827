#pragma once

#include "platform/entities/PerComponentSystem.hpp"

namespace platform {

// Grows an entity smoothly to `bigScale` or shrinks it to `smallScale`: set `big` and store the
// component back; ScalerSystem does the rest. A new component is small and settled, and leaves
// the entity's scale alone until `big` is first set.
struct ScalerComponent {
    double animDuration = 0.1; // seconds for a full change
    double smallScale = 1.0;
    double bigScale = 1.0;
    bool big = false;
    double t = 0.0; // 0 small ... 1 big

    ScalerComponent(double animDuration, double smallScale, double bigScale)
        : animDuration(animDuration), smallScale(smallScale), bigScale(bigScale) {}
    bool isSettled() const { return (big && t >= 1.0) || (!big && t <= 0.0); }
};

// Moves every ScalerComponent of the scene towards its side, once per scene update; due while a
// component has not reached its side.
class ScalerSystem final : public PerComponentSystem<ScalerComponent, ScalerSystem> {
public:
    using PerComponentSystem::PerComponentSystem;
    static void step(host::Entity& entity, double dt);
    static bool isMoving(const ScalerComponent& component) { return !component.isSettled(); }
};

} // namespace platform
