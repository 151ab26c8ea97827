#pragma once

#include "host/scene/Entity.hpp"
#include "host/scene/ModelEntity.hpp"

#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Searches and paths over an entity's subtree. Pre-order: the entity first, then each
// child's subtree in child order.

// The entity itself if it is a model entity, else the first one in its children's subtrees.
std::shared_ptr<host::ModelEntity> firstModelEntity(host::Entity& entity);
std::vector<std::shared_ptr<host::ModelEntity>> allModelEntities(host::Entity& entity);
// Entities of the subtree whose name contains the text (case-sensitive).
std::vector<std::shared_ptr<host::Entity>> entitiesWithNameContaining(host::Entity& entity,
                                                                      const std::string& text);

// Resolves "a/b/c" one level per component; "*" matches any name and, of several matching
// children, the last wins. A step that matches nothing ends the program naming the children.
std::shared_ptr<host::Entity> childAtPath(host::Entity& entity, const std::string& path);
// The same walk for a path that may be missing (a damaged or older asset): null where a step
// matches nothing.
std::shared_ptr<host::Entity> findChildAtPath(host::Entity& entity, const std::string& path);
std::shared_ptr<host::Entity> child(host::Entity& entity, const std::vector<std::string>& components,
                                    std::int64_t index);

host::Entity& rootEntity(host::Entity& entity);
// The nearest ancestor (not the entity itself) with that name.
host::Entity* ancestorNamed(const host::Entity& entity, const std::string& name);
bool isDescendant(const host::Entity& entity, const host::Entity& of);
bool isDescendant(const host::Entity& entity, host::Entity::ID ofID);

// The deepest level of the subtree's branches: see the definition file.
std::vector<std::shared_ptr<host::Entity>> bottomLevelEntities(host::Entity& entity);

// Sets the scale to (x factor, s, s) so that the unscaled size's x reaches `targetWidth`;
// returns the scaled size.
glm::vec3 scaleToWidth(host::Entity& entity, std::optional<float> targetWidth, const glm::vec3& size,
                       float scale);

// The custom shader value of every custom material of every model entity of the subtree.
void setShaderVectorRecursively(host::Entity& entity, const glm::vec4& value);

// One line per entity to standard output: tabs by depth, "◉ ", kind, name and scene.
void printHierarchy(const host::Entity& entity, std::int64_t depth = 0);

} // namespace platform
