/*
 * Changes one property of a material passed by value and returns it, so the caller's own material
 * changes only if it stores the result. Base colour texture and opacity fall through to the shared
 * helper for kinds other than custom, while emissive colour and the custom value are settled here
 * and end the program for kinds they do not take.
 */
#include "platform/entities/QFMaterialHelperMetal.hpp"

#include "platform/entities/QFMaterialHelperShared.hpp"
#include "platform/foundation/FatalError.hpp"

namespace platform::QFMaterialHelperMetal {

bool isCustomMaterial(const host::Material& material) {
    return std::holds_alternative<host::CustomMaterial>(material);
}

host::Material setBaseColorTexture(host::Material material,
                                   const std::shared_ptr<host::TextureResource>& texture) {
    if (auto* custom = std::get_if<host::CustomMaterial>(&material)) {
        // The tint is reset to white along with the new texture, as the shared helper does for its
        // kinds, so an earlier tint does not colour the texture.
        custom->baseColor = host::BaseColorParameter{host::Color::white(), host::MaterialTexture{texture}};
        return material;
    }
    return QFMaterialHelperShared::replaceBaseColorTexture(std::move(material), texture);
}

host::Material setOpacity(host::Material material, const std::optional<host::MaterialTexture>& texture,
                          float opacity) {
    if (auto* custom = std::get_if<host::CustomMaterial>(&material)) {
        custom->blending = host::Blending::transparent(opacity, texture);
        return material;
    }
    return QFMaterialHelperShared::setOpacity(std::move(material), texture, opacity);
}

// Physically based materials are handled here too, as the shared helper has no emissive operation.
host::Material setEmissiveColor(host::Material material, const host::Color& color) {
    const host::EmissiveColorParameter emissive{color, std::nullopt};
    if (auto* pbr = std::get_if<host::PhysicallyBasedMaterial>(&material)) {
        pbr->emissiveColor = emissive;
        return material;
    }
    if (auto* custom = std::get_if<host::CustomMaterial>(&material)) {
        custom->emissiveColor = emissive;
        return material;
    }
    // Ends the program, which is why no return follows.
    fatalError("Not a pbr or custom material?");
}

host::Material setCustomParameter(host::Material material, const glm::vec4& value) {
    if (auto* custom = std::get_if<host::CustomMaterial>(&material)) {
        custom->custom.value = value;
        return material;
    }
    fatalError("Can only apply custom parameter to a custom material");
}

} // namespace platform::QFMaterialHelperMetal
