#pragma once

#include "host/scene/TextureResource.hpp"

namespace tools {

// Procedural pictures for the demo table (sRGB RGBA8).
host::RgbaBitmap woodTexture(int size);
host::RgbaBitmap checkerboardTexture(int size, int squares);
// An equirectangular sky: deep blue above, a warm bright horizon, a soft sun, a dim floor.
host::RgbaBitmap skyTexture(int width, int height);
// A round soft shadow: black with alpha falling off from the centre.
host::RgbaBitmap contactShadowTexture(int size);
// Tangent-space normals of fine concentric grooves (turned wood).
host::RgbaBitmap grooveNormalTexture(int size);

} // namespace tools
