#pragma once

// For the tests that start the real program: where PLAYDEN_PICTURES names a folder, the picture
// the program took is kept there under a name of the test's, for a person to look at.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace app::testing {

inline void keepPicture(const std::filesystem::path& picture, const std::string& name) {
    const char* folder = std::getenv("PLAYDEN_PICTURES");
    if (folder == nullptr || !std::filesystem::exists(picture))
        return;
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(picture, std::filesystem::path(folder) / name,
                               std::filesystem::copy_options::overwrite_existing);
}

} // namespace app::testing
