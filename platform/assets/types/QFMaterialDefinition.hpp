#pragma once

#include "platform/assets/types/QFFileAssets.hpp"
#include "platform/assets/types/QFShaderAsset.hpp"

#include <optional>
#include <string>
#include <unordered_map>
#include <variant>

namespace platform {

// The texture slots a material description can fill, in declaration order.
enum class QFMaterialTextureChannel {
    baseColor,
    emissive,
    metallic,
    roughness,
    normal,
    occlusion,
    opacity,
    clearcoat,
    clearcoatRoughness,
    sheen,
    custom,
};

// What kind of material a description asks for; `custom` names its shader effect.
struct QFMaterialType {
    struct custom {
        QFShaderAsset shader;
    };
    struct unlit {};
    struct simple {};
    struct physicallyBased {};
    struct occlusion {};
    std::variant<custom, unlit, simple, physicallyBased, occlusion> value;
};

// A material as a catalogue describes it: kind, at most one texture per channel, and the
// name of the entity in the mesh file that carries it (absent for most materials).
struct QFMaterialDefinition {
    std::optional<std::string> entityName;
    QFMaterialType type;
    std::unordered_map<QFMaterialTextureChannel, QFTextureAsset> textures;
};

// A named material description; two assets with one name are the same asset.
struct QFMaterialAsset {
    std::string name;
    QFMaterialDefinition materialDefinition;
    bool operator==(const QFMaterialAsset& other) const { return name == other.name; }

    // The engine layer's own materials, named "Custom.": built from catalogue textures on first
    // use, the same value from then on. They are the engine layer's: platform_assets defines
    // them (platform/assets/QFPlatformCustomAssets.cpp) and only its users may call them.
    static const QFMaterialAsset& emptyRhombusShader();
    static const QFMaterialAsset& uiFeedbackCancelMaterial0();
    static const QFMaterialAsset& uiFeedbackWarningMaterial0();
    static const QFMaterialAsset& uiFeedbackCancelHighlightMaterial0();
    static const QFMaterialAsset& uiFeedbackNormalHighlightMaterial0();
    static const QFMaterialAsset& virtualEnvironmentLibraryDissolve();
    static const QFMaterialAsset& virtualTableDissolve();
    static const QFMaterialAsset& debugResolution();
};

} // namespace platform

template <> struct std::hash<platform::QFMaterialAsset> {
    std::size_t operator()(const platform::QFMaterialAsset& a) const noexcept {
        return std::hash<std::string>{}(a.name);
    }
};
