#include "host/render/MaterialVariant.hpp"

#include "host/render/MaterialPrograms.hpp"

namespace host {

std::string MaterialVariant::glslConstants() const {
    const auto flag = [](const char* name, bool value) {
        return std::string("const bool ") + name + (value ? " = true;\n" : " = false;\n");
    };
    return "const int materialTextureMask = " + std::to_string(textures) + ";\n" +
           flag("materialHasNormalTexture", (textures & (1u << unitNormal)) != 0) + flag("materialUnlit", unlit) +
           flag("materialDepthOnly", depthOnly) + flag("materialTransparent", transparent) +
           flag("materialUsesOpacityThreshold", opacityThreshold) + flag("materialUsesClearcoat", clearcoat) +
           flag("materialUsesSheen", sheen);
}

} // namespace host
