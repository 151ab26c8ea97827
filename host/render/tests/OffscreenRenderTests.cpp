#include "host/render/tests/RenderTestSupport.hpp"

#include "host/render/Png.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <filesystem>

namespace host::testing {
namespace {

constexpr int width = 320, height = 200;

struct LitBoxScene {
    Scene scene;
    std::shared_ptr<Entity> camera = makeCamera({0, 1.2f, 1.6f}, {0, 0, 0});
    std::shared_ptr<ModelEntity> box = makeBox("box", Vec3(0.4f), matte({0.8f, 0.05f, 0.05f, 1}));

    LitBoxScene() {
        auto root = Entity::make("root");
        root->addChild(makeFloor(4.0f, matte({0.5f, 0.5f, 0.5f, 1})));
        box->setPosition({0, 0.2f, 0});
        root->addChild(box);
        scene.addAnchor(root);
    }
    // Where the box's centre lands in the picture.
    Vec2 boxCentre() const {
        return *PerspectiveCamera::project(*camera, box->position(nullptr), Vec2(width, height));
    }
};

TEST(OffscreenRender, RedBoxIsRedWhereItProjectsAndFloorIsGreyAroundIt) {
    LitBoxScene s;
    SceneBackground background;
    background.kind = SceneBackground::SolidColor{{0.0f, 0.0f, 0.4f, 1}};
    RgbaBitmap picture = pictures().render(s.scene, *s.camera, background, width, height);
    keepPicture(picture, "lit_box");
    ASSERT_TRUE(picture.isValid());
    ASSERT_EQ(picture.width, width);
    const Vec2 c = s.boxCentre();
    EXPECT_TRUE(isRed(meanColor(picture, int(c.x) - 5, int(c.y) - 5, 10, 10)));
    // The floor near the bottom edge: lit, neutral grey.
    Rgb floor = meanColor(picture, 10, height - 20, 40, 10);
    EXPECT_GT(floor.r, 60);
    EXPECT_NEAR(floor.r, floor.g, 25);
    EXPECT_NEAR(floor.g, floor.b, 25);
    // Above the horizon the blue background shows (the floor ends 2 m away).
    Rgb top = meanColor(picture, 0, 0, width, 4);
    EXPECT_GT(top.b, 100);
    EXPECT_LT(top.r, 30);
}

TEST(OffscreenRender, KeyLightMakesTheTopOfTheBoxBrighterThanItsShadedSide) {
    LitBoxScene s;
    // Look from the side without the key light (it shines from -x, +y, +z).
    auto camera = makeCamera({1.2f, 0.9f, -1.0f}, {0, 0.2f, 0});
    s.box->model()->materials[0] = matte({0.8f, 0.8f, 0.8f, 1});
    RgbaBitmap picture = pictures().render(s.scene, *camera, SceneBackground{}, width, height);
    keepPicture(picture, "box_sides");
    const Vec2 top = *PerspectiveCamera::project(*camera, {0, 0.4f, 0}, Vec2(width, height));
    const Vec2 side = *PerspectiveCamera::project(*camera, {0.2f, 0.2f, 0}, Vec2(width, height));
    Rgb lit = meanColor(picture, int(top.x) - 3, int(top.y) - 3, 6, 6);
    Rgb shaded = meanColor(picture, int(side.x) - 3, int(side.y) - 3, 6, 6);
    EXPECT_GT(lit.r, shaded.r + 20);
    EXPECT_GT(shaded.r, 20); // ambient light reaches the shaded side
}

TEST(OffscreenRender, SkyboxBackgroundIsDrawnInsteadOfTheClearColour) {
    Scene scene;
    auto camera = makeCamera({0, 0, 0}, {0, 0, -1});
    // Top half green, bottom half magenta: looking at the horizon shows both.
    RgbaBitmap sky = solidBitmap(64, 32, 0, 200, 0);
    for (int i = 64 * 16 * 4; i < 64 * 32 * 4; i += 4) {
        sky.pixels[static_cast<std::size_t>(i)] = 200;
        sky.pixels[static_cast<std::size_t>(i) + 1] = 0;
        sky.pixels[static_cast<std::size_t>(i) + 2] = 200;
    }
    SceneBackground background;
    background.kind = SceneBackground::Skybox{EnvironmentResource::make("test", TextureResource::make(sky))};
    RgbaBitmap picture = pictures().render(scene, *camera, background, width, height);
    keepPicture(picture, "skybox");
    Rgb up = meanColor(picture, 0, 0, width, 20);
    Rgb down = meanColor(picture, 0, height - 20, width, 20);
    EXPECT_GT(up.g, 120);
    EXPECT_LT(up.r, 40);
    EXPECT_GT(down.r, 120);
    EXPECT_GT(down.b, 120);
    EXPECT_LT(down.g, 40);
}

TEST(OffscreenRender, SkyShowsAroundOpaquePartsUnderTransparentOnesAndThroughOccluders) {
    Scene scene;
    auto root = Entity::make("root");
    scene.addAnchor(root);
    auto camera = makeCamera({0, 0, 0}, {0, 0, -1});
    // An opaque red box left, a half-transparent white one right, and an occluder in front of
    // a red box in the middle.
    auto left = makeBox("left", Vec3(0.5f), matte({0.8f, 0.05f, 0.05f, 1}));
    left->setPosition({-0.8f, 0, -2});
    UnlitMaterial glass;
    glass.color.tint = Color::white();
    glass.blending = Blending::transparent(0.5f);
    auto right = makeBox("right", Vec3(0.5f), glass);
    right->setPosition({0.8f, 0, -2});
    auto hidden = makeBox("hidden", Vec3(0.3f), matte({0.8f, 0.05f, 0.05f, 1}));
    hidden->setPosition({0, 0, -2.5f});
    auto occluder = makeBox("occluder", Vec3(0.5f), OcclusionMaterial{});
    occluder->setPosition({0, 0, -2});
    for (const auto& e : {left, right, hidden, occluder})
        root->addChild(e);
    SceneBackground background;
    background.kind = SceneBackground::Skybox{
        EnvironmentResource::make("green", TextureResource::make(solidBitmap(8, 4, 0, 200, 0)))};
    for (bool withOccluder : {false, true}) {
        occluder->setEnabled(withOccluder);
        hidden->setEnabled(withOccluder);
        RgbaBitmap picture = pictures().render(scene, *camera, background, width, height);
        keepPicture(picture, withOccluder ? "sky_occluder" : "sky_parts");
        EXPECT_GT(pixel(picture, 2, 2).g, 120) << "the sky around the parts";
        EXPECT_TRUE(isRed(pixel(picture, width / 2 - 75, height / 2)));
        const Rgb through = pixel(picture, width / 2 + 75, height / 2);
        EXPECT_GT(through.r, 120) << "white blended over the sky, not the sky drawn over it";
        EXPECT_GT(through.g, through.r);
        if (withOccluder) {
            const Rgb hole = pixel(picture, width / 2, height / 2);
            EXPECT_GT(hole.g, 120) << "the sky shows where the occluder hides the red box";
            EXPECT_LT(hole.r, 40);
        }
    }
}

TEST(OffscreenRender, ViewportRectangleLimitsTheSceneAndTheRestStaysBlack) {
    LitBoxScene s;
    Renderer& renderer = pictures().renderer();
    SceneBackground background;
    background.kind = SceneBackground::SolidColor{{1, 1, 1, 1}};
    renderer.beginFrame(width, height);
    renderer.drawScene(s.scene, *s.camera, background, PixelRect{width / 2, 0, width / 2, height}, 0.0);
    RgbaBitmap picture = renderer.readPixels();
    keepPicture(picture, "viewport_right_half");
    Rgb left = meanColor(picture, 0, 0, width / 2 - 1, height);
    Rgb rightTop = meanColor(picture, width / 2, 0, width / 2, 4);
    EXPECT_LT(left.r + left.g + left.b, 1.0f);
    EXPECT_GT(rightTop.g, 240); // the white background, only in its own viewport
}

// Each picture has a context of its own, and a renderer's GL objects exist only in its own. A
// frame begun while another picture's context is current (it is left current when that picture
// is made or draws) would make its buffers there and bind names meaning that context's objects:
// it draws nothing instead, and the next frame in its own context is whole.
TEST(OffscreenRender,
     AFrameBegunWhileAnotherContextIsCurrentDrawsNothingAndTheSharedPicturesMakeTheirsCurrent) {
    LitBoxScene s;
    SceneBackground background;
    background.kind = SceneBackground::SolidColor{{0.0f, 0.0f, 0.4f, 1}};
    auto draw = [&](Renderer& renderer) {
        renderer.beginFrame(width, height);
        renderer.drawScene(s.scene, *s.camera, background, {0, 0, width, height}, 0.0);
        return renderer.readPixels();
    };
    const RgbaBitmap expected = pictures().render(s.scene, *s.camera, background, width, height);
    std::string error;
    auto other = OffscreenPicture::create(&error);
    ASSERT_TRUE(other) << error; // its context is current now
    Renderer& shared = pictures().renderer();
    other->context().makeCurrent();
    EXPECT_FALSE(draw(shared).isValid());
    // The shared pictures hand their renderer back with its context current.
    EXPECT_EQ(largestDifference(draw(pictures().renderer()), expected), 0);
    other.reset();
    EXPECT_EQ(largestDifference(draw(pictures().renderer()), expected), 0);
}

TEST(OffscreenRender, PicturesAreWrittenAsPngAndBadPathsReportAnError) {
    RgbaBitmap picture = solidBitmap(4, 3, 10, 20, 30);
    const host::testing::TemporaryFolder folder{"playden-render"};
    const auto path = folder / "picture.png";
    std::string error;
    ASSERT_TRUE(writePng(picture, path.string(), &error)) << error;
    auto loaded = TextureResource::load(path.string(), TextureSemantic::color);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->bitmap(), picture);

    EXPECT_FALSE(writePng(picture, "/nonexistent-folder/x.png", &error));
    EXPECT_NE(error.find("/nonexistent-folder/x.png"), std::string::npos);
    EXPECT_FALSE(writePng(RgbaBitmap{}, path.string(), &error));
}

} // namespace
} // namespace host::testing
