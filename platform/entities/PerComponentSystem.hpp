#pragma once

#include "host/scene/Entity.hpp"
#include "host/scene/Scene.hpp"
#include "host/scene/System.hpp"

namespace platform {

// A system that steps every entity holding a `Component` once per scene update, and is due
// while some entity's component is still moving. `Derived` provides
//     static void step(host::Entity& entity, double deltaTime);
//     static bool isMoving(const Component& component);
template <class Component, class Derived> class PerComponentSystem : public host::System {
public:
    explicit PerComponentSystem(host::Scene&) {}

    void update(host::SceneUpdateContext& context) override {
        for (const auto& entity : context.scene.entitiesWith<Component>())
            Derived::step(*entity, context.deltaTime);
    }

    host::FrameDue secondsUntilDue(const host::Scene& scene) const override {
        for (const auto& entity : scene.entitiesWith<Component>()) {
            const Component* component = entity->template get<Component>();
            if (component && Derived::isMoving(*component))
                return 0.0;
        }
        return host::notDue;
    }
};

} // namespace platform
