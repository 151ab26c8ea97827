#pragma once

#include "host/scene/BoundingBox.hpp"

#include <optional>

namespace host {

// The rectangle around a box's eight corners seen through `clip` (projection × view × model),
// in normalised device coordinates: -1 to 1 across the view, y upwards. None when a corner lies
// behind the camera, where the box may reach anywhere on the screen.
struct NdcBounds {
    Vec2 low;
    Vec2 high;
};
std::optional<NdcBounds> ndcBounds(const BoundingBox& box, const Mat4& clip);

} // namespace host
