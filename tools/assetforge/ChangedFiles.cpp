/*
 * Compares new bytes with a file's present content and writes only when they differ.
 */
#include "tools/assetforge/ChangedFiles.hpp"

#include "tools/assetforge/AssetList.hpp"

#include <fstream>
#include <iterator>
#include <string>

namespace tools::assetforge {

namespace {

bool holds(const std::filesystem::path& file, std::string_view bytes) {
    std::ifstream in(file, std::ios::binary);
    // A file that is missing or cannot be opened counts as different, so the caller goes on to
    // write it.
    if (!in)
        return false;
    const std::string existing((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return existing == bytes;
}

} // namespace

bool writeIfChanged(const std::filesystem::path& file, std::string_view bytes) {
    if (holds(file, bytes))
        return false;
    // A bare file name has an empty parent path, which is no folder to create.
    if (file.has_parent_path())
        std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out)
        throw AssetListError("cannot write " + file.string());
    return true;
}

} // namespace tools::assetforge
