#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace host {

// How a texture's values are meant: colour (sRGB), normal vectors, or raw data.
enum class TextureSemantic { color, normal, raw, hdrColor, none };

// What a sample beyond an edge reads: the far edge (a tiling surface), or the nearest edge
// (a picture shown once, such as a label's text, whose right edge must not bleed into its left).
enum class TextureWrap { repeat, clampToEdge };

// Levels of detail added to the one a sampler would choose for the size a texture is shown at
// (negative: a finer level, sharper). Text drawn into a texture that is seen smaller than it is
// drawn loses its strokes' cores to the blend of two small levels; half a level finer keeps them,
// at the cost of a little shimmer while it moves. The renderer's uploads keep at least 1.5 texels
// a pixel, so a bias down to -0.5 always finds its level.
inline constexpr float crispTextMipBias = -0.5f;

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

// Decodes a PNG (or any format stb_image reads) as RGBA8; nothing and a message on failure.
std::optional<RgbaBitmap> decodeImageFile(const std::string& path, std::string* error = nullptr);

// A texture shared by every material that uses it. Its content can be replaced in
// place (a live texture), which every user then sees.
//
// A texture read from a file is decoded once while anything holds it: every load of the same
// file with the same semantic gets the same resource. Once a renderer holds the pixels itself it
// may let the texture drop its own copy (`releasePixels`); the file is read again only if
// someone asks for the pixels later.
class TextureResource {
public:
    // Null when the bitmap's size and pixel count disagree. `mipBias`: see `crispTextMipBias`.
    static std::shared_ptr<TextureResource> make(RgbaBitmap bitmap,
                                                 TextureSemantic semantic = TextureSemantic::color,
                                                 TextureWrap wrap = TextureWrap::repeat,
                                                 float mipBias = 0.0f);
    // Loads a PNG (or any format stb_image reads) as RGBA8; null and a message on failure. The
    // same file and semantic give the same resource as long as one is alive. Safe on any thread.
    static std::shared_ptr<TextureResource> load(const std::string& path, TextureSemantic semantic,
                                                 std::string* error = nullptr);
    // How many files `load` has decoded in this process (shared loads are not counted again).
    static std::uint64_t filesDecoded();

    int width() const { return width_; }
    int height() const { return height_; }
    TextureSemantic semantic() const { return semantic_; }
    TextureWrap wrap() const { return wrap_; }
    float mipBias() const { return mipBias_; }
    // The pixels; a texture whose copy was released reads its file again (main loop only then).
    const RgbaBitmap& bitmap() const;
    // Counts replacements, so that a renderer can tell when to upload again.
    std::uint64_t generation() const { return generation_; }

    // Replaces the content; false (and nothing changed) when the bitmap is invalid. A replaced
    // texture no longer stands for its file: later loads of the file decode it afresh.
    bool replace(RgbaBitmap bitmap);

    // Whether the pixels can be dropped and read again from the file they came from.
    bool canReleasePixels() const;
    // Drops the decoded pixels of a texture read from a file (the renderer has uploaded them);
    // nothing for any other texture.
    void releasePixels();
    bool holdsPixels() const;

private:
    TextureResource(RgbaBitmap bitmap, TextureSemantic semantic, TextureWrap wrap, float mipBias)
        : bitmap_(std::move(bitmap)), width_(bitmap_.width), height_(bitmap_.height), semantic_(semantic),
          wrap_(wrap), mipBias_(mipBias) {}

    mutable std::mutex pixelsMutex_;
    mutable RgbaBitmap bitmap_;
    int width_;
    int height_;
    TextureSemantic semantic_;
    TextureWrap wrap_;
    float mipBias_;
    std::uint64_t generation_ = 0;
    // The file the pixels came from, while they still stand for it.
    std::optional<std::string> sourcePath_;
};

} // namespace host
