#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace host {

// How a texture's values are meant: colour (sRGB), normal vectors, or raw data.
enum class TextureSemantic { color, normal, raw, hdrColor, none };

// What a sample beyond an edge reads: the far edge (a tiling surface), or the nearest edge
// (a picture shown once, such as a label's text, whose right edge must not bleed into its left).
enum class TextureWrap { repeat, clampToEdge };

// An RGBA8 bitmap, rows top to bottom, 4 bytes per pixel.
struct RgbaBitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    bool isValid() const {
        return width > 0 && height > 0 &&
               pixels.size() == static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    }
    bool operator==(const RgbaBitmap&) const = default;
};

// A texture shared by every material that uses it. Its content can be replaced in
// place (a live texture), which every user then sees.
class TextureResource {
public:
    // Null when the bitmap's size and pixel count disagree.
    static std::shared_ptr<TextureResource> make(RgbaBitmap bitmap, TextureSemantic semantic = TextureSemantic::color,
                                                 TextureWrap wrap = TextureWrap::repeat);
    // Loads a PNG (or any format stb_image reads) as RGBA8; null and a message on failure.
    static std::shared_ptr<TextureResource> load(const std::string& path, TextureSemantic semantic,
                                                 std::string* error = nullptr);

    int width() const { return bitmap_.width; }
    int height() const { return bitmap_.height; }
    TextureSemantic semantic() const { return semantic_; }
    TextureWrap wrap() const { return wrap_; }
    const RgbaBitmap& bitmap() const { return bitmap_; }
    // Counts replacements, so that a renderer can tell when to upload again.
    std::uint64_t generation() const { return generation_; }

    // Replaces the content; false (and nothing changed) when the bitmap is invalid.
    bool replace(RgbaBitmap bitmap);

private:
    TextureResource(RgbaBitmap bitmap, TextureSemantic semantic, TextureWrap wrap)
        : bitmap_(std::move(bitmap)), semantic_(semantic), wrap_(wrap) {}

    RgbaBitmap bitmap_;
    TextureSemantic semantic_;
    TextureWrap wrap_;
    std::uint64_t generation_ = 0;
};

} // namespace host
