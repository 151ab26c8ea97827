#pragma once

#include "platform/assets/QFModel.hpp"

#include "host/scene/EnvironmentResource.hpp"
#include "host/scene/Material.hpp"

#include <memory>
#include <variant>

namespace platform {

// What the 3D view shows behind the table.
struct BackgroundEnvironment {
    // The environment as the view's background; any backdrop model is removed.
    struct skybox {
        std::shared_ptr<host::EnvironmentResource> resource;
    };
    // A clone of the model's entity as the backdrop, replacing the previous backdrop model.
    struct skyboxModel {
        QFModel model;
    };
    // A plain colour; any backdrop model is removed.
    struct color {
        host::Color color;
    };
    // The device camera's picture; any backdrop model is removed.
    struct cameraFeed {};
    std::variant<skybox, skyboxModel, color, cameraFeed> value;
};

// Which environment lights the scene, if any.
struct BackgroundEnvironmentIBLSkybox {
    struct resource {
        std::shared_ptr<host::EnvironmentResource> resource;
    };
    struct none {};
    std::variant<resource, none> value;
};

// Whoever applies the background (the virtual-environment manager).
class BackgroundEnvironmentManager {
public:
    virtual ~BackgroundEnvironmentManager() = default;
    virtual void setBackgroundEnvironment(const BackgroundEnvironment& environment) = 0;
    virtual void setSkybox(const BackgroundEnvironmentIBLSkybox& skybox) = 0;
};

} // namespace platform
