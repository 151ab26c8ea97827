#pragma once

#include "host/scene/TextureResource.hpp"

#include <memory>
#include <string>

namespace host {

// An environment for a view's background and image-based lighting: a named sky texture.
// Shared by every user, never copied.
class EnvironmentResource {
public:
    static std::shared_ptr<EnvironmentResource> make(std::string name,
                                                     std::shared_ptr<TextureResource> skybox = nullptr) {
        return std::shared_ptr<EnvironmentResource>(
            new EnvironmentResource(std::move(name), std::move(skybox)));
    }
    const std::string& name() const { return name_; }
    const std::shared_ptr<TextureResource>& skybox() const { return skybox_; }

private:
    EnvironmentResource(std::string name, std::shared_ptr<TextureResource> skybox)
        : name_(std::move(name)), skybox_(std::move(skybox)) {}
    std::string name_;
    std::shared_ptr<TextureResource> skybox_;
};

} // namespace host
