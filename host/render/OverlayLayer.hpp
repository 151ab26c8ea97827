#pragma once

#include "host/render/PixelRect.hpp"

#include <cstdint>
#include <vector>

namespace host {

// The 2D layer drawn over the 3D frame: premultiplied BGRA8 pixels in Cairo's ARGB32 memory
// layout (on a little-endian machine), rows top to bottom, `stride` bytes apart. The renderer
// keeps its own copy on the GPU and uploads only `dirtyRects`; a layer whose size changed is
// uploaded whole. An idle frame passes no dirty rectangles and costs no upload.
struct OverlayLayer {
    int width = 0;
    int height = 0;
    int stride = 0;
    const std::uint8_t* pixels = nullptr; // must stay valid during compositeOverlay
    std::vector<PixelRect> dirtyRects;
};

} // namespace host
