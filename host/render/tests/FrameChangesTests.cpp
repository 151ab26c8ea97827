// A window that keeps its frames is given only what a frame changed: every pixel that differs
// from the frame before lies in the rectangles the renderer reports, and a still frame reports none.
#include "host/render/tests/RenderTestSupport.hpp"

#include <algorithm>

namespace host::testing {
namespace {

constexpr int changesWidth = 160, changesHeight = 100;

// The bounds are half-open: a rectangle with x 10 and width 5 holds columns 10 to 14, not 15. With
// an empty list the answer is false, so a changed pixel then counts as outside.
bool liesInAny(const std::vector<PixelRect>& rects, int x, int y) {
    return std::any_of(rects.begin(), rects.end(), [&](const PixelRect& r) {
        return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
    });
}

TEST(FrameChanges, AFrameReportsWhereItDiffersFromTheLastAndAStillFrameNothing) {
    Scene scene;
    auto root = Entity::make("root");
    auto camera = makeCamera({0, 2.2f, 1.2f}, {0, 0, 0});
    SceneBackground background;
    background.kind = SceneBackground::SolidColor{{0.1f, 0.1f, 0.1f, 1}};
    scene.addAnchor(root);
    root->addChild(makeFloor(3.0f, matte({0.6f, 0.55f, 0.45f, 1})));
    auto red = makeBox("red", Vec3(0.3f), matte({0.8f, 0.05f, 0.05f, 1}));
    red->setPosition({-0.6f, 0.15f, 0});
    root->addChild(red);

    OffscreenPicture& picture = pictures();
    picture.context().makeCurrent();
    Renderer& renderer = picture.renderer();
    // Captures by reference, so a box moved between two calls is seen by the next one.
    // lastFrameChanges() has to be read before draw() runs again, since it tells of the latest
    // frame alone.
    auto draw = [&] {
        renderer.beginFrame(changesWidth, changesHeight);
        renderer.drawScene(scene, *camera, background, {0, 0, changesWidth, changesHeight}, 0.0);
        return renderer.readPixels();
    };
    // The renderer is shared through pictures() and may still hold a frame from another test.
    // Without this the first draw could be compared with that frame and report less than the
    // whole.
    renderer.invalidate();
    const RgbaBitmap first = draw();
    const std::vector<PixelRect> whole{PixelRect{0, 0, changesWidth, changesHeight}};
    EXPECT_EQ(renderer.lastFrameChanges(), whole) << "a frame drawn whole changes it all";

    // Since this frame changes nothing, the picture in first still stands for the frame before the
    // box moves, and the pixel comparison below can use it.
    draw();
    EXPECT_TRUE(renderer.lastFrameChanges().empty()) << "a still frame changes nothing";

    red->setPosition({-0.4f, 0.15f, 0.1f});
    const RgbaBitmap moved = draw();
    const std::vector<PixelRect> changes = renderer.lastFrameChanges();
    ASSERT_FALSE(changes.empty());
    // Overlapping rectangles are counted twice, so the sum is never less than the pixels covered.
    // The limit is 8000 of the frame's 16000 pixels.
    std::size_t area = 0;
    for (const PixelRect& r : changes)
        area += static_cast<std::size_t>(r.width) * static_cast<std::size_t>(r.height);
    EXPECT_LT(area, static_cast<std::size_t>(changesWidth * changesHeight) / 2)
        << "the box's surroundings, not the frame";
    int differing = 0, outside = 0;
    for (int y = 0; y < changesHeight; ++y) {
        for (int x = 0; x < changesWidth; ++x) {
            // Byte offset of the pixel's first channel, four bytes to a pixel: x 3, y 2 gives (2 *
            // 160 + 3) * 4 = 1292.
            const std::size_t at = (static_cast<std::size_t>(y) * changesWidth + x) * 4;
            bool same = true;
            for (std::size_t c = 0; c < 4; ++c)
                same = same && first.pixels[at + c] == moved.pixels[at + c];
            if (same)
                continue;
            ++differing;
            if (!liesInAny(changes, x, y))
                ++outside;
        }
    }
    // Without this the next check would pass on two identical pictures, where no pixel can lie
    // outside.
    EXPECT_GT(differing, 0);
    EXPECT_EQ(outside, 0) << "every pixel that changed lies in a rectangle reported";
}

} // namespace
} // namespace host::testing
