#include "host/render/tests/RenderTestSupport.hpp"

#include "host/render/LayerCoverage.hpp"

namespace host::testing {
namespace {

constexpr int width = 200, height = 100;

// A 2D layer in Cairo's premultiplied ARGB32 memory order: B, G, R, A.
struct Layer {
    int stride = width * 4 + 16; // padded rows, as Cairo may make them
    std::vector<std::uint8_t> bytes = std::vector<std::uint8_t>(static_cast<std::size_t>(stride * height), 0);

    void fill(PixelRect r, std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha) {
        for (int y = r.y; y < r.y + r.height; ++y) {
            for (int x = r.x; x < r.x + r.width; ++x) {
                std::uint8_t* p = bytes.data() + y * stride + x * 4;
                p[0] = static_cast<std::uint8_t>(blue * alpha / 255);
                p[1] = static_cast<std::uint8_t>(green * alpha / 255);
                p[2] = static_cast<std::uint8_t>(red * alpha / 255);
                p[3] = alpha;
            }
        }
    }
    OverlayLayer view(std::vector<PixelRect> dirty) const {
        return OverlayLayer{width, height, stride, bytes.data(), std::move(dirty)};
    }
};

struct Frame {
    Scene scene;
    std::shared_ptr<Entity> camera = makeCamera({0, 1, 1}, {0, 0, 0});
    SceneBackground background;
    Frame() { background.kind = SceneBackground::SolidColor{{0, 0, 1, 1}}; }

    RgbaBitmap draw(const OverlayLayer& layer) {
        Renderer& r = pictures().renderer();
        r.beginFrame(width, height);
        r.drawScene(scene, *camera, background, {0, 0, width, height}, 0);
        r.compositeOverlay(layer);
        return r.readPixels();
    }
};

TEST(Overlay, PremultipliedLayerIsCompositedOverTheSceneInPlace) {
    Layer layer;
    layer.fill({10, 10, 40, 30}, 255, 0, 0, 255);      // opaque red, top-left
    layer.fill({120, 50, 40, 30}, 255, 255, 255, 128); // half-transparent white
    Frame frame;
    RgbaBitmap picture = frame.draw(layer.view({}));
    keepPicture(picture, "overlay");
    EXPECT_TRUE(isRed(meanColor(picture, 20, 20, 10, 10)));
    Rgb blend = meanColor(picture, 130, 60, 10, 10);
    EXPECT_NEAR(blend.r, 128, 6); // white at half opacity over blue
    EXPECT_NEAR(blend.b, 255, 2);
    Rgb clear = meanColor(picture, 80, 60, 10, 10);
    EXPECT_LT(clear.r, 5);
    EXPECT_GT(clear.b, 250);
}

TEST(Overlay, OnlyDirtyRectanglesAreUploadedAfterTheFirstFrame) {
    Layer layer;
    Frame frame;
    frame.draw(layer.view({}));
    // Draw a green square but name only its left half as changed: only that half shows.
    layer.fill({50, 20, 40, 40}, 0, 255, 0, 255);
    RgbaBitmap picture = frame.draw(layer.view({PixelRect{50, 20, 20, 40}}));
    EXPECT_EQ(pictures().renderer().statistics().overlayBytesUploaded, 20u * 40u * 4u);
    EXPECT_GT(meanColor(picture, 55, 30, 10, 10).g, 240);
    EXPECT_LT(meanColor(picture, 75, 30, 10, 10).g, 10);
    // An idle frame uploads nothing.
    frame.draw(layer.view({}));
    EXPECT_EQ(pictures().renderer().statistics().overlayBytesUploaded, 0u);
}

// The layer may name a rectangle changed several times in one frame (redrawn whole for two
// reasons, a panel inside a redrawn whole): each of its pixels still goes up once.
TEST(Overlay, RectanglesNamedSeveralTimesAreUploadedOnce) {
    Layer layer;
    Frame frame;
    frame.draw(layer.view({}));
    layer.fill({0, 0, width, height}, 0, 255, 0, 255);
    const PixelRect all{0, 0, width, height};
    RgbaBitmap picture =
        frame.draw(layer.view({all, all, PixelRect{20, 10, 100, 50}, PixelRect{-10, -10, 50, 50}}));
    EXPECT_EQ(pictures().renderer().statistics().overlayBytesUploaded, std::size_t{width} * height * 4);
    EXPECT_GT(meanColor(picture, 5, 5, 10, 10).g, 240);
    EXPECT_GT(meanColor(picture, 150, 70, 20, 20).g, 240);
}

// A layer of the frame's size is composited only where it holds anything, so tiles that went
// wholly transparent (a loading screen replaced by the in-game interface) are not uploaded;
// a tile that holds something again later is uploaded whole, so nothing stale shows around it.
TEST(Overlay, TilesGoneTransparentAreNotUploadedAndShowNothingStaleWhenTheyHoldSomethingAgain) {
    Layer layer;
    Frame frame;
    layer.fill({0, 0, width, height}, 255, 0, 0, 255); // a loading screen over everything
    EXPECT_TRUE(isRed(meanColor(frame.draw(layer.view({PixelRect{0, 0, width, height}})), 100, 50, 10, 10)));
    layer.fill({0, 0, width, height}, 0, 0, 0, 0);
    layer.fill({10, 10, 20, 20}, 0, 255, 0, 255); // the in-game interface: one button
    RgbaBitmap picture = frame.draw(layer.view({PixelRect{0, 0, width, height}}));
    const auto tile = static_cast<std::size_t>(LayerCoverage::tileSize);
    EXPECT_EQ(pictures().renderer().statistics().overlayBytesUploaded, tile * tile * 4)
        << "the button's tile alone";
    EXPECT_GT(meanColor(picture, 15, 15, 10, 10).g, 240);
    EXPECT_GT(meanColor(picture, 100, 50, 10, 10).b, 250) << "the table shows where the screen went";
    EXPECT_GT(meanColor(picture, 40, 40, 10, 10).b, 250);

    layer.fill({140, 70, 6, 6}, 255, 255, 255, 255); // a small mark appears in a tile left stale
    frame.draw(layer.view({PixelRect{140, 70, 6, 6}}));
    pictures().renderer().invalidate(); // the table under it changes: the tile is composed again
    picture = frame.draw(layer.view({}));
    EXPECT_GT(meanColor(picture, 141, 71, 4, 4).r, 240);
    EXPECT_GT(meanColor(picture, 160, 85, 10, 10).b, 250) << "no red of the old screen around it";
    EXPECT_LT(meanColor(picture, 160, 85, 10, 10).r, 5);
}

// A layer named changed whole (an interface drawn again as one bar of it fades in) has the
// frame composed again only where it holds something now or held something before.
TEST(Overlay, ALayerNamedChangedWholeIsComposedAgainOnlyWhereItHoldsOrHeldSomething) {
    const auto tile = static_cast<std::size_t>(LayerCoverage::tileSize);
    const PixelRect all{0, 0, width, height};
    struct Case {
        const char* what;
        std::uint8_t red, alpha; // the button's colour after the change
        std::size_t composed;
    };
    for (const Case& c : {Case{"recoloured", 255, 255, tile * tile}, Case{"gone", 0, 0, tile * tile},
                          Case{"still nothing", 0, 0, 0}}) {
        SCOPED_TRACE(c.what);
        Layer layer;
        Frame frame;
        if (c.composed > 0)
            layer.fill({10, 10, 20, 20}, 0, 255, 0, 255);
        frame.draw(layer.view({all}));
        frame.draw(layer.view({}));
        layer.fill({10, 10, 20, 20}, c.red, 0, 0, c.alpha);
        const RgbaBitmap picture = frame.draw(layer.view({all}));
        EXPECT_EQ(pictures().renderer().statistics().framePixelsComposed, c.composed);
        const Rgb button = meanColor(picture, 15, 15, 10, 10);
        EXPECT_NEAR(button.r, c.alpha == 255 ? 255 : 0, 2);
        EXPECT_LT(button.g, 5) << "nothing of the button as it was";
        EXPECT_GT(meanColor(picture, 120, 60, 10, 10).b, 250);
    }
}

TEST(Overlay, BackdropBlurSoftensTheFrameOnlyUnderItsRectangle) {
    Frame frame;
    // A sharp black and white edge across the middle of the frame.
    frame.background.kind = SceneBackground::SolidColor{{1, 1, 1, 1}};
    UnlitMaterial black;
    black.color.tint = Color::black();
    auto board = makeBox("board", Vec3(10, 0.01f, 10), black);
    board->setPosition({5, 0, 0}); // covers x > 0
    auto root = Entity::make("root");
    root->addChild(board);
    frame.scene.addAnchor(root);
    frame.camera = makeCamera({0, 3, 0.0001f}, {0, 0, 0});
    Renderer& r = pictures().renderer();
    r.beginFrame(width, height);
    r.drawScene(frame.scene, *frame.camera, frame.background, {0, 0, width, height}, 0);
    RgbaBitmap sharp = r.readPixels();
    r.blurBackdrop(PixelRect{60, 0, 80, 50}, 12.0f, 8.0f);
    RgbaBitmap blurred = r.readPixels();
    keepPicture(blurred, "backdrop_blur");
    // Find the edge column in the sharp picture, then compare both pictures beside it.
    int edge = 0;
    while (edge < width - 1 && pixel(sharp, edge, 25).r > 128)
        ++edge;
    ASSERT_GT(edge, 70);
    ASSERT_LT(edge, 130);
    EXPECT_GT(pixel(sharp, edge - 3, 25).r, 250);
    EXPECT_LT(pixel(blurred, edge - 3, 25).r, 235); // darkened by the black beside it
    EXPECT_GT(pixel(blurred, edge + 3, 25).r, 20);  // lightened by the white beside it
    // Below the rectangle the edge stays sharp.
    EXPECT_GT(pixel(blurred, edge - 3, 75).r, 250);
    EXPECT_LT(pixel(blurred, edge + 3, 75).r, 5);
}

} // namespace
} // namespace host::testing
