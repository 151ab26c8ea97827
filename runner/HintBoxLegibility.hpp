#pragma once

#include "host/scene/Entity.hpp"
#include "host/scene/Scene.hpp"

namespace runner {

// The least height, in view points, of a hint box's header text: the table's smallest text.
inline constexpr float minimumHintHeaderPoints = 11.0f;
// A hint box grows at most this much beyond its own size to stay legible.
inline constexpr float largestHintBoxGrowth = 3.0f;

// How high, in view points, a hint box's header text shows at its full size, lying at the box's
// place on the table as the camera sees it; 0 when the box lies behind the camera.
float hintHeaderPoints(const host::Entity& hintBox, const host::Entity& camera, host::Vec2 viewSize);

// Lets every hint box of the scene grow (never shrink) as far as its header text needs to be
// `minimumHintHeaderPoints` high, or what the box asks by its `platform::HintBoxLeastHeaderPoints`,
// in a view of this size: a narrow window frames the table smaller, and the header would shrink
// with it. A box that is shown takes its size at once, one that is
// growing in grows to it.
void keepHintBoxesLegible(const host::Scene& scene, const host::Entity& camera, host::Vec2 viewSize);

} // namespace runner
