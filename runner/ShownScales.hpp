#pragma once

#include "host/scene/Entity.hpp"
#include "host/scene/Scene.hpp"

namespace runner {

// How many view points one metre along the entity's own y axis spans at the entity's place, in a
// view of this size; 0 when the entity lies behind the camera.
float shownPointsPerMetre(const host::Entity& entity, const host::Entity& camera, host::Vec2 viewSize);

// Writes `platform::ShownPointsPerMetre` of every entity of the scene that carries it; an empty
// view (one not laid out yet) writes nothing.
void keepShownScales(const host::Scene& scene, const host::Entity& camera, host::Vec2 viewSize);

} // namespace runner
