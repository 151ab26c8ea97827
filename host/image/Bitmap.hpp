#pragma once

#include <cstdint>
#include <vector>

namespace host {

// An 8-bit-per-channel raster, rows top to bottom without padding.
// Channels: 1 grey, 3 RGB, 4 RGBA.
struct Bitmap {
    int width = 0;
    int height = 0;
    int channels = 3;
    std::vector<std::uint8_t> pixels;

    bool isValid() const {
        return width > 0 && height > 0 && (channels == 1 || channels == 3 || channels == 4) &&
               pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                                    static_cast<std::size_t>(channels);
    }
    friend bool operator==(const Bitmap&, const Bitmap&) = default;
};

} // namespace host
