#include "host/graphics/Blur.hpp"

#include <cairo.h>

#include <cmath>
#include <vector>

namespace host {

namespace {

// Box sizes for three passes approximating a Gaussian of deviation sigma.
void boxesForGauss(double sigma, int boxes[3]) {
    double wIdeal = std::sqrt((12 * sigma * sigma / 3) + 1);
    int wl = static_cast<int>(std::floor(wIdeal));
    if (wl % 2 == 0) {
        --wl;
    }
    int wu = wl + 2;
    double mIdeal = (12 * sigma * sigma - 3 * wl * wl - 4 * 3 * wl - 3 * 3) / (-4.0 * wl - 4);
    int m = static_cast<int>(std::lround(mIdeal));
    for (int i = 0; i < 3; ++i) {
        boxes[i] = i < m ? wl : wu;
    }
}

// One running-sum box blur of half-width r over `count` samples spaced `step` apart, for
// `channels` interleaved bytes. Samples beyond the ends count as transparent.
void boxLine(std::uint8_t* line, int count, int step, int channels, int r, std::vector<int>& tmp) {
    tmp.assign(static_cast<std::size_t>(count) * channels, 0);
    int window = 2 * r + 1;
    for (int c = 0; c < channels; ++c) {
        int sum = 0;
        for (int i = 0; i <= r && i < count; ++i) {
            sum += line[static_cast<std::ptrdiff_t>(i) * step + c];
        }
        for (int i = 0; i < count; ++i) {
            tmp[static_cast<std::size_t>(i) * channels + c] = (sum + window / 2) / window;
            int add = i + r + 1, sub = i - r;
            if (add < count) {
                sum += line[static_cast<std::ptrdiff_t>(add) * step + c];
            }
            if (sub >= 0) {
                sum -= line[static_cast<std::ptrdiff_t>(sub) * step + c];
            }
        }
    }
    for (int i = 0; i < count; ++i) {
        for (int c = 0; c < channels; ++c) {
            line[static_cast<std::ptrdiff_t>(i) * step + c] =
                static_cast<std::uint8_t>(tmp[static_cast<std::size_t>(i) * channels + c]);
        }
    }
}

} // namespace

void gaussianBlur(cairo_surface_t* surface, double radius) {
    if (!surface || !(radius > 0.25) || !std::isfinite(radius)) {
        return;
    }
    cairo_format_t format = cairo_image_surface_get_format(surface);
    int channels = format == CAIRO_FORMAT_ARGB32 ? 4 : format == CAIRO_FORMAT_A8 ? 1 : 0;
    if (channels == 0) {
        return;
    }
    cairo_surface_flush(surface);
    std::uint8_t* data = cairo_image_surface_get_data(surface);
    int width = cairo_image_surface_get_width(surface);
    int height = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    int boxes[3];
    boxesForGauss(radius / 2, boxes);
    std::vector<int> tmp;
    for (int pass = 0; pass < 3; ++pass) {
        int r = (boxes[pass] - 1) / 2;
        if (r <= 0) {
            continue;
        }
        for (int y = 0; y < height; ++y) {
            boxLine(data + static_cast<std::ptrdiff_t>(y) * stride, width, channels, channels, r, tmp);
        }
        for (int x = 0; x < width; ++x) {
            boxLine(data + static_cast<std::ptrdiff_t>(x) * channels, height, stride, channels, r, tmp);
        }
    }
    cairo_surface_mark_dirty(surface);
}

void gaussianBlur(ImageSurface& image, double radius) { gaussianBlur(image.native(), radius); }

} // namespace host
