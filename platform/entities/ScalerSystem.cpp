#include "platform/entities/ScalerComponent.hpp"

#include <algorithm>

namespace platform {

namespace {

// A symmetric ease-in-out: e(0) = 0, e(0.5) = 0.5, e(1) = 1.
void applyScale(host::Entity& entity, const ScalerComponent& c) {
    const float u = static_cast<float>(c.t);
    const float e = u * u / ((u * u - u) * 2.0f + 1.0f);
    const double s = (c.bigScale - c.smallScale) * static_cast<double>(e) + c.smallScale;
    entity.setScale(glm::vec3(static_cast<float>(s)));
}

} // namespace

void ScalerSystem::step(host::Entity& entity, double dt) {
    const ScalerComponent* stored = entity.get<ScalerComponent>();
    if (!stored)
        return;
    ScalerComponent c = *stored;
    // A duration that is not positive jumps straight to the bound instead of dividing by it.
    const bool instant = !(c.animDuration > 0.0);
    const double rate = instant ? 0.0 : dt / c.animDuration;
    if (c.big && c.t < 1.0) {
        c.t = instant ? 1.0 : std::min(c.t + rate, 1.0);
        applyScale(entity, c);
    } else if (!c.big && c.t > 0.0) {
        c.t = instant ? 0.0 : std::max(c.t - rate, 0.0);
        applyScale(entity, c);
    }
    entity.set(c);
}

} // namespace platform
