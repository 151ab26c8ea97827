#pragma once

#include "host/graphics/ImageSurface.hpp"

typedef struct _cairo_surface cairo_surface_t;

namespace host {

// A Gaussian blur of `radius` pixels (the standard deviation is radius / 2, the look of the
// platform's blur radius), done in place as three box blurs per axis. Works on ARGB32 and A8
// rasters; premultiplied colour blurs correctly without fringes.
void gaussianBlur(ImageSurface& image, double radius);
void gaussianBlur(cairo_surface_t* imageSurface, double radius);

} // namespace host
