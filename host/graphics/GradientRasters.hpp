#pragma once

#include <cstddef>

namespace host {

// Told after each draw pass of the thread that draws (a view host's): the radial gradients
// rasterised for large fills are kept for the passes that fill with them again, and let go once
// three passes went by without them.
void noteGradientRastersDrawPass();
// The bytes of the rasters this thread keeps.
std::size_t gradientRasterBytesKept();

} // namespace host
