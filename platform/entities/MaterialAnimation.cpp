/*
 * Changes an entity's materials in two ways. Animations are recorded as entries in a shared
 * AnimateMaterialComponent, keyed by parameter, so starting one replaces the entry for the same
 * parameter and leaves the others running. Direct setters go through changeMaterials, which
 * rewrites the materials of the first model entity at once. The animation functions attach the
 * component to the entity they are given, not to the model entity found below it;
 * bindParamDrivingBones is the exception and attaches it to the model entities themselves.
 */
#include "platform/entities/MaterialAnimation.hpp"

#include "platform/entities/EntityComponents.hpp"
#include "platform/entities/EntityHelpers.hpp"
#include "platform/entities/QFMaterialHelperMetal.hpp"
#include "platform/entities/QFMaterialHelperShared.hpp"
#include "platform/entities/ShaderParameters.hpp"
#include "platform/foundation/FatalError.hpp"

#include "host/scene/ModelComponent.hpp"

#include <algorithm>
#include <cctype>

namespace platform {

namespace {

using ComponentPtr = std::shared_ptr<AnimateMaterialComponent>;

// Settings for a plain number running between the two values. Both colours are white, and no
// completion is set, so callers that want one add it to the result.
animatedMatParamSettings channelAnimation(float duration, float from, float to) {
    return animatedMatParamSettings{duration, 0.0f, from, to, host::Color::white(), host::Color::white(), {}};
}

void checkChannel(std::int64_t channel) {
    if (channel < 0 || channel > 3)
        fatalError("custom shader channel " + std::to_string(channel) + " is not 0...3");
}

// Every material of the model entity through `change`, stored back on the model entity.
template <class Change> void changeMaterials(host::Entity& entity, Change&& change) {
    auto model = firstModelEntity(entity);
    if (!model)
        fatalError("does not have model entity");
    // The component is copied, so the new materials reach the scene only through the set at the
    // end.
    host::ModelComponent component = requiredComponent<host::ModelComponent>(*model);
    // Each material is moved out and its slot refilled with the result, so the number and order of
    // materials stay the same.
    for (auto& material : component.materials)
        material = change(std::move(material));
    model->set(std::move(component));
}

} // namespace

void AnimateMaterialComponent::animateEmissive(float duration, float target) {
    // Without an entry the animation starts from 0. With one it starts where that one stands, so
    // the glow does not jump: from 2 to 6 at t = 0.25 gives 2 + 0.25 * 4 = 3.
    float start = 0.0f;
    if (auto it = animations.find(animatedMatParamType::emissive()); it != animations.end()) {
        const auto& current = it->second;
        start = current.startValue + current.t * (current.endValue - current.startValue);
    }
    // Replaces the whole entry, including a completion left by the earlier animation, which is not
    // called here.
    animations[animatedMatParamType::emissive()] = channelAnimation(duration, start, target);
}

ComponentPtr materialAnimationComponent(host::Entity& entity) {
    // A stored null pointer counts as no component and is replaced by a fresh one.
    if (auto* existing = entity.get<ComponentPtr>(); existing && *existing)
        return *existing;
    auto fresh = std::make_shared<AnimateMaterialComponent>();
    // The entity stores the shared pointer, so callers change the live component through the
    // returned one and need not store it back.
    entity.set<ComponentPtr>(fresh);
    return fresh;
}

void animateMaterial(host::Entity& entity, float duration, const glm::vec4& target) {
    // Read once before the loop, so all four lanes start from the same reading. Going from (0.6,
    // 0, 0, 0) to (1, 1, 1, 0), lane 0 runs from 0.6 to 1 and lane 3 from 0 to 0.
    const glm::vec4 current = getShaderVector(entity);
    for (int channel = 0; channel < 4; ++channel) {
        // All four entries are replaced, even where start and target are equal, so completions set
        // earlier through setMaterialParameter are dropped.
        materialAnimationComponent(entity)->animations[animatedMatParamType::customShaderChannel(channel)] =
            channelAnimation(duration, current[channel], target[channel]);
    }
}

void setMaterialParameter(host::Entity& entity, std::int64_t channel, float duration, float target,
                          std::function<void(host::Entity&)> completion) {
    // Checked first because the lane is narrowed to int and indexes the four-float vector below.
    checkChannel(channel);
    auto component = materialAnimationComponent(entity);
    const glm::vec4 current = getShaderVector(entity);
    auto settings = channelAnimation(duration, current[static_cast<int>(channel)], target);
    settings.actionWhenFinnished = std::move(completion);
    component->animations[animatedMatParamType::customShaderChannel(channel)] = std::move(settings);
}

void animateEmissive(host::Entity& entity, float duration, float target,
                     std::function<void(host::Entity&)> completion) {
    auto component = materialAnimationComponent(entity);
    component->animateEmissive(duration, target);
    // Must follow the call above, which overwrites the whole entry and would wipe a completion set
    // before it.
    component->animations[animatedMatParamType::emissive()].actionWhenFinnished = std::move(completion);
}

// Looks the component up directly rather than through materialAnimationComponent, so stopping a
// lane on an entity without one does not create it.
void stopMaterialParameter(host::Entity& entity, std::int64_t channel) {
    auto* component = entity.get<ComponentPtr>();
    if (!component || !*component)
        return;
    (*component)->animations.erase(animatedMatParamType::customShaderChannel(channel));
}

void configureMaterialAnimation(
    host::Entity& entity, const QFMaterialDefinition& definition,
    const std::vector<std::pair<QFMaterialTextureChannel, std::shared_ptr<host::TextureResource>>>&
        textures) {
    // Later calls replace the definition but merge the textures: a channel missing from the list
    // keeps its earlier texture, and of duplicate channels the last wins.
    auto component = materialAnimationComponent(entity);
    component->materialDefinition = definition;
    for (const auto& [channel, texture] : textures)
        component->textures[channel] = host::MaterialTexture{texture};
}

void bindParamDrivingBones(host::Entity& entity) {
    for (const auto& model : allModelEntities(entity)) {
        for (const auto& c : model->children()) {
            std::string lower = c->name();
            // Lower-cased in a copy, so "MaterialParam_1" matches too. The unsigned char parameter
            // matters because std::tolower is undefined for negative values, which plain char can
            // hold.
            std::transform(lower.begin(), lower.end(), lower.begin(),
                           [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
            // The component is created only for a model entity with a matching child. With several
            // matches the last child in order stays bound.
            if (lower.find("materialparam") != std::string::npos)
                materialAnimationComponent(*model)->paramDrivingBone = c;
        }
    }
}

void setEmissiveColor(host::Entity& entity, const host::Color& color) {
    changeMaterials(entity, [&](host::Material m) {
        return QFMaterialHelperMetal::setEmissiveColor(std::move(m), color);
    });
}

// Opacity is applied on every platform version we run on.
void setOpacity(host::Entity& entity, const std::optional<host::MaterialTexture>& texture, float opacity) {
    changeMaterials(entity, [&](host::Material m) {
        return QFMaterialHelperMetal::setOpacity(std::move(m), texture, opacity);
    });
}

void setTint(host::Entity& entity, const host::Color& tint) {
    changeMaterials(entity, [&](host::Material m) {
        // Custom materials are tinted here because the shared helper ends the program for them.
        // Only the tint is written, so the base colour texture stays.
        if (auto* custom = std::get_if<host::CustomMaterial>(&m)) {
            custom->baseColor.tint = tint;
            return m;
        }
        return QFMaterialHelperShared::setTint(std::move(m), tint);
    });
}

void setTintAndTexture(host::Entity& entity, const host::Color& tint,
                       const std::shared_ptr<host::TextureResource>& texture) {
    changeMaterials(entity, [&](host::Material m) {
        if (auto* custom = std::get_if<host::CustomMaterial>(&m)) {
            // Replaces tint and texture together, so nothing of the former base colour remains.
            custom->baseColor = host::BaseColorParameter{tint, host::MaterialTexture{texture}};
            return m;
        }
        return QFMaterialHelperShared::setTintAndTexture(std::move(m), tint, texture);
    });
}

void reapplyMaterials(host::Entity& entity) {
    // The identity change is enough, since changeMaterials stores the component back whatever the
    // change did.
    changeMaterials(entity, [](host::Material m) { return m; });
}

} // namespace platform
