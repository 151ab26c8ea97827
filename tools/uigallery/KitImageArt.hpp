#pragma once

#include <filesystem>

namespace tools::uigallery {

// Draws every picture of the interface kit's catalogue (round button faces, icons, logos, the
// win-screen badge layers) under `bundle`, as "<name>@2x.png" or, for the badge layers drawn at one
// pixel a point, "<name>.png". False when a file cannot be written.
bool drawKitImages(const std::filesystem::path& bundle);

// Draws the session runner's pictures (the artwork behind a loading table) under `bundle`.
bool drawRunnerImages(const std::filesystem::path& bundle);

} // namespace tools::uigallery
