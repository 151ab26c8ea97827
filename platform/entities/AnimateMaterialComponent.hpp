#pragma once

#include "platform/assets/types/QFMaterialDefinition.hpp"

#include "host/scene/Entity.hpp"
#include "host/scene/Material.hpp"

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>

namespace platform {

// Which material parameter an animation drives: the key of a running animation.
struct animatedMatParamType {
    enum class Case { opacity, emissive, tint, customShaderChannel };
    Case kind = Case::opacity;
    std::int64_t channel = 0; // customShaderChannel only: lane 0...3 of the custom value

    static animatedMatParamType opacity() { return {Case::opacity, 0}; }
    static animatedMatParamType emissive() { return {Case::emissive, 0}; }
    static animatedMatParamType tint() { return {Case::tint, 0}; }
    static animatedMatParamType customShaderChannel(std::int64_t channel) {
        return {Case::customShaderChannel, channel};
    }
    auto operator<=>(const animatedMatParamType&) const = default;
};

// One running animation from a start to an end value (or colour) over `duration` seconds.
struct animatedMatParamSettings {
    float duration = 0.0f;
    float t = 0.0f; // progress 0...1; finished animations stay with t = 1
    float startValue = 0.0f;
    float endValue = 0.0f;
    host::Color startColor = host::Color::white();
    host::Color endColor = host::Color::white();
    // Called once, with the entity, when the animation reaches its end.
    std::function<void(host::Entity&)> actionWhenFinnished;
};

// The material animations of one entity, advanced by AnimateMaterialSystem. Stored on the
// entity as a std::shared_ptr (a reference-type component).
struct AnimateMaterialComponent {
    bool isActive = true; // false freezes every animation of the entity
    std::optional<QFMaterialDefinition> materialDefinition;
    std::unordered_map<QFMaterialTextureChannel, host::MaterialTexture> textures;
    std::map<animatedMatParamType, animatedMatParamSettings> animations;
    std::weak_ptr<host::Entity> paramDrivingBone;

    // Starts an emissive animation from the current emissive value (0 when there is none).
    void animateEmissive(float duration, float target);
};

// A marker component with no fields.
struct ManualGroundingShadowComponent {};

} // namespace platform
