// Parts that animate with time stop costing frames while they rest, keeping a steady look.
#include "host/render/tests/RenderTestSupport.hpp"

namespace host::testing {
namespace {

constexpr int restingWidth = 160, restingHeight = 100;
constexpr std::size_t restingFramePixels = static_cast<std::size_t>(restingWidth) * restingHeight;

// A box whose glow pulses, as backgammon's movable checkers do, beside a matte one, on a floor.
struct PulsingTable {
    Scene scene;
    std::shared_ptr<Entity> root = Entity::make("root");
    std::shared_ptr<Entity> camera = makeCamera({0, 2.2f, 1.2f}, {0, 0, 0});
    SceneBackground background;
    std::shared_ptr<ModelEntity> pulsing;
    OffscreenPicture& picture;

    PulsingTable(OffscreenPicture& drawnBy, Vec3 glow) : picture(drawnBy) {
        background.kind = SceneBackground::SolidColor{{0.1f, 0.1f, 0.1f, 1}};
        scene.addAnchor(root);
        root->addChild(makeFloor(3.0f, matte({0.3f, 0.3f, 0.3f, 1})));
        CustomMaterial glowing;
        glowing.surfaceShader = "FresnelGlowPulsate";
        glowing.baseColor.tint = {0.4f, 0.4f, 0.4f, 1};
        glowing.custom.value = Vec4(glow.x, glow.y, glow.z, 0.0f);
        pulsing = makeBox("pulsing", Vec3(0.6f), glowing);
        pulsing->setPosition({0, 0.3f, 0});
        root->addChild(pulsing);
    }

    Renderer& renderer() { return picture.renderer(); }
    RgbaBitmap draw(double time) {
        picture.context().makeCurrent();
        renderer().beginFrame(restingWidth, restingHeight);
        renderer().drawScene(scene, *camera, background, {0, 0, restingWidth, restingHeight}, time);
        return renderer().readPixels();
    }
    RgbaBitmap drawWhole(double time) {
        renderer().invalidate();
        return draw(time);
    }
    Rgb boxColour(const RgbaBitmap& frame) const { return meanColor(frame, 70, 40, 20, 15); }
};

// Drawn by the shared renderer, which draws parts that animate with time in every frame; each
// test starts with them moving and leaves them so.
class RestingAnimations : public ::testing::Test {
protected:
    void SetUp() override { pictures().renderer().setAnimationsResting(false); }
    void TearDown() override { pictures().renderer().setAnimationsResting(false); }
};

TEST_F(RestingAnimations, ResolveIntoOneSteadyFrameDrawNothingMoreAndMoveAgainWhenWoken) {
    PulsingTable table(pictures(), {0.9f, 0.8f, 0.3f});
    Renderer& r = table.renderer();
    const auto scenePixels = [&] {
        return r.statistics().scenePixelsDrawn;
    };
    table.draw(1.0);
    table.draw(1.2);
    EXPECT_GT(scenePixels(), 0u) << "moving: the glow is drawn again when due";
    ASSERT_TRUE(r.animationDue());
    EXPECT_NEAR(*r.animationDue(), 1.2, 1e-6) << "due again in the next frame";

    r.setAnimationsResting(true);
    ASSERT_TRUE(r.animationDue()) << "the frame that steadies the glow is owed at once";
    EXPECT_LE(*r.animationDue(), 1.2);
    const RgbaBitmap rested = table.draw(1.25);
    EXPECT_GT(scenePixels(), 0u);
    EXPECT_LT(scenePixels(), restingFramePixels / 2) << "only around the glowing box";
    EXPECT_FALSE(r.animationDue());
    for (const double time : {1.4, 3.0, 30.0}) {
        const RgbaBitmap still = table.draw(time);
        EXPECT_EQ(scenePixels(), 0u) << "at " << time;
        EXPECT_EQ(largestDifference(still, rested), 0) << "at " << time;
        EXPECT_FALSE(r.animationDue());
    }
    // The steady look is the glow of time 0, drawn whole alike, and is lit: not the dark end
    // of the pulse.
    EXPECT_EQ(largestDifference(table.drawWhole(31.0), rested), 0);
    r.setAnimationsResting(false);
    const RgbaBitmap atZero = table.drawWhole(0.0);
    EXPECT_EQ(largestDifference(atZero, rested), 0);
    const RgbaBitmap darkest = table.drawWhole(3.0 * 3.14159265 / 8.0); // sin(4 t) = -1
    EXPECT_GT(table.boxColour(rested).g, table.boxColour(darkest).g + 15);

    // Woken, the glow takes the frame's time again at once.
    r.setAnimationsResting(true);
    table.draw(40.0);
    r.setAnimationsResting(false);
    ASSERT_TRUE(r.animationDue());
    EXPECT_LE(*r.animationDue(), 40.0);
    const RgbaBitmap moving = table.draw(40.3);
    EXPECT_GT(scenePixels(), 0u);
    EXPECT_GT(largestDifference(moving, rested), 15) << "another phase of the pulse";
    EXPECT_EQ(largestDifference(moving, table.drawWhole(40.3)), 0);
    ASSERT_TRUE(r.animationDue());
    EXPECT_GT(*r.animationDue(), 40.0);
}

// Resting does not hold back anything else: a part that moves is drawn as ever.
TEST_F(RestingAnimations, StillDrawWhatMoves) {
    PulsingTable table(pictures(), {0.9f, 0.8f, 0.3f});
    Renderer& r = table.renderer();
    r.setAnimationsResting(true);
    table.draw(5.0);
    table.draw(5.5);
    EXPECT_EQ(r.statistics().scenePixelsDrawn, 0u);
    table.pulsing->setPosition({0.4f, 0.3f, 0});
    const RgbaBitmap moved = table.draw(6.0);
    EXPECT_GT(r.statistics().scenePixelsDrawn, 0u);
    EXPECT_EQ(largestDifference(moved, table.drawWhole(6.0)), 0);
    EXPECT_FALSE(r.animationDue());
}

} // namespace
} // namespace host::testing
