#pragma once

#include "platform/assets/types/QFMaterialDefinition.hpp"
#include "platform/entities/AnimateMaterialComponent.hpp"

#include "host/scene/Entity.hpp"

#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace platform {

// Material animations and direct material setters on an entity. "The model entity" is the
// first model entity at or below the entity; a setter without one ends the program.

// The entity's component, made (active, empty) when it has none.
std::shared_ptr<AnimateMaterialComponent> materialAnimationComponent(host::Entity& entity);

// Animates all four lanes of the custom value from their current values to `target`.
void animateMaterial(host::Entity& entity, float duration, const glm::vec4& target);
// Animates one lane (0...3) of the custom value; a lane outside that range ends the program.
void setMaterialParameter(host::Entity& entity, std::int64_t channel, float duration, float target,
                          std::function<void(host::Entity&)> completion = {});
void animateEmissive(host::Entity& entity, float duration, float target,
                     std::function<void(host::Entity&)> completion = {});
// Drops the lane's animation without calling its completion; the value written stays.
void stopMaterialParameter(host::Entity& entity, std::int64_t channel);
void configureMaterialAnimation(
    host::Entity& entity, const QFMaterialDefinition& definition,
    const std::vector<std::pair<QFMaterialTextureChannel, std::shared_ptr<host::TextureResource>>>& textures);
// Remembers, per model entity of the subtree, a direct child whose name holds "materialparam".
void bindParamDrivingBones(host::Entity& entity);

void setEmissiveColor(host::Entity& entity, const host::Color& color);
void setOpacity(host::Entity& entity, const std::optional<host::MaterialTexture>& texture, float opacity);
void setTint(host::Entity& entity, const host::Color& tint);
void setTintAndTexture(host::Entity& entity, const host::Color& tint,
                       const std::shared_ptr<host::TextureResource>& texture);
// Stores the materials back unchanged, so that the scene takes them up again.
void reapplyMaterials(host::Entity& entity);

} // namespace platform
