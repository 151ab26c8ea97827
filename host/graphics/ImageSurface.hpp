#pragma once

#include "host/graphics/Rgba.hpp"
#include "host/scene/TextureResource.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>

typedef struct _cairo_surface cairo_surface_t;

namespace host {

// A raster in premultiplied ARGB32: one 32-bit word per pixel in native byte order, alpha in
// the top byte, colour channels already multiplied by alpha; rows `stride` bytes apart.
// This is the layout the renderer composites over the 3D frame. Copies share the pixels
// (like an image reference); use copy() for an independent raster.
class ImageSurface {
public:
    ImageSurface() = default;
    // A transparent raster; sizes below 1 or above maxDimension give an invalid (empty) surface.
    ImageSurface(int width, int height);
    ~ImageSurface();
    ImageSurface(const ImageSurface& other);
    ImageSurface& operator=(const ImageSurface& other);
    ImageSurface(ImageSurface&& other) noexcept;
    ImageSurface& operator=(ImageSurface&& other) noexcept;

    static constexpr int maxDimension = 16384;

    // Decodes a PNG file; nothing for a missing or damaged file (logged).
    static std::optional<ImageSurface> loadPng(const std::filesystem::path& path);
    // From straight-alpha RGBA bytes (the 3D texture form).
    static ImageSurface fromRgba(const RgbaBitmap& bitmap);

    bool isValid() const { return surface_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    int stride() const;
    // The premultiplied ARGB32 words, row by row (flushes pending drawing first).
    std::uint8_t* data();
    const std::uint8_t* data() const;
    // Tells the raster its bytes were written directly.
    void markDirty();

    // The pixel at (x, y) with straight alpha; transparent outside the raster.
    Rgba pixel(int x, int y) const;
    // Straight-alpha RGBA, rows top to bottom: what a 3D label texture takes.
    RgbaBitmap toRgbaBitmap() const;
    bool writePng(const std::filesystem::path& path) const;
    ImageSurface copy() const;
    // Sets every pixel to transparent.
    void clear();

    cairo_surface_t* native() const { return surface_; }

private:
    explicit ImageSurface(cairo_surface_t* adopted);
    cairo_surface_t* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

} // namespace host
