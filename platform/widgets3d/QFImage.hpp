#pragma once

#include "host/scene/Material.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/TextureResource.hpp"

#include <memory>
#include <optional>
#include <variant>

namespace platform {

// How a QFImage shows its picture.
struct QFImageStyle {
    struct texture {
        std::shared_ptr<host::TextureResource> resource;
        bool clampSize = false; // a square of the smaller side
    };
    struct textureWithOpacityTexture {
        std::shared_ptr<host::TextureResource> baseColor;
        std::shared_ptr<host::TextureResource> opacity;
    };
    struct textureWithOpacityValue {
        std::shared_ptr<host::TextureResource> baseColor;
        float opacity = 1;
    };
    struct textureWithEmissiveValue {
        std::shared_ptr<host::TextureResource> baseColor;
        float emissive = 0;
        bool clampSize = false;
    };
    // A horizontal olive line fading in and out at its ends, drawn at one pixel per millimetre.
    struct dividerLine {};
    std::variant<texture, textureWithOpacityTexture, textureWithOpacityValue, textureWithEmissiveValue,
                 dividerLine>
        value;
};

// A picture on a flat vertical plane (x-y) in the scene. Immutable after construction.
class QFImage {
public:
    QFImage(const QFImageStyle& style, float width, float height,
            std::optional<host::Vec3> position = std::nullopt);
    const std::shared_ptr<host::Entity>& entity() const { return imageEntity_; }

    static host::Material pinkErrorMaterial();

private:
    std::shared_ptr<host::Entity> imageEntity_;
};

} // namespace platform
