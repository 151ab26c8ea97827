#pragma once

#include "tools/uigallery/GalleryViews.hpp"

namespace tools::uigallery {

// The interface kit's controls and panels in their states, one page each, in the language the
// localizer answers in when they are drawn.
std::vector<GalleryPage> kitPages();

} // namespace tools::uigallery
