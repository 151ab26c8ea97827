/*
 * Checks that LayerCoverage reports, in whole tiles clipped to the layer, where a layer has any
 * alpha. Each test paints alpha into a plain pixel buffer, calls reset with the layer's size, then
 * update with the pixels and the rectangle to read, and compares what coveredWithin returns. The
 * helpers sum and probe the returned rectangles, so the tests don't depend on their order.
 */
#include "host/render/LayerCoverage.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace host {
namespace {

constexpr int width = 300, height = 200; // not a whole number of tiles
constexpr int tile = LayerCoverage::tileSize;

struct Layer {
    std::vector<std::uint8_t> pixels =
        std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4, 0);
    // Writes only the alpha byte, the fourth of each pixel, so colour stays zero. Nothing is
    // clipped: the rectangle must lie within the layer.
    void paint(const PixelRect& r, std::uint8_t alpha) {
        for (int y = r.y; y < r.y + r.height; ++y) {
            for (int x = r.x; x < r.x + r.width; ++x)
                pixels[(static_cast<std::size_t>(y) * width + x) * 4 + 3] = alpha;
        }
    }
};

// Right and bottom edges are exclusive, so rectangles that touch don't share a pixel.
bool inside(int x, int y, const std::vector<PixelRect>& rects) {
    for (const PixelRect& r : rects) {
        if (x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height)
            return true;
    }
    return false;
}

// Overlapping rectangles are counted twice, so an exact match with the expected area also rules
// out overlap between them.
std::size_t area(const std::vector<PixelRect>& rects) {
    std::size_t sum = 0;
    for (const PixelRect& r : rects)
        sum += static_cast<std::size_t>(r.width) * r.height;
    return sum;
}

TEST(LayerCoverage, CoversEveryPixelWithContentAndLeavesTransparentTilesOut) {
    struct Case {
        const char* name;
        std::vector<PixelRect> painted;
        // Painted content counts as its whole tiles, cut at the layer's edge. With 64-pixel tiles,
        // the lone pixel at (299, 199) would give 300 - 256 = 44 by 200 - 192 = 8, or 352 pixels.
        std::size_t coveredArea; // of the whole layer
    };
    const Case cases[] = {
        {"empty", {}, 0},
        {"one faint pixel in the last, partial tile",
         {{299, 199, 1, 1}},
         static_cast<std::size_t>(width - 4 * tile) * (height - 3 * tile)},
        {"a bar along the top", {{0, 0, width, 40}}, static_cast<std::size_t>(width) * tile},
        {"a bar and a panel at the right",
         {{0, 0, width, 40}, {260, 70, 40, 120}},
         static_cast<std::size_t>(width) * tile + static_cast<std::size_t>(width - 4 * tile) * 2 * tile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Layer layer;
        // Alpha 1 is the smallest non-zero value, so even the faintest content has to count.
        for (const PixelRect& r : c.painted)
            layer.paint(r, 1);
        LayerCoverage coverage;
        coverage.reset(width, height);
        coverage.update(layer.pixels.data(), width * 4, {0, 0, width, height});
        const std::vector<PixelRect> covered = coverage.coveredWithin({0, 0, width, height});
        EXPECT_EQ(area(covered), c.coveredArea);
        EXPECT_LE(covered.size(), 3u); // rows of the same span join
        for (const PixelRect& r : c.painted) {
            EXPECT_TRUE(inside(r.x, r.y, covered));
            EXPECT_TRUE(inside(r.x + r.width - 1, r.y + r.height - 1, covered));
        }
        // Asked for a part of the layer, only that part is given.
        for (const PixelRect& r : coverage.coveredWithin({10, 10, 50, 20})) {
            EXPECT_GE(r.x, 10);
            EXPECT_LE(r.x + r.width, 60);
            EXPECT_GE(r.y, 10);
            EXPECT_LE(r.y + r.height, 30);
        }
    }
}

TEST(LayerCoverage, AnUnreadLayerCountsAsCoveredAndARereadTileFollowsItsPixels) {
    Layer layer;
    LayerCoverage coverage;
    coverage.reset(width, height);
    EXPECT_EQ(area(coverage.coveredWithin({0, 0, width, height})), static_cast<std::size_t>(width) * height);
    coverage.update(layer.pixels.data(), width * 4, {0, 0, width, height});
    EXPECT_TRUE(coverage.coveredWithin({0, 0, width, height}).empty());
    // Something appears: only the tiles read again learn of it.
    layer.paint({70, 70, 10, 10}, 255);
    coverage.update(layer.pixels.data(), width * 4, {70, 70, 10, 10});
    EXPECT_TRUE(inside(75, 75, coverage.coveredWithin({0, 0, width, height})));
    // And goes again.
    layer.paint({70, 70, 10, 10}, 0);
    // The rectangle read is smaller than the area cleared, yet the whole tile must become empty:
    // update has to look at all of a touched tile's pixels.
    coverage.update(layer.pixels.data(), width * 4, {72, 72, 2, 2});
    EXPECT_TRUE(coverage.coveredWithin({0, 0, width, height}).empty());
}

} // namespace
} // namespace host
