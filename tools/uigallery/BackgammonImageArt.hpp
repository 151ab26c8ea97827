#pragma once

#include <filesystem>

namespace tools::uigallery {

// Draws backgammon's 2D pictures (its icon, game box and three menu covers) as "<name>@2x.png"
// under `bundle`. False when a picture has no art or a file cannot be written.
bool drawBackgammonImages(const std::filesystem::path& bundle);

} // namespace tools::uigallery
