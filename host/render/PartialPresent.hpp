#pragma once

#include "host/render/PixelRect.hpp"

#include <vector>

namespace host {

// Shows parts of the current window's back buffer without swapping, where the driver offers it
// (GLX_MESA_copy_sub_buffer: Mesa's drivers under X11). The back buffer then keeps every frame
// drawn into it, so a frame that changed a few pixels copies only those to the screen; a swap
// hands the whole window to the display server (on a software rasteriser, the whole picture
// through the processor, every frame).
bool canPresentParts();
// Copies `rects` (pixels, rows downwards, of a drawable `heightPx` high) to the screen.
void presentParts(const std::vector<PixelRect>& rects, int heightPx);

} // namespace host
