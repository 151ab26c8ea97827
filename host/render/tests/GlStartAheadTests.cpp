#include "host/render/GlStartAhead.hpp"
#include "host/render/tests/RenderTestSupport.hpp"

namespace host::testing {
namespace {

// Other tests draw with the program's shared picture without making it current again.
struct SharedPictureCurrentAfterwards : ::testing::Test {
    ~SharedPictureCurrentAfterwards() override { pictures().context().makeCurrent(); }
};

using GlStartAheadTest = SharedPictureCurrentAfterwards;

TEST_F(GlStartAheadTest, APictureMadeOnAnotherThreadDrawsOnTheThreadThatTakesItOnce) {
    auto ahead = GlStartAhead::offscreenPicture(RendererOptions{.samples = 1});
    std::string error;
    auto picture = ahead.takePicture(&error);
    ASSERT_TRUE(picture) << error;

    const RedBoxOnBlue view(0.4f, {0, 0.6f, 1.6f});
    const RgbaBitmap drawn = picture->render(view.scene, *view.camera, view.background, 96, 64);
    ASSERT_TRUE(drawn.isValid());
    EXPECT_TRUE(isRed(meanColor(drawn, 44, 28, 8, 8)));
    EXPECT_GT(meanColor(drawn, 0, 0, 96, 3).b, 100);

    EXPECT_FALSE(ahead.takePicture(&error));
    EXPECT_FALSE(error.empty());
}

// The frame drawn ahead leaves nothing behind: the taker's first frame shows its own layer
// and panels only, whether or not it names the layer's changed rectangles (a new renderer takes
// a first layer whole) and whether or not it blurs where the frame drawn ahead did.
TEST_F(GlStartAheadTest, AFrameDrawnAheadShowsNothingOfItselfInTheTakersFirstFrame) {
    constexpr int width = 96, height = 64;
    struct Case {
        const char* name;
        bool namesChangedRectangles;
        bool blursTopLeftQuarter;
    };
    for (const Case& c :
         {Case{"layer whole, no panel", true, false}, Case{"no rectangles named, no panel", false, false},
          Case{"layer whole, panel where the frame ahead had one", true, true},
          Case{"no rectangles named, panel there", false, true}}) {
        SCOPED_TRACE(c.name);
        auto ahead = GlStartAhead::offscreenPicture(RendererOptions{.samples = 1},
                                                    GlStartAhead::FrameSize{width, height});
        std::string error;
        auto picture = ahead.takePicture(&error);
        ASSERT_TRUE(picture) << error;

        // Transparent but for an opaque red square at the bottom right.
        const int stride = width * 4;
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(stride * height), 0);
        for (int y = 40; y < 60; ++y) {
            for (int x = 70; x < 90; ++x) {
                std::uint8_t* p = pixels.data() + y * stride + x * 4;
                p[2] = 255; // B, G, R, A
                p[3] = 255;
            }
        }
        OverlayLayer layer{width, height, stride, pixels.data(), {}};
        if (c.namesChangedRectangles)
            layer.dirtyRects.push_back({0, 0, width, height});
        Renderer& renderer = picture->renderer();
        renderer.beginFrame(width, height);
        if (c.blursTopLeftQuarter)
            renderer.blurBackdrop({0, 0, width / 4, height / 4}, 20.0f, 16.0f);
        renderer.compositeOverlay(layer);
        const RgbaBitmap drawn = renderer.readPixels();
        ASSERT_TRUE(drawn.isValid());

        EXPECT_TRUE(isRed(meanColor(drawn, 74, 44, 12, 12)));
        // Black where the frame ahead had its grey layer and its panel, and everywhere else.
        const Rgb topLeft = meanColor(drawn, 0, 0, 24, 16);
        EXPECT_LT(topLeft.r + topLeft.g + topLeft.b, 6);
        const Rgb middle = meanColor(drawn, 30, 20, 30, 20);
        EXPECT_LT(middle.r + middle.g + middle.b, 6);
    }
}

TEST_F(GlStartAheadTest, LoadingOnlyTheDriverMakesNoContextAndLeavesMakingOneToTheCaller) {
    auto ahead = GlStartAhead::driverOnly();
    ahead.waitForDriver();
    std::string error;
    EXPECT_FALSE(ahead.takePicture(&error));
    EXPECT_FALSE(error.empty());
    auto context = OffscreenContext::create(&error);
    ASSERT_TRUE(context) << error;
    EXPECT_FALSE(context->rendererName().empty());
}

} // namespace
} // namespace host::testing
