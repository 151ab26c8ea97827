#pragma once

#include <filesystem>

namespace tools::uigallery {

// Writes the card layer's deck previews into its bundle (resources/Cards_Cards.bundle).
bool drawCardImages(const std::filesystem::path& bundle);
// Writes hearts' icon, box and covers into its bundle (resources/Hearts_Hearts.bundle).
bool drawHeartsImages(const std::filesystem::path& bundle);
// Writes Klondike's icon, box and covers into its bundle (resources/Klondike_Klondike.bundle).
bool drawKlondikeImages(const std::filesystem::path& bundle);

} // namespace tools::uigallery
