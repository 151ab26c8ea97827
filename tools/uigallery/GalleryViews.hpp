#pragma once

#include "host/ui/UI.hpp"

#include <string>
#include <vector>

namespace tools::uigallery {

// A warm menu look to show the framework with: not the game's own theme (that lives in
// uicomponents), just enough to judge layout, text, shadows and states by eye.
host::ui::ButtonStyle capsuleButtonStyle(bool primary);

// One entry of the gallery: a name for its PNG and a view with the size it is drawn at.
struct GalleryPage {
    std::string name;
    host::ui::View view;
    host::Size size;
};

std::vector<GalleryPage> galleryPages();

// A menu screen of about forty views at 1280 x 800 (also what the benchmarks measure).
host::ui::View sampleMenu(int highlighted = -1);

} // namespace tools::uigallery
