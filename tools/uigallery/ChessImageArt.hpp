#pragma once

#include <filesystem>

namespace tools::uigallery {

// Draws chess's 2D pictures (icon, game box, three menu covers, the four skins' previews and the
// four promotion pictures) as "<name>@2x.png" under `bundle`. False when a picture has no art or
// a file cannot be written.
bool drawChessImages(const std::filesystem::path& bundle);

} // namespace tools::uigallery
