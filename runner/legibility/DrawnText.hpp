#pragma once

#include "host/graphics/Rgba.hpp"
#include "host/scene/EnvironmentResource.hpp"
#include "host/scene/Entity.hpp"
#include "host/scene/TextureResource.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace runner::legibility {

// The least a text on the table must measure where a player reads it: its ink this many pixels
// tall in the window, and a typical stroke standing out from the ground around it by this much.
inline constexpr float minimumTextPixels = 11.0f;
inline constexpr double minimumTypicalContrast = 4.5;

// How a text plane's letters read in a picture of the window.
struct DrawnText {
    // The letters' height on screen: the tallest line's, from its top row of ink to its bottom
    // one, measured across the line where it runs; on a slanted plane, whose near letters are
    // drawn taller than its far ones, that of the line's middle letters.
    float heightPixels = 0;
    // The median stroke pixel against the median of the ground close round the letters: what an
    // eye reads, where the pixel that stands out most says little about a lit or blurred stroke.
    double typicalContrast = 1;
    // The stroke pixel that stands out most from that ground.
    double strongestContrast = 1;
    int strokePixels = 0;
};

// Measures a label's text plane (an entity holding a textured plane, upright as 3D labels make
// them or lying flat on the table) in `image`, drawn from `camera` with one pixel a point. A
// stroke pixel is one the text's own ink covers at least half, found by mapping every texel of
// the plane's texture onto the picture; nothing when the plane has no texture or shows no stroke
// pixel.
std::optional<DrawnText> measureDrawnText(const host::RgbaBitmap& image, const host::Entity& camera,
                                          const host::Entity& textPlane);

// The colour of median luminance among `colours` (not empty): the typical stroke or ground.
host::Rgba medianByLuminance(std::vector<host::Rgba> colours);

// The light the running game puts on the table: the library's image-based light (the tests'
// renderer lights a scene with a neutral sky otherwise, which flatters lit text).
std::shared_ptr<host::EnvironmentResource> tableLighting();

} // namespace runner::legibility
