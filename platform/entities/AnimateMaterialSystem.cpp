/*
 * Moves an entity's material animations forward by one frame: step advances each unfinished entry
 * in the component's map, writes the interpolated value into the materials and runs completion
 * callbacks last. Finished entries stay in the map with t = 1 and are skipped from then on, which
 * is also how isMoving tells whether there is still work. Shader channels share one four-lane
 * vector, so their values are gathered during the loop and written together after it.
 */
#include "platform/entities/AnimateMaterialSystem.hpp"

#include "platform/entities/AnimateMaterialComponent.hpp"
#include "platform/entities/EntityComponents.hpp"
#include "platform/entities/MaterialAnimation.hpp"
#include "platform/entities/ShaderParameters.hpp"
#include "platform/foundation/FatalError.hpp"

#include <map>

namespace platform {

namespace {

using ComponentPtr = std::shared_ptr<AnimateMaterialComponent>;

// Progress after dt. A duration that is not positive (zero included) ends the animation at
// once rather than dividing by it.
float advance(const animatedMatParamSettings& s, double dt) {
    // The negated comparison also catches a NaN duration, which `duration <= 0` would let through.
    if (!(s.duration > 0.0f))
        return 1.0f;
    // The result may pass 1 and step clamps it. With duration 2, t 0.5 and dt 0.1 it is 0.55.
    return static_cast<float>(dt) / s.duration + s.t;
}

host::Color mix(const host::Color& a, const host::Color& b, float t) {
    auto lerp = [t](float x, float y) {
        return static_cast<float>(static_cast<double>(x) +
                                  (static_cast<double>(y) - x) * static_cast<double>(t));
    };
    return host::Color{lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

} // namespace

// A non-empty map is not enough to count as moving, because ended animations remain in it.
bool AnimateMaterialSystem::isMoving(const ComponentPtr& component) {
    if (!component || !component->isActive)
        return false;
    for (const auto& [key, settings] : component->animations) {
        if (settings.t < 1.0f)
            return true;
    }
    return false;
}

void AnimateMaterialSystem::step(host::Entity& entity, double dt) {
    ComponentPtr component = requiredComponent<ComponentPtr>(entity);
    if (!component || !component->isActive)
        return;

    glm::vec4 vec(0.0f);
    bool usesVector = false;
    for (std::int64_t channel = 0; channel < 4; ++channel) {
        if (component->animations.contains(animatedMatParamType::customShaderChannel(channel))) {
            // Starting from the entity's current vector keeps the lanes that have no running
            // animation at their present values.
            vec = getShaderVector(entity);
            usesVector = true;
            break;
        }
    }

    std::map<animatedMatParamType, std::function<void(host::Entity&)>> pending;
    bool changed = false;
    for (auto& [key, settings] : component->animations) {
        if (!(settings.t < 1.0f))
            continue;
        const float newT = advance(settings, dt);
        float t = newT;
        if (newT >= 1.0f) {
            t = 1.0f;
            if (settings.actionWhenFinnished)
                pending[key] = std::move(settings.actionWhenFinnished);
            else
                pending.erase(key);
            // A moved-from std::function has an unspecified state, so it is emptied explicitly to
            // keep the callback from being seen again.
            settings.actionWhenFinnished = nullptr;
        }
        settings.t = t;
        // Uses the clamped t, so a long frame can't overshoot the end value. From 0.2 to 1.0 at t
        // = 0.25 this gives 0.4.
        const float v = settings.startValue + t * (settings.endValue - settings.startValue);
        switch (key.kind) {
        case animatedMatParamType::Case::customShaderChannel:
            if (key.channel < 0 || key.channel > 3)
                fatalError("custom shader channel out of range");
            // Only the local vector changes here; the materials receive it once all channels have
            // been advanced.
            vec[static_cast<int>(key.channel)] = v;
            break;
        case animatedMatParamType::Case::emissive:
            setEmissiveIntensity(entity, v);
            break;
        case animatedMatParamType::Case::opacity: {
            std::optional<host::MaterialTexture> texture;
            if (auto it = component->textures.find(QFMaterialTextureChannel::opacity);
                it != component->textures.end())
                texture = it->second;
            setOpacity(entity, texture, v);
            break;
        }
        case animatedMatParamType::Case::tint:
            setTint(entity, mix(settings.startColor, settings.endColor, t));
            break;
        }
        changed = true;
    }
    if (changed) {
        if (usesVector)
            setShaderValueRecursively(entity, vec);
        // The settings were changed in place through the shared pointer, so this stores the same
        // object again, and only on frames that advanced something.
        entity.set<ComponentPtr>(component);
    }
    // After the frame's values are written; a completion may start new animations.
    for (auto& [key, completion] : pending)
        completion(entity);
}

} // namespace platform
