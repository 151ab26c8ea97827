#pragma once

#include "platform/entities/PerComponentSystem.hpp"

#include <memory>

namespace platform {

struct AnimateMaterialComponent;

// Advances the material animations of every entity with an AnimateMaterialComponent once per
// scene update and writes the values into the entity's materials.
class AnimateMaterialSystem final
    : public PerComponentSystem<std::shared_ptr<AnimateMaterialComponent>, AnimateMaterialSystem> {
public:
    using PerComponentSystem::PerComponentSystem;
    // One entity's step with the frame time dt.
    static void step(host::Entity& entity, double dt);
    // While the component is active and has an animation that has not ended.
    static bool isMoving(const std::shared_ptr<AnimateMaterialComponent>& component);
};

} // namespace platform
