/*
 * Wraps a reference-counted Cairo image surface as a premultiplied ARGB32 raster. Construction
 * tries a mapping on large pages first and falls back to Cairo's own allocation; a failure of both
 * leaves an empty surface of size zero. Code that touches the bytes follows one order: data(),
 * which flushes drawing, then the writes, then markDirty(). Copying an object adds a reference to
 * the same pixels, so a write through one is seen through the others, while copy() allocates anew.
 * Straight-alpha data is converted on the way in by fromRgba and on the way out by toRgbaBitmap
 * and pixel.
 */
#include "host/graphics/ImageSurface.hpp"

#include "host/log/Log.hpp"

#include <cairo.h>

#include <cstdint>
#include <cstring>

#include <sys/mman.h>

namespace host {

namespace {
const Logger& log() {
    static const Logger logger("host", "graphics");
    return logger;
}

// Rasters from the size of one of the kernel's large pages (the window-sized 2D layer, a
// backdrop's gradient) are mapped on their own, aligned to large pages and advised into them.
// A fresh raster's first drawing otherwise faults in each of its 4 KiB pages, a thousand for a
// 1280x800 layer, which in a virtual machine costs tens of milliseconds; in large pages, two.
// Only where the last large page would be mostly used: each one is held whole.
constexpr std::size_t largePageBytes = std::size_t{2} << 20;

// What munmap needs when the surface dies. It travels with the surface as user data, because Cairo
// does not own memory passed to it and would not release it.
struct LargePages {
    void* start = nullptr;
    std::size_t length = 0;
};

// A null result is no error: it sends the constructor to the ordinary allocation.
cairo_surface_t* createOnLargePages(int width, int height) {
    const int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, width);
    if (stride <= 0)
        return nullptr;
    const std::size_t bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    // Rounds up to whole large pages. A 1280x800 raster has 4,096,000 bytes, rounded to 4,194,304;
    // the 98,304 left over are within a quarter page, so it is mapped. A 1024x600 one has
    // 2,457,600 bytes and would leave 1,736,704 unused, so it is not.
    const std::size_t length = (bytes + largePageBytes - 1) / largePageBytes * largePageBytes;
    if (bytes < largePageBytes || length - bytes > largePageBytes / 4)
        return nullptr;
    // Mapped with a large page to spare, then trimmed to an aligned start.
    void* mapping =
        mmap(nullptr, length + largePageBytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED)
        return nullptr;
    const auto base = reinterpret_cast<std::uintptr_t>(mapping);
    // The mask works because the page size is a power of two. The start moves by less than one
    // large page, so the spare page always leaves room for the full length behind it. With a base
    // at 3 MiB the start becomes 4 MiB, and the 1 MiB before it is given back.
    const std::uintptr_t aligned = (base + largePageBytes - 1) & ~(std::uintptr_t{largePageBytes} - 1);
    if (aligned > base)
        munmap(mapping, aligned - base);
    // Gives back what is left of the spare page behind the raster; when the base was aligned
    // already, that is the whole page.
    if (aligned + length < base + length + largePageBytes) {
        munmap(reinterpret_cast<void*>(aligned + length),
               base + length + largePageBytes - (aligned + length));
    }
    // Anonymous memory starts as zeros, which is transparent in ARGB32, so the raster needs no
    // clearing.
    auto* pixels = reinterpret_cast<unsigned char*>(aligned);
    madvise(pixels, length, MADV_HUGEPAGE); // advice: without large pages the raster works as ever
    auto* pages = new LargePages{pixels, length};
    // Cairo identifies user data by the key's address, so the key has to be static.
    static cairo_user_data_key_t key;
    cairo_surface_t* s =
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, stride);
    // Once the user data is attached, the pixels belong to the surface and are unmapped when its
    // last reference goes.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS ||
        cairo_surface_set_user_data(s, &key, pages, [](void* data) {
            auto* unmapped = static_cast<LargePages*>(data);
            munmap(unmapped->start, unmapped->length);
            delete unmapped;
        }) != CAIRO_STATUS_SUCCESS) {
        // Here the callback was not attached, so the mapping and its record are released by hand,
        // after the surface that points into them.
        cairo_surface_destroy(s);
        munmap(pixels, length);
        delete pages;
        return nullptr;
    }
    return s;
}

} // namespace

ImageSurface::ImageSurface(int width, int height) {
    if (width < 1 || height < 1 || width > maxDimension || height > maxDimension) {
        return;
    }
    cairo_surface_t* s = createOnLargePages(width, height);
    if (s == nullptr)
        s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    // Cairo reports failure through a surface in an error state, not a null pointer. The members
    // are set only after this check, so a failed raster stays invalid.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return;
    }
    surface_ = s;
    width_ = width;
    height_ = height;
}

// Takes over the caller's reference without adding one, so the caller must not destroy the surface
// afterwards.
ImageSurface::ImageSurface(cairo_surface_t* adopted) : surface_(adopted) {
    width_ = cairo_image_surface_get_width(adopted);
    height_ = cairo_image_surface_get_height(adopted);
}

ImageSurface::~ImageSurface() {
    if (surface_) {
        cairo_surface_destroy(surface_);
    }
}

ImageSurface::ImageSurface(const ImageSurface& other)
    : surface_(other.surface_ ? cairo_surface_reference(other.surface_) : nullptr), width_(other.width_),
      height_(other.height_) {}

ImageSurface& ImageSurface::operator=(const ImageSurface& other) {
    if (this != &other) {
        // Takes the new reference before the old one is dropped, then lets the move assignment do
        // the exchange.
        ImageSurface copy(other);
        *this = std::move(copy);
    }
    return *this;
}

ImageSurface::ImageSurface(ImageSurface&& other) noexcept
    : surface_(other.surface_), width_(other.width_), height_(other.height_) {
    other.surface_ = nullptr;
    other.width_ = other.height_ = 0;
}

ImageSurface& ImageSurface::operator=(ImageSurface&& other) noexcept {
    // Without this test, moving an object onto itself would destroy its surface and then clear it.
    if (this != &other) {
        if (surface_) {
            cairo_surface_destroy(surface_);
        }
        surface_ = other.surface_;
        width_ = other.width_;
        height_ = other.height_;
        other.surface_ = nullptr;
        other.width_ = other.height_ = 0;
    }
    return *this;
}

std::optional<ImageSurface> ImageSurface::loadPng(const std::filesystem::path& path) {
    cairo_surface_t* png = cairo_image_surface_create_from_png(path.c_str());
    if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
        log().error("could not read the PNG image " + path.string() + ": " +
                    cairo_status_to_string(cairo_surface_status(png)));
        cairo_surface_destroy(png);
        return std::nullopt;
    }
    if (cairo_image_surface_get_format(png) == CAIRO_FORMAT_ARGB32) {
        // The reference passes to the result, so this path does not destroy the PNG surface as the
        // others do.
        return ImageSurface(png);
    }
    // RGB24 and grey PNGs come back in other formats: draw them into ARGB32.
    ImageSurface out(cairo_image_surface_get_width(png), cairo_image_surface_get_height(png));
    if (out.isValid()) {
        cairo_t* cr = cairo_create(out.surface_);
        cairo_set_source_surface(cr, png, 0, 0);
        cairo_paint(cr);
        cairo_destroy(cr);
    }
    cairo_surface_destroy(png);
    if (!out.isValid()) {
        return std::nullopt;
    }
    return out;
}

ImageSurface ImageSurface::fromRgba(const RgbaBitmap& bitmap) {
    ImageSurface out(bitmap.width, bitmap.height);
    if (!out.isValid() || !bitmap.isValid()) {
        return {};
    }
    std::uint8_t* base = out.data();
    int stride = out.stride();
    for (int y = 0; y < bitmap.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * stride);
        const std::uint8_t* src = bitmap.pixels.data() + static_cast<std::size_t>(y) * bitmap.width * 4;
        for (int x = 0; x < bitmap.width; ++x, src += 4) {
            std::uint32_t a = src[3];
            // Adding 127 rounds to the nearest value. Low alpha loses precision: 200 at alpha 128
            // is stored as 100, and toRgbaBitmap turns that back into 199.
            std::uint32_t r = (src[0] * a + 127) / 255, g = (src[1] * a + 127) / 255,
                          b = (src[2] * a + 127) / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    out.markDirty();
    return out;
}

int ImageSurface::stride() const {
    return surface_ ? cairo_image_surface_get_stride(surface_) : 0;
}

std::uint8_t* ImageSurface::data() {
    if (!surface_) {
        return nullptr;
    }
    // Drawing may still be pending in Cairo; without the flush the bytes could be stale.
    cairo_surface_flush(surface_);
    return cairo_image_surface_get_data(surface_);
}

const std::uint8_t* ImageSurface::data() const {
    if (!surface_) {
        return nullptr;
    }
    cairo_surface_flush(surface_);
    return cairo_image_surface_get_data(surface_);
}

void ImageSurface::markDirty() {
    if (surface_) {
        cairo_surface_mark_dirty(surface_);
    }
}

Rgba ImageSurface::pixel(int x, int y) const {
    if (!surface_ || x < 0 || y < 0 || x >= width_ || y >= height_) {
        return Rgba::clear();
    }
    const std::uint8_t* base = data();
    std::uint32_t p =
        reinterpret_cast<const std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * stride())[x];
    float a = static_cast<float>(p >> 24) / 255.0f;
    // Keeps the division in the lambda below away from zero alpha.
    if (a <= 0) {
        return Rgba::clear();
    }
    auto channel = [a](std::uint32_t v) {
        // Capped because a colour byte larger than its alpha would come out above 1.
        return std::min(1.0f, static_cast<float>(v & 0xFF) / 255.0f / a);
    };
    return {channel(p >> 16), channel(p >> 8), channel(p), a};
}

RgbaBitmap ImageSurface::toRgbaBitmap() const {
    RgbaBitmap out;
    if (!surface_) {
        return out;
    }
    out.width = width_;
    out.height = height_;
    out.pixels.resize(static_cast<std::size_t>(width_) * height_ * 4);
    const std::uint8_t* base = data();
    int rowBytes = stride();
    std::uint8_t* dst = out.pixels.data();
    for (int y = 0; y < height_; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(base + static_cast<std::ptrdiff_t>(y) * rowBytes);
        for (int x = 0; x < width_; ++x, dst += 4) {
            std::uint32_t p = row[x];
            std::uint32_t a = p >> 24;
            auto unpremultiply = [a](std::uint32_t v) -> std::uint8_t {
                v &= 0xFF;
                // Zero alpha has no colour to recover and would divide by zero. Adding half of
                // alpha rounds to nearest.
                return a == 0
                           ? 0
                           : static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (v * 255 + a / 2) / a));
            };
            dst[0] = unpremultiply(p >> 16);
            dst[1] = unpremultiply(p >> 8);
            dst[2] = unpremultiply(p);
            dst[3] = static_cast<std::uint8_t>(a);
        }
    }
    return out;
}

bool ImageSurface::writePng(const std::filesystem::path& path) const {
    if (!surface_) {
        return false;
    }
    return cairo_surface_write_to_png(surface_, path.c_str()) == CAIRO_STATUS_SUCCESS;
}

ImageSurface ImageSurface::copy() const {
    ImageSurface out(width_, height_);
    if (out.isValid()) {
        const std::uint8_t* src = data();
        // One block copy is enough because both rasters have the same width and format, and so the
        // same stride. An empty surface never gets here: its zero size gives an invalid `out`.
        std::memcpy(out.data(), src, static_cast<std::size_t>(stride()) * height_);
        out.markDirty();
    }
    return out;
}

void ImageSurface::clear() {
    if (surface_) {
        // Objects that share these pixels are cleared with this one.
        std::memset(data(), 0, static_cast<std::size_t>(stride()) * height_);
        markDirty();
    }
}

} // namespace host
