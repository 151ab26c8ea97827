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

    Scene scene;
    auto root = Entity::make("root");
    root->addChild(makeBox("box", Vec3(0.4f), matte({0.8f, 0.05f, 0.05f, 1})));
    scene.addAnchor(root);
    const auto camera = makeCamera({0, 0.6f, 1.6f}, {0, 0, 0});
    SceneBackground background;
    background.kind = SceneBackground::SolidColor{{0.0f, 0.0f, 0.4f, 1}};
    const RgbaBitmap drawn = picture->render(scene, *camera, background, 96, 64);
    ASSERT_TRUE(drawn.isValid());
    EXPECT_TRUE(isRed(meanColor(drawn, 44, 28, 8, 8)));
    EXPECT_GT(meanColor(drawn, 0, 0, 96, 3).b, 100);

    EXPECT_FALSE(ahead.takePicture(&error));
    EXPECT_FALSE(error.empty());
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
