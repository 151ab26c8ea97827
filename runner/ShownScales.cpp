/*
 * Measures how large a metre appears in a view by projecting two points just above and below an
 * entity's place, and keeps that figure in the scene's `ShownPointsPerMetre` components.
 * `keepShownScales` calls `shownPointsPerMetre` for each carrier and writes only noticeable
 * changes.
 */
#include "runner/ShownScales.hpp"

#include "host/scene/PerspectiveCamera.hpp"
#include "platform/entities/ShownScale.hpp"

#include <cmath>

namespace runner {

float shownPointsPerMetre(const host::Entity& entity, const host::Entity& camera, host::Vec2 viewSize) {
    // A centimetre about the entity's place: short enough that perspective bends it too little
    // to matter.
    constexpr float span = 0.01f;
    const host::Vec3 centre = entity.convertPositionTo({0, 0, 0}, nullptr);
    host::Vec3 up = entity.convertDirectionTo({0, 1, 0}, nullptr);
    // An axis without length has no direction to normalise.
    if (glm::length(up) <= 0)
        return 0;
    up = glm::normalize(up) * (span / 2);
    const auto top = host::PerspectiveCamera::project(camera, centre + up, viewSize);
    const auto bottom = host::PerspectiveCamera::project(camera, centre - up, viewSize);
    if (!top || !bottom)
        return 0;
    // Ends 5 view points apart give 5 / 0.01 = 500 points per metre.
    return glm::length(*top - *bottom) / span;
}

void keepShownScales(const host::Scene& scene, const host::Entity& camera, host::Vec2 viewSize) {
    if (viewSize.x <= 0 || viewSize.y <= 0)
        return;
    for (const auto& entity : scene.entitiesWith<platform::ShownPointsPerMetre>()) {
        const float points = shownPointsPerMetre(*entity, camera, viewSize);
        auto* shown = entity->get<platform::ShownPointsPerMetre>();
        // At 500 points, changes up to 0.5 are ignored; below 1, up to 0.001.
        if (std::abs(shown->points - points) > 1e-3f * std::max(1.0f, points))
            shown->points = points;
    }
}

} // namespace runner
