/*
 * Sets single properties on physically based materials and, for base colour texture and opacity,
 * on unlit ones too. Each operation takes its material by value, looks for a kind it supports,
 * changes that one in place and returns it. Reaching the end of an operation means no kind
 * matched, and the program ends there.
 */
#include "platform/entities/QFMaterialHelperShared.hpp"

#include "platform/foundation/FatalError.hpp"

#include <string>

namespace platform::QFMaterialHelperShared {

namespace {
std::string typeName(const host::Material& material) {
    return host::materialTypeName(material);
}
} // namespace

host::Material replaceBaseColorTexture(host::Material material,
                                       const std::shared_ptr<host::TextureResource>& texture) {
    // Built once for both kinds, since the unlit colour and the physically based base colour take
    // the same parameter type. Assigning it whole discards any earlier tint.
    const host::BaseColorParameter white{host::Color::white(), host::MaterialTexture{texture}};
    if (auto* unlit = std::get_if<host::UnlitMaterial>(&material)) {
        unlit->color = white;
        return material;
    }
    if (auto* pbr = std::get_if<host::PhysicallyBasedMaterial>(&material)) {
        pbr->baseColor = white;
        return material;
    }
    fatalError("Material type " + typeName(material) + " not supported yet");
}

host::Material replaceNormal(host::Material material, const std::shared_ptr<host::TextureResource>& texture) {
    if (auto* pbr = std::get_if<host::PhysicallyBasedMaterial>(&material)) {
        // Replaces the whole normal parameter; the other properties of the material stay as they
        // were.
        pbr->normal = host::TextureParameter{host::MaterialTexture{texture}};
        return material;
    }
    fatalError("Replace normal: Material type " + typeName(material) + " not supported yet");
}

host::Material setOpacity(host::Material material, const std::optional<host::MaterialTexture>& texture,
                          float opacity) {
    // The former blending is replaced, not multiplied: setting 0.5 twice leaves 0.5, not 0.25.
    const auto blending = host::Blending::transparent(opacity, texture);
    if (auto* pbr = std::get_if<host::PhysicallyBasedMaterial>(&material)) {
        pbr->blending = blending;
        return material;
    }
    if (auto* unlit = std::get_if<host::UnlitMaterial>(&material)) {
        unlit->blending = blending;
        return material;
    }
    // The message lists custom materials because QFMaterialHelperMetal::setOpacity takes them
    // before calling this. One passed here directly still ends the program.
    fatalError("Trying to set opacity on a material that isn't PhysicallyBased, Custom or Unlit");
}

// Unlit materials end the program here, although replaceBaseColorTexture accepts them, so a caller
// must know the kind before tinting.
host::Material setTint(host::Material material, const host::Color& tint) {
    if (auto* pbr = std::get_if<host::PhysicallyBasedMaterial>(&material)) {
        pbr->baseColor.tint = tint;
        return material;
    }
    fatalError("Haven't implemented support for setting tint on material of type " + typeName(material));
}

host::Material setTintAndTexture(host::Material material, const host::Color& tint,
                                 const std::shared_ptr<host::TextureResource>& texture) {
    if (auto* pbr = std::get_if<host::PhysicallyBasedMaterial>(&material)) {
        // Unlike setTint, this overwrites the texture as well, so the result does not depend on
        // the former base colour.
        pbr->baseColor = host::BaseColorParameter{tint, host::MaterialTexture{texture}};
        return material;
    }
    fatalError("Haven't implemented support for setting tint and texture on material of type " +
               typeName(material));
}

} // namespace platform::QFMaterialHelperShared
