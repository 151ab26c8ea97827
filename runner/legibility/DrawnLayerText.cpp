/*
 * Measures text from the pixels of a drawn layer: its line height, its amount of ink and its
 * contrast with the ground around it. Pixels are first laid over the backdrop, then split into
 * strokes and nearby ground by a test the caller supplies, for which the two functions at the end
 * make light and dark versions. Height comes from the longest run of inked rows, contrast from
 * comparing strokes with ground. The result is empty if the region misses the layer or holds no
 * ink.
 */
#include "runner/legibility/DrawnLayerText.hpp"

#include "uicomponents/Contrast.hpp"

#include <algorithm>
#include <cmath>
#include <vector>

namespace runner::legibility {
namespace {

host::Rgba over(const host::Rgba& pixel, const host::Rgba& backdrop) {
    const float a = pixel.a;
    return {pixel.r * a + backdrop.r * (1 - a), pixel.g * a + backdrop.g * (1 - a),
            pixel.b * a + backdrop.b * (1 - a), 1.0f};
}

} // namespace

std::optional<DrawnText> measureDrawnLayerText(const host::ImageSurface& layer, const host::Rect& region,
                                               const InkTest& isInk, const host::Rgba& backdrop) {
    // Rounds outwards, so pixels the region covers in part are counted, then clips to the layer:
    // 2.3 to 7.1 becomes columns 2 to 7, with right = 8 excluded.
    const int left = std::max(0, static_cast<int>(std::floor(region.minX())));
    const int top = std::max(0, static_cast<int>(std::floor(region.minY())));
    const int right = std::min(layer.width(), static_cast<int>(std::ceil(region.maxX())));
    const int bottom = std::min(layer.height(), static_cast<int>(std::ceil(region.maxY())));
    if (right <= left || bottom <= top)
        return std::nullopt;
    const int width = right - left, height = bottom - top;
    std::vector<host::Rgba> seen(static_cast<std::size_t>(width * height));
    std::vector<char> ink(seen.size(), 0);
    // Start values in reverse order, so that lowest < highest still holds after the scan if no
    // pixel was ink.
    int highest = bottom, lowest = top - 1;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const std::size_t i = static_cast<std::size_t>((y - top) * width + (x - left));
            seen[i] = over(layer.pixel(x, y), backdrop);
            ink[i] = isInk(seen[i]) ? 1 : 0;
            if (ink[i]) {
                highest = std::min(highest, y);
                lowest = std::max(lowest, y);
            }
        }
    }
    if (lowest < highest)
        return std::nullopt;
    // Positions outside the region count as not inked, so the neighbour search can run over the
    // edges.
    auto inkAt = [&](int x, int y) {
        return x >= left && y >= top && x < right && y < bottom &&
               ink[static_cast<std::size_t>((y - top) * width + (x - left))] != 0;
    };
    std::vector<host::Rgba> strokes, ground;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            const std::size_t i = static_cast<std::size_t>((y - top) * width + (x - left));
            if (ink[i]) {
                strokes.push_back(seen[i]);
                continue;
            }
            // Ground must lie within 4 pixels of ink but not touch it, since touching pixels may
            // be blends of both colours. With ink at x = 10 alone, columns 6 to 8 and 12 to 14 of
            // that row qualify.
            bool clear = true, nearStroke = false;
            for (int dy = -4; dy <= 4 && clear; ++dy) {
                for (int dx = -4; dx <= 4; ++dx) {
                    if (!inkAt(x + dx, y + dy))
                        continue;
                    nearStroke = true;
                    if (std::abs(dx) <= 1 && std::abs(dy) <= 1) {
                        clear = false;
                        break;
                    }
                }
            }
            if (clear && nearStroke)
                ground.push_back(seen[i]);
        }
    }
    // Rows of ink with no inked row between them are one line; a dot standing apart above its
    // letter (an umlaut) makes a short line of its own, which the tallest line outgrows.
    int tallest = 0, run = 0;
    for (int y = highest; y <= lowest; ++y) {
        bool inked = false;
        for (int x = left; x < right && !inked; ++x)
            inked = inkAt(x, y);
        // A row without ink ends the run: a 2 row dot, a gap and a 9 row letter give 9, not 12.
        run = inked ? run + 1 : 0;
        tallest = std::max(tallest, run);
    }
    DrawnText drawn;
    drawn.heightPixels = static_cast<float>(tallest);
    drawn.strokePixels = static_cast<int>(strokes.size());
    // If ink leaves no usable ground, the contrasts keep their initial values while height and
    // stroke count are still reported.
    if (!ground.empty()) {
        const host::Rgba groundColour = medianByLuminance(ground);
        drawn.typicalContrast = ui::contrastRatio(medianByLuminance(strokes), groundColour);
        for (const auto& stroke : strokes)
            drawn.strongestContrast =
                std::max(drawn.strongestContrast, ui::contrastRatio(stroke, groundColour));
    }
    return drawn;
}

InkTest lightInk(double luminance) {
    return [luminance](const host::Rgba& colour) {
        return ui::relativeLuminance(colour) > luminance;
    };
}

// Both tests are strict, so a colour exactly at the threshold is ink for neither. The threshold is
// captured by value and outlives this call.
InkTest darkInk(double luminance) {
    return [luminance](const host::Rgba& colour) {
        return ui::relativeLuminance(colour) < luminance;
    };
}

} // namespace runner::legibility
