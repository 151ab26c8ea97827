#pragma once

#include "host/image/Bitmap.hpp"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace host {

// Bounds on JPEG bytes we did not make ourselves (a peer's player photo): a
// small file can declare an enormous raster, so the header is checked before
// any pixel memory is allocated.
struct JpegLimits {
    std::size_t maxBytes = 1024 * 1024;
    int maxWidth = 1024;
    int maxHeight = 1024;
};

// Encodes a valid bitmap (alpha is dropped) at `quality` from 0.0 to 1.0.
// Nothing for an invalid bitmap or an encoder failure.
std::optional<std::vector<std::uint8_t>> encodeJpeg(const Bitmap& bitmap, double quality);

// Decodes to an RGB bitmap. Nothing for bytes that are not a complete, valid JPEG,
// or that exceed the limits.
std::optional<Bitmap> decodeJpeg(std::span<const std::uint8_t> bytes, const JpegLimits& limits = {});

} // namespace host
