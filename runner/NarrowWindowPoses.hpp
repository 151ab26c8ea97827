#pragma once

#include "host/scene/Scene.hpp"

namespace runner {

// Puts every entity of the scene with a `platform::NarrowWindowPose` at the pose the shape of a
// view of this size asks for; an entity already there is left alone, and an empty view (one
// not laid out yet) moves nothing.
void keepNarrowWindowPoses(const host::Scene& scene, host::Vec2 viewSize);

} // namespace runner
