/*
 * Works on the text of paths alone, never touching the disk. resourceFilePath strips the scheme
 * through pathOfFileURL, then looks the extension up in two tables and swaps it on a match;
 * environmentFilePath stands apart and only joins a bundle folder and a name.
 */
#include "host/storage/ResourceURL.hpp"

#include <algorithm>
#include <array>
#include <cctype>

namespace host {
namespace {

std::string lowercase(std::string text) {
    // The unsigned char parameter is needed: std::tolower is undefined for the negative values a
    // plain char can hold.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

} // namespace

std::filesystem::path pathOfFileURL(std::string_view url) {
    constexpr std::string_view scheme = "file://";
    if (url.starts_with(scheme))
        url.remove_prefix(scheme.size());
    return std::filesystem::path(std::string(url));
}

std::filesystem::path resourceFilePath(std::string_view url) {
    auto path = pathOfFileURL(url);
    const auto extension = lowercase(path.extension().string());
    static constexpr std::array<std::string_view, 4> models = {".usdc", ".usda", ".usdz", ".reality"};
    static constexpr std::array<std::string_view, 5> sounds = {".m4a", ".mp3", ".caf", ".aif", ".aiff"};
    const auto in = [&extension](const auto& list) {
        return std::find(list.begin(), list.end(), extension) != list.end();
    };
    if (in(models))
        path.replace_extension(".glb");
    else if (in(sounds))
        path.replace_extension(".wav");
    return path;
}

std::filesystem::path environmentFilePath(const std::filesystem::path& bundleRoot, std::string_view name) {
    // Appended as text, so a dot in the name stays: "a.b" gives "a.b.png".
    return bundleRoot / (std::string(name) + ".png");
}

} // namespace host
