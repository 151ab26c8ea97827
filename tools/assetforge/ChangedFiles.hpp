#pragma once

#include <filesystem>
#include <string_view>

namespace tools::assetforge {

// Writes `bytes` to `file` (making its folder) only when the file does not already hold them, so
// that a build step which made the same output again leaves it untouched and nothing that
// depends on it is rebuilt. Returns whether it wrote. Throws AssetListError when it cannot write.
bool writeIfChanged(const std::filesystem::path& file, std::string_view bytes);

} // namespace tools::assetforge
