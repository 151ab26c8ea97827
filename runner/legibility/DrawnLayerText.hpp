#pragma once

#include "host/graphics/Geometry.hpp"
#include "host/graphics/ImageSurface.hpp"
#include "host/graphics/Rgba.hpp"
#include "runner/legibility/DrawnText.hpp"

#include <functional>
#include <optional>

namespace runner::legibility {

// Tells a pixel of a text's own ink (its colour family) from everything else around it.
using InkTest = std::function<bool(const host::Rgba&)>;

// How a text of the 2D interface reads in the window's interface layer (one pixel a point),
// seen over `backdrop` where the layer lets it through. Within `region`, the strokes are the
// pixels `isInk` takes for ink; the ground is every other pixel of the region within four of a
// stroke and not next to one. The height is that of the tallest line: rows holding ink, with no
// empty row between them, from top to bottom. Nothing when the region holds no stroke.
std::optional<DrawnText> measureDrawnLayerText(const host::ImageSurface& layer, const host::Rect& region,
                                               const InkTest& isInk,
                                               const host::Rgba& backdrop = host::Rgba::black());

// Ink lighter than `luminance` (0 to 1, relative): light lettering on a darker ground.
InkTest lightInk(double luminance = 0.6);
// Ink darker than `luminance`: dark lettering on a lighter ground.
InkTest darkInk(double luminance = 0.1);

} // namespace runner::legibility
