// Composing a frame in rectangles that never overlap: exactly the union of what was added.
#include "host/render/DisjointRects.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace host {
namespace {

constexpr int gridWidth = 64, gridHeight = 48;

// Every pixel of a small frame counted by hand: how many rectangles cover it.
std::vector<int> coverage(const std::vector<PixelRect>& rects) {
    std::vector<int> grid(gridWidth * gridHeight, 0);
    for (const PixelRect& r : rects) {
        const PixelRect c = r.clipped(gridWidth, gridHeight);
        for (int y = c.y; y < c.y + c.height; ++y) {
            for (int x = c.x; x < c.x + c.width; ++x)
                ++grid[static_cast<std::size_t>(y * gridWidth + x)];
        }
    }
    return grid;
}

TEST(DisjointRects, CoverExactlyTheUnionOfWhatWasAddedWithNoPixelTwice) {
    struct Case {
        const char* name;
        std::vector<PixelRect> added;
        std::size_t area; // of the union
    };
    const std::vector<Case> cases{
        // A band across the frame and a glass panel's column beside it: an L, not the frame.
        {"band and column", {{0, 10, 64, 6}, {54, 0, 10, 48}}, 64 * 6 + 10 * 42},
        {"inside another", {{0, 0, 40, 40}, {5, 5, 10, 10}}, 40 * 40},
        {"around another", {{5, 5, 10, 10}, {0, 0, 40, 40}}, 40 * 40},
        {"apart", {{0, 0, 4, 4}, {10, 10, 4, 4}}, 32},
        {"crossing", {{0, 20, 64, 8}, {28, 0, 8, 48}, {30, 22, 2, 2}}, 64 * 8 + 8 * 40},
        {"touching", {{0, 0, 10, 10}, {10, 0, 10, 10}}, 200},
        {"empty ones", {{0, 0, 0, 10}, {3, 3, 5, 0}}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DisjointRects rects;
        for (const PixelRect& r : c.added)
            rects.add(r);
        EXPECT_EQ(rects.area(), c.area);
        const std::vector<int> union_ = coverage(c.added);
        const std::vector<int> kept = coverage(rects.rects());
        for (std::size_t i = 0; i < kept.size(); ++i) {
            ASSERT_EQ(kept[i], union_[i] > 0 ? 1 : 0) << "pixel " << i % gridWidth << "," << i / gridWidth;
        }
        for (const PixelRect& r : c.added) {
            if (!r.isEmpty()) {
                EXPECT_TRUE(rects.intersects(r));
            }
        }
    }
}

} // namespace
} // namespace host
