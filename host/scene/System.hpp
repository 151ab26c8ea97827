#pragma once

#include "host/scene/FrameDue.hpp"

#include <functional>
#include <memory>
#include <typeindex>

namespace host {

class Scene;

// What a system is given on every scene update.
struct SceneUpdateContext {
    Scene& scene;
    double deltaTime; // seconds since the previous update
};

// Per-frame logic over the entities of one scene. Every scene makes one instance of each
// registered system (constructed from the scene) and updates them in registration order.
class System {
public:
    virtual ~System() = default;
    virtual void update(SceneUpdateContext& context) = 0;
    // When this system next needs an update (see FrameDue); unknown unless it says.
    virtual FrameDue secondsUntilDue(const Scene& scene) const {
        (void)scene;
        return std::nullopt;
    }
};

// Registers a system type for every scene, once: registering again changes nothing.
// S must be constructible from Scene&.
void registerSystemFactory(std::type_index type, std::function<std::unique_ptr<System>(Scene&)> factory);

template <typename S> void registerSystem() {
    registerSystemFactory(typeid(S), [](Scene& scene) { return std::make_unique<S>(scene); });
}

} // namespace host
