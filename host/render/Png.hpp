#pragma once

#include "host/scene/TextureResource.hpp"

#include <string>

namespace host {

// Writes an RGBA8 bitmap as a PNG file; false and a message when the bitmap is invalid or the
// file cannot be written.
bool writePng(const RgbaBitmap& bitmap, const std::string& path, std::string* error = nullptr);

} // namespace host
