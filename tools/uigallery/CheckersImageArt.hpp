#pragma once

#include <filesystem>

namespace tools::uigallery {

// Draws checkers' pictures (icon, game box, three menu covers and the three theme pictures) as
// "<name>@2x.png" under `bundle` (resources/Checkers_Checkers.bundle). False when a file cannot
// be written.
bool drawCheckersImages(const std::filesystem::path& bundle);

} // namespace tools::uigallery
