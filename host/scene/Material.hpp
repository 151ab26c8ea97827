#pragma once

#include "host/scene/SceneMath.hpp"
#include "host/scene/TextureResource.hpp"

#include <memory>
#include <optional>
#include <string>
#include <variant>

namespace host {

// Linear RGBA, each component 0...1.
struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    static Color white() { return {1, 1, 1, 1}; }
    static Color black() { return {0, 0, 0, 1}; }
    bool operator==(const Color&) const = default;
};

// A texture as a material slot holds it; the resource is shared, never copied.
struct MaterialTexture {
    std::shared_ptr<TextureResource> resource;
    bool operator==(const MaterialTexture&) const = default;
};

struct BaseColorParameter {
    Color tint = Color::white();
    std::optional<MaterialTexture> texture;
    bool operator==(const BaseColorParameter&) const = default;
};

struct EmissiveColorParameter {
    Color color = Color::black();
    std::optional<MaterialTexture> texture;
    bool operator==(const EmissiveColorParameter&) const = default;
};

// A scalar with an optional texture that it scales (roughness, metallic, clearcoat...).
struct ScalarParameter {
    float scale = 0.0f;
    std::optional<MaterialTexture> texture;
    bool operator==(const ScalarParameter&) const = default;
};

struct TextureParameter {
    std::optional<MaterialTexture> texture;
    bool operator==(const TextureParameter&) const = default;
};

// Opaque, or transparent with an opacity that scales an optional opacity texture.
struct Blending {
    enum class Mode { opaque, transparent };
    Mode mode = Mode::opaque;
    float opacityScale = 1.0f;
    std::optional<MaterialTexture> opacityTexture;

    static Blending transparent(float opacity, std::optional<MaterialTexture> texture = std::nullopt) {
        return Blending{Mode::transparent, opacity, std::move(texture)};
    }
    bool operator==(const Blending&) const = default;
};

// The four-float value a custom shader reads, with an optional texture beside it.
struct CustomValueParameter {
    Vec4 value{0.0f};
    std::optional<MaterialTexture> texture;
    bool operator==(const CustomValueParameter&) const = default;
};

enum class LightingModel { lit, unlit, clearcoat };

struct PhysicallyBasedMaterial {
    BaseColorParameter baseColor;
    ScalarParameter metallic{0.0f, std::nullopt};
    ScalarParameter roughness{0.5f, std::nullopt};
    EmissiveColorParameter emissiveColor;
    float emissiveIntensity = 1.0f;
    TextureParameter normal;
    TextureParameter ambientOcclusion;
    ScalarParameter clearcoat{0.0f, std::nullopt};
    ScalarParameter clearcoatRoughness{0.0f, std::nullopt};
    // A soft velvet-like rim tint; none by default.
    std::optional<BaseColorParameter> sheen;
    // Scales the reflectance of non-metals (0.5 is the usual 4 % at normal incidence).
    ScalarParameter specular{0.5f, std::nullopt};
    Blending blending;
    // Above 0, fragments whose opacity falls below it are cut out instead of blended.
    float opacityThreshold = 0.0f;
    bool operator==(const PhysicallyBasedMaterial&) const = default;
};

struct UnlitMaterial {
    BaseColorParameter color;
    Blending blending;
    bool operator==(const UnlitMaterial&) const = default;
};

struct SimpleMaterial {
    Color color = Color::white();
    std::optional<MaterialTexture> texture; // multiplies the colour
    float roughness = 0.0f;
    bool isMetallic = false;
    bool operator==(const SimpleMaterial&) const = default;
};

// Hides what lies behind it and draws nothing itself.
struct OcclusionMaterial {
    bool operator==(const OcclusionMaterial&) const = default;
};

// A material drawn by a named shader program of the renderer; the names are data here.
struct CustomMaterial {
    std::string surfaceShader;    // empty: none
    std::string geometryModifier; // empty: none
    LightingModel lightingModel = LightingModel::lit;
    BaseColorParameter baseColor;
    EmissiveColorParameter emissiveColor;
    ScalarParameter roughness{0.5f, std::nullopt};
    ScalarParameter metallic{0.0f, std::nullopt};
    TextureParameter normal;
    TextureParameter ambientOcclusion;
    ScalarParameter clearcoat{0.0f, std::nullopt};
    ScalarParameter clearcoatRoughness{0.0f, std::nullopt};
    Blending blending;
    CustomValueParameter custom;
    bool operator==(const CustomMaterial&) const = default;
};

// Materials are values: copying one never changes another; textures inside are shared.
using Material =
    std::variant<PhysicallyBasedMaterial, UnlitMaterial, SimpleMaterial, OcclusionMaterial, CustomMaterial>;

// The unqualified type name of the material's kind, as messages name it.
const char* materialTypeName(const Material& material);

} // namespace host
