/*
 * Switches entities that carry two stored poses between them by the view's proportions.
 */
#include "runner/NarrowWindowPoses.hpp"

#include "platform/entities/NarrowWindowPose.hpp"

namespace runner {

void keepNarrowWindowPoses(const host::Scene& scene, host::Vec2 viewSize) {
    if (viewSize.x <= 0 || viewSize.y <= 0)
        return;
    for (const auto& entity : scene.entitiesWith<platform::NarrowWindowPose>()) {
        const auto* poses = entity->get<platform::NarrowWindowPose>();
        // Multiplied out, so nothing is divided: with a limit of 1.0, a view of 800 by 1000 is
        // narrow and one of 1000 by 1000 is wide.
        const bool narrow = viewSize.x < poses->narrowBelowAspect * viewSize.y;
        const host::Transform& pose = narrow ? poses->narrow : poses->wide;
        if (!(entity->transform() == pose))
            entity->setTransform(pose);
    }
}

} // namespace runner
