/*
 * Maps a highlight type to a target for the material's custom value and to a big flag for the
 * scaler, then hands both on and returns. The movement itself happens in later scene updates.
 */
#include "platform/entities/EntityHighlighter.hpp"

#include "platform/entities/MaterialAnimation.hpp"
#include "platform/entities/ScalerComponent.hpp"

namespace platform {

void EntityHighlighter::highlight(host::Entity& scalerEntity, host::Entity& materialEntity,
                                  EntityHighlightType type) {
    glm::vec4 target(0.0f);
    bool big = false;
    switch (type) {
    case EntityHighlightType::none:
        break;
    case EntityHighlightType::hover:
        big = true;
        break;
    case EntityHighlightType::selected:
        target = glm::vec4(1, 1, 1, 0);
        big = true;
        break;
    case EntityHighlightType::threat:
        target = glm::vec4(0.6f, 0, 0, 0);
        break;
    }
    animateMaterial(materialEntity, 0.2f, target);
    if (const ScalerComponent* scaler = scalerEntity.get<ScalerComponent>()) {
        // Only the flag changes in the copy, so t keeps its progress and a change of side midway
        // continues from the present size.
        ScalerComponent changed = *scaler;
        changed.big = big;
        scalerEntity.set(changed);
    }
}

} // namespace platform
