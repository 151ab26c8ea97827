#pragma once

#include "host/scene/TextureResource.hpp"

namespace runner {

// The gradient images of the fake ambient-occlusion decals: black with an alpha that is opaque
// under an object's footprint and fades out to 1.7 times its size. The footprint is drawn at
// 4000 pixels per metre, and the side is capped at `maximumSide` (a large object would need
// tens of megabytes otherwise); the cap lowers the resolution, never the shape.
struct AmbientOcclusionTexture {
    static constexpr int maximumSide = 1024;
    static constexpr double pixelsPerMetre = 4000.0;

    // Opaque out to the radius (1 / 1.7 of the half side), then a linear fade to the edge.
    static host::RgbaBitmap circular(float radius);
    // The filled rounded rectangle, a fade outwards from each side (clipped to that side's
    // quarter of the image, starting at that side's own edge) and a radial fade from the
    // centre, composited.
    static host::RgbaBitmap roundedRectangle(float width, float height, float cornerRadius);
};

} // namespace runner
