/*
 * Builds materials, box-shaped model entities and one-pixel textures with plain contents, so that
 * a test spells out only the values it is about.
 */
#pragma once

// Small model entities for the material tests.

#include "host/scene/ModelEntity.hpp"

#include <memory>
#include <string>
#include <vector>

namespace platform::testing {

inline host::CustomMaterial customWith(const glm::vec4& value) {
    host::CustomMaterial m;
    m.surfaceShader = "test";
    m.custom.value = value;
    return m;
}

inline std::shared_ptr<host::ModelEntity> modelWith(std::string name, std::vector<host::Material> materials) {
    return host::ModelEntity::make(
        std::move(name), host::ModelComponent{host::MeshResource::generateBox(1.0f), std::move(materials)});
}

inline std::shared_ptr<host::TextureResource> pixelTexture(std::uint8_t shade = 128) {
    return host::TextureResource::make(host::RgbaBitmap{1, 1, {shade, shade, shade, 255}});
}

// The entity must have a ModelComponent, since the pointer is used unchecked. Call this again
// after a setter or an update instead of keeping the reference, because setters store a new
// component.
inline const std::vector<host::Material>& materialsOf(host::Entity& entity) {
    return entity.get<host::ModelComponent>()->materials;
}

} // namespace platform::testing
