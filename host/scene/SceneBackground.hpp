#pragma once

#include "host/scene/Entity.hpp"
#include "host/scene/EnvironmentResource.hpp"
#include "host/scene/Material.hpp"

#include <memory>
#include <variant>

namespace host {

// What a 3D view shows behind its scene, and what lights it.
struct SceneBackground {
    // The environment's sky texture drawn as a distant sphere.
    struct Skybox {
        std::shared_ptr<EnvironmentResource> environment;
    };
    // A dome entity already in the scene (under the root anchor) is the background; the view
    // only clears behind it.
    struct Dome {};
    struct SolidColor {
        Color color = Color::black();
    };

    std::variant<SolidColor, Skybox, Dome> kind = SolidColor{};
    // Image-based ambient light; null: the renderer's default neutral environment.
    std::shared_ptr<EnvironmentResource> lighting;
};

} // namespace host
