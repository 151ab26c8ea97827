/*
 * Writes the GLSL text that defines the material shader's feature names in two interchangeable
 * forms: constants fixed for one variant, or uniforms for the general program. Both forms must
 * define the same names with the same types, so a feature added to one belongs in the other too.
 */
#include "host/render/MaterialVariant.hpp"

#include "host/render/MaterialPrograms.hpp"

namespace host {

std::string MaterialVariant::glslConstants() const {
    const auto flag = [](const char* name, bool value) {
        return std::string("const bool ") + name + (value ? " = true;\n" : " = false;\n");
    };
    // With base colour (bit 0) and normal (bit 4) bound, the mask is 17, and 17 & 16 turns
    // materialHasNormalTexture on.
    return "const int materialTextureMask = " + std::to_string(textures) + ";\n" +
           flag("materialHasNormalTexture", (textures & (1u << unitNormal)) != 0) +
           flag("materialUnlit", unlit) + flag("materialDepthOnly", depthOnly) +
           flag("materialTransparent", transparent) + flag("materialUsesOpacityThreshold", opacityThreshold) +
           flag("materialUsesClearcoat", clearcoat) + flag("materialUsesSheen", sheen);
}

// The macros let shader code read the uniforms under the constants' names. The last three features
// have no uniform: they are fixed to true, so their code stays in for every material.
std::string MaterialVariant::glslUniforms() {
    return "uniform int uTextureMask;\n#define materialTextureMask uTextureMask\n"
           "uniform bool uHasNormalTexture;\n#define materialHasNormalTexture uHasNormalTexture\n"
           "uniform bool uUnlit;\n#define materialUnlit uUnlit\n"
           "uniform bool uDepthOnly;\n#define materialDepthOnly uDepthOnly\n"
           "uniform bool uTransparent;\n#define materialTransparent uTransparent\n"
           "const bool materialUsesOpacityThreshold = true;\n"
           "const bool materialUsesClearcoat = true;\n"
           "const bool materialUsesSheen = true;\n";
}

} // namespace host
