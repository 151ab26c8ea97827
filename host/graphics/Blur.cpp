/*
 * Blurs a Cairo image surface in place by approximating a Gaussian with three box blurs. Each pass
 * runs along the rows and then down the columns, which together equal a square box. Running sums
 * make the cost per pixel independent of the radius. Both directions write to scratch buffers
 * first, because the sums still need the unblurred samples.
 */
#include "host/graphics/Blur.hpp"

#include <cairo.h>

#include <cmath>
#include <algorithm>
#include <vector>

namespace host {

namespace {

// Box sizes for three passes approximating a Gaussian of deviation sigma.
void boxesForGauss(double sigma, int boxes[3]) {
    // For sigma 5 the ideal width is the root of 101, about 10.05. The odd widths around it are 9
    // and 11, m comes to 1.5 and rounds to 2, and the boxes are 9, 9 and 11. Widths must be odd so
    // that each box has a centre sample.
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
        // Loads the window of sample 0, which reaches only r samples to the right.
        for (int i = 0; i <= r && i < count; ++i) {
            sum += line[static_cast<std::ptrdiff_t>(i) * step + c];
        }
        for (int i = 0; i < count; ++i) {
            // Adding half the window rounds to nearest. The divisor stays the full window at the
            // ends too, so edges fade out.
            tmp[static_cast<std::size_t>(i) * channels + c] = (sum + window / 2) / window;
            // Moves the window on to sample i + 1: one sample enters at the right, one leaves at
            // the left.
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

// One running-sum box blur of half-width r down every column at once, walking the rows in
// order so that memory is read as it lies.
void boxColumns(std::uint8_t* data, int width, int height, int stride, int channels, int r,
                std::vector<int>& sums, std::vector<std::uint8_t>& out) {
    // Counts pixel bytes only. Surface rows lie stride bytes apart and may end in padding, which
    // out does not hold.
    int rowBytes = width * channels;
    int window = 2 * r + 1;
    sums.assign(static_cast<std::size_t>(rowBytes), 0);
    out.resize(static_cast<std::size_t>(rowBytes) * height);
    auto row = [&](int y) {
        return data + static_cast<std::ptrdiff_t>(y) * stride;
    };
    for (int y = 0; y <= r && y < height; ++y) {
        const std::uint8_t* src = row(y);
        for (int i = 0; i < rowBytes; ++i)
            sums[i] += src[i];
    }
    for (int y = 0; y < height; ++y) {
        std::uint8_t* dst = out.data() + static_cast<std::ptrdiff_t>(y) * rowBytes;
        for (int i = 0; i < rowBytes; ++i)
            dst[i] = static_cast<std::uint8_t>((sums[i] + window / 2) / window);
        int add = y + r + 1, sub = y - r;
        if (add < height) {
            const std::uint8_t* src = row(add);
            for (int i = 0; i < rowBytes; ++i)
                sums[i] += src[i];
        }
        if (sub >= 0) {
            const std::uint8_t* src = row(sub);
            for (int i = 0; i < rowBytes; ++i)
                sums[i] -= src[i];
        }
    }
    // Copied back only now, because subtracting row y - r needs its original bytes after its
    // result has been computed.
    for (int y = 0; y < height; ++y) {
        std::copy_n(out.data() + static_cast<std::ptrdiff_t>(y) * rowBytes, rowBytes, row(y));
    }
}

} // namespace

void gaussianBlur(cairo_surface_t* surface, double radius) {
    // Written as a negated comparison so that NaN is turned away as well.
    if (!surface || !(radius > 0.25) || !std::isfinite(radius)) {
        return;
    }
    cairo_format_t format = cairo_image_surface_get_format(surface);
    // ARGB32 colours are premultiplied by alpha, so the four bytes can be averaged independently.
    // Surfaces of other formats are left untouched.
    int channels = format == CAIRO_FORMAT_ARGB32 ? 4 : format == CAIRO_FORMAT_A8 ? 1 : 0;
    if (channels == 0) {
        return;
    }
    // Cairo requires a flush before its pixels are accessed directly, and the mark_dirty call
    // below after they are changed.
    cairo_surface_flush(surface);
    std::uint8_t* data = cairo_image_surface_get_data(surface);
    int width = cairo_image_surface_get_width(surface);
    int height = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    int boxes[3];
    // The deviation is half the radius: radius 10 gives sigma 5.
    boxesForGauss(radius / 2, boxes);
    std::vector<int> tmp;
    std::vector<std::uint8_t> out;
    for (int pass = 0; pass < 3; ++pass) {
        int r = (boxes[pass] - 1) / 2;
        // A box of width 1 changes nothing. Radius 1 gives three such boxes and leaves the image
        // as it was.
        if (r <= 0) {
            continue;
        }
        for (int y = 0; y < height; ++y) {
            boxLine(data + static_cast<std::ptrdiff_t>(y) * stride, width, channels, channels, r, tmp);
        }
        // Reuses tmp for the column sums; both helpers refill it on entry, so nothing carries
        // over.
        boxColumns(data, width, height, stride, channels, r, tmp, out);
    }
    cairo_surface_mark_dirty(surface);
}

void gaussianBlur(ImageSurface& image, double radius) {
    gaussianBlur(image.native(), radius);
}

} // namespace host
