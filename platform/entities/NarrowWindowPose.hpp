#pragma once

#include "host/scene/Transform.hpp"

namespace platform {

// Set on an entity that stands elsewhere, and larger, in a narrow window: there the table fills
// the window's width and is framed too small for the entity to read at its own place. The view
// puts the entity at `narrow` while its window is less than `narrowBelowAspect` times as wide
// as it is tall, and at `wide` otherwise (both in the space of the entity's parent).
struct NarrowWindowPose {
    host::Transform wide;
    host::Transform narrow;
    float narrowBelowAspect = 1.0f;
};

} // namespace platform
