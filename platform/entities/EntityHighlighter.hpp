#pragma once

#include "host/scene/Entity.hpp"

namespace platform {

enum class EntityHighlightType { none, hover, selected, threat };

// Marks a piece: animates its materials' custom value to the type's preset over 0.2 s and, when
// the scaling entity has a ScalerComponent, sends it big or small.
class EntityHighlighter {
public:
    void highlight(host::Entity& scalerEntity, host::Entity& materialEntity, EntityHighlightType type);
};

} // namespace platform
