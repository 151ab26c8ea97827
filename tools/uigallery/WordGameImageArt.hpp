#pragma once

#include <filesystem>

namespace tools::uigallery {

// Writes the word game's icon, box, hint button and two covers into its bundle
// (resources/WordGame_WordGame.bundle).
bool drawWordGameImages(const std::filesystem::path& bundle);

} // namespace tools::uigallery
