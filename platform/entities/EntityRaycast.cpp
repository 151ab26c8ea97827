/*
 * Casts a segment through the scene an entity belongs to and filters or ranks the hits. The
 * directional form computes an end point and the top-hit form sorts the result, and both go
 * through raycast, so its handling of a missing scene and of the entity's own hits holds for them
 * too.
 */
#include "platform/entities/EntityRaycast.hpp"

#include "platform/foundation/Logging.hpp"

#include <algorithm>

namespace platform {

std::vector<host::CollisionCastHit> raycast(const host::Entity& entity, const glm::vec3& from,
                                            const glm::vec3& to, host::CollisionGroup mask,
                                            const host::Entity* relativeTo, bool excludeSelf) {
    const host::Scene* scene = entity.scene();
    if (scene == nullptr) {
        logMessage("Unable to raycast in unknown scene!", LogCategory::spam);
        return {};
    }
    auto hits = scene->raycast(from, to, host::CollisionCastQueryType::all, mask, relativeTo);
    if (excludeSelf) {
        std::erase_if(hits, [&](const host::CollisionCastHit& hit) { return hit.entity.get() == &entity; });
    }
    return hits;
}

std::vector<host::CollisionCastHit> raycastInDirection(const host::Entity& entity, const glm::vec3& origin,
                                                       const glm::vec3& direction, float length,
                                                       host::CollisionGroup mask,
                                                       const host::Entity* relativeTo, bool excludeSelf) {
    // Only the heading of the direction counts, not its size: from (0, 3, 0) along (0, -2, 0) with
    // length 5 the end is (0, -2, 0). The direction must not be the zero vector, since normalizing
    // divides by its length.
    const glm::vec3 end = origin + glm::normalize(direction) * length;
    return raycast(entity, origin, end, mask, relativeTo, excludeSelf);
}

glm::vec3 topHitPosition(const host::Entity& entity, const glm::vec3& from, const glm::vec3& to,
                         host::CollisionGroup mask, const host::Entity* relativeTo, bool excludeSelf) {
    auto hits = raycast(entity, from, to, mask, relativeTo, excludeSelf);
    // Also reached outside a scene, where raycast returns no hits. At equal heights this gives the
    // starting point.
    if (hits.empty())
        return to.y < from.y ? to : from;
    // The stable sort keeps the scene's order among hits of equal height, so the nearest of them
    // is returned.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const host::CollisionCastHit& a, const host::CollisionCastHit& b) {
                         return a.position.y > b.position.y;
                     });
    return hits.front().position;
}

} // namespace platform
