#pragma once

#include "host/scene/Entity.hpp"

#include <glm/glm.hpp>

namespace platform {

// One lane of the four-float custom value of custom shader materials.
enum class ShaderLane { x, y, z, w };

// Setters on the entity's own model (a required ModelComponent). Each rebuilds the material
// list in place and order, changing only the materials of its kind, and stores it back.
void setShaderVector(host::Entity& entity, const glm::vec4& value);
void setShaderScalar(host::Entity& entity, ShaderLane lane, float value);
void setEmissiveIntensity(host::Entity& entity, float value);

// The custom value of the first custom material of the first model entity at or below the
// entity. Ends the program when there is no such model or material.
glm::vec4 getShaderVector(host::Entity& entity);
// Sets the custom value on the first model entity at or below the entity (never deeper ones).
// Ends the program when that model has no custom material.
void setShaderValueRecursively(host::Entity& entity, const glm::vec4& value);

} // namespace platform
