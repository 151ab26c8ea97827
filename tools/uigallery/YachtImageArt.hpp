#pragma once

#include <filesystem>

namespace tools::uigallery {

// Writes yacht's icon, box, covers and dice-look previews into its bundle
// (resources/Yacht_Yacht.bundle).
bool drawYachtImages(const std::filesystem::path& bundle);

} // namespace tools::uigallery
