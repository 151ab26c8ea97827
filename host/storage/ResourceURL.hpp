#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace host {

// Asset catalogues name their files by URL with the phone's file kinds ("usdc", "m4a", "png").
// No such files exist here: the asset forge writes a stand-in beside each one, in the same folder
// with the same base name, and every loader opens the stand-in through this one mapping:
//
//   .usdc .usda .usdz .reality        -> .glb  (glTF binary)
//   .m4a .mp3 .caf .aif .aiff         -> .wav
//   anything else (.png .jpg .wav ...) -> the file as named
//
// Extensions compare without case. A URL is "file://" + absolute path, or a plain path; the text
// after "file://" is taken literally (no percent decoding). Nothing is read from the disk.
std::filesystem::path resourceFilePath(std::string_view url);

// The path a URL names, before any mapping (the "file://" prefix removed).
std::filesystem::path pathOfFileURL(std::string_view url);

// Environment resources (sky boxes) are named inside a bundle, not by URL: the environment
// "<name>" of a bundle is the equirectangular image "<bundle>/<name>.png", used both as the
// sky and as the source of image-based light.
std::filesystem::path environmentFilePath(const std::filesystem::path& bundleRoot, std::string_view name);

} // namespace host
