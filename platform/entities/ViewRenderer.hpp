#pragma once

#include "host/scene/TextureResource.hpp"

#include <optional>

namespace platform {

// What a 2D view offers the renderer: drawing itself, ignoring safe areas, into an RGBA bitmap
// of the given pixel size at the given scale (pixels per point). Nothing when it cannot.
class RenderableView {
public:
    virtual ~RenderableView() = default;
    virtual std::optional<host::RgbaBitmap> draw(int pixelWidth, int pixelHeight, double scale) const = 0;
};

// Turns a 2D view into an image for use as a texture in the 3D scene.
namespace ViewRenderer {

inline constexpr double renderScale = 3.0;

// The view framed at exactly width x height points, rendered at three pixels per point. A size
// or a drawing that gives no image ends the program.
host::RgbaBitmap render(const RenderableView& view, double width, double height);

} // namespace ViewRenderer

} // namespace platform
