#pragma once

#include <filesystem>

namespace tools::uigallery {

// Draws the sea battle's icon, game box and menu covers into its bundle folder.
bool drawSeaBattleImages(const std::filesystem::path& bundle);

} // namespace tools::uigallery
