#pragma once

#include <filesystem>

namespace tools::uigallery {

// Writes reversi's icon, box and covers into its bundle (resources/Reversi_Reversi.bundle).
bool drawReversiImages(const std::filesystem::path& bundle);

} // namespace tools::uigallery
