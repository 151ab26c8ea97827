#pragma once

#include "host/scene/Scene.hpp"

#include <glm/glm.hpp>

#include <vector>

namespace platform {

// All hits between the two points in the entity's scene, in the scene's order (nearest first).
// Points are in `relativeTo`'s space (null: world). Outside a scene: logged, no hits.
// `excludeSelf` drops hits on the entity itself, never on its relatives.
std::vector<host::CollisionCastHit> raycast(const host::Entity& entity, const glm::vec3& from,
                                            const glm::vec3& to, host::CollisionGroup mask,
                                            const host::Entity* relativeTo, bool excludeSelf);
std::vector<host::CollisionCastHit> raycastInDirection(const host::Entity& entity, const glm::vec3& origin,
                                                       const glm::vec3& direction, float length,
                                                       host::CollisionGroup mask,
                                                       const host::Entity* relativeTo, bool excludeSelf);
// The highest hit between the points, or the lower of the two points when nothing is hit.
glm::vec3 topHitPosition(const host::Entity& entity, const glm::vec3& from, const glm::vec3& to,
                         host::CollisionGroup mask, const host::Entity* relativeTo, bool excludeSelf);

} // namespace platform
