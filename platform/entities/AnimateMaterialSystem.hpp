#pragma once

#include "host/scene/Entity.hpp"
#include "host/scene/System.hpp"

namespace platform {

// Advances the material animations of every entity with an AnimateMaterialComponent once per
// scene update and writes the values into the entity's materials.
class AnimateMaterialSystem final : public host::System {
public:
    explicit AnimateMaterialSystem(host::Scene&) {}
    void update(host::SceneUpdateContext& context) override;
    // Due while an active component has an animation that has not ended.
    host::FrameDue secondsUntilDue(const host::Scene& scene) const override;

    // One entity's step with the frame time dt.
    static void step(host::Entity& entity, double dt);
};

} // namespace platform
