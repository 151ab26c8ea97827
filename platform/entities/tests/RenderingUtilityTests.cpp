/*
 * Exercises the rendering helpers on small in-memory inputs: bitmaps of one shade, a view that can
 * refuse to draw, and resources made on the spot. The tests build their own inputs and pass
 * nothing on to one another. Fatal outcomes are checked as death tests, which run the failing
 * statement in a child process, so the test goes on afterwards.
 */
#include "platform/entities/AnimationClipExtraction.hpp"
#include "platform/entities/BackgroundEnvironment.hpp"
#include "platform/entities/PlaneGenerator.hpp"
#include "platform/entities/TextureRenderer.hpp"
#include "platform/entities/ViewRenderer.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

// Four bytes per pixel, alpha included, all hold the shade: solid(600, 600, 10) gives 1,440,000
// bytes of 10. The product is taken in int before the cast, so w * h * 4 must fit an int.
host::RgbaBitmap solid(int w, int h, std::uint8_t shade) {
    return host::RgbaBitmap{w, h, std::vector<std::uint8_t>(static_cast<std::size_t>(w * h * 4), shade)};
}

// A view that fills itself with one shade, or refuses to draw.
struct FlatView final : RenderableView {
    bool refuses = false;
    std::optional<host::RgbaBitmap> draw(int w, int h, double) const override {
        if (refuses)
            return std::nullopt;
        return solid(w, h, 200);
    }
};

} // namespace

TEST(TextureRenderer, ShowsWhiteUntilTheFirstDrawThenTheImage) {
    TextureRenderer renderer(600, 600);
    auto texture = renderer.textureResource();
    // Before any draw the texture is a single white pixel, not 600 by 600.
    EXPECT_EQ(texture->bitmap(), (host::RgbaBitmap{1, 1, {255, 255, 255, 255}}));
    renderer.draw(solid(600, 600, 10));
    EXPECT_EQ(texture->bitmap().pixels[0], 10);
    EXPECT_EQ(renderer.textureResource(), texture); // the same texture, new content
    renderer.draw(host::RgbaBitmap{600, 600, {}});  // cannot be copied: the previous image stays
    EXPECT_EQ(texture->bitmap().pixels[0], 10);
    EXPECT_DEATH(TextureRenderer(0, 10), "Could not create drawable queue");
}

TEST(PlaneGenerator, EachSizeIsGeneratedOnce) {
    auto vertical = PlaneGenerator::planeWithHeight(2.0f, 1.0f);
    EXPECT_EQ(PlaneGenerator::planeWithHeight(2.0f, 1.0f), vertical);
    auto horizontal = PlaneGenerator::planeWithDepth(2.0f, 1.0f);
    // Both planes were asked for with the same two numbers, so the cache has to tell a height from
    // a depth.
    EXPECT_NE(horizontal, vertical);
    EXPECT_NEAR(horizontal->bounds().max.z - horizontal->bounds().min.z, 1.0f, 1e-6f);
    // 0.0f and -0.0f compare equal but differ in their bits, so equal keys need a hash that treats
    // both zeros alike. The next check looks at that hash directly.
    EXPECT_EQ(PlaneGenerator::planeWithHeight(0.0f, 1.0f), PlaneGenerator::planeWithHeight(-0.0f, 1.0f));
    EXPECT_EQ(PlaneGeneratorCacheKeyHash{}({0.0f, 1.0f, {}, {}}),
              PlaneGeneratorCacheKeyHash{}({-0.0f, 1.0f, {}, {}}));
}

TEST(ViewRenderer, RendersAtThreePixelsPerPoint) {
    FlatView view;
    auto image = ViewRenderer::render(view, 200, 100);
    // 200 points times 3 is 600 pixels, and 100 times 3 is 300.
    EXPECT_EQ(image.width, 600);
    EXPECT_EQ(image.height, 300);
    view.refuses = true;
    EXPECT_DEATH(ViewRenderer::render(view, 200, 100), "Unable to generate CGImage");
    FlatView empty;
    // This view doesn't refuse, so the zero width alone has to be fatal.
    EXPECT_DEATH(ViewRenderer::render(empty, 0, 100), "Unable to generate CGImage");
}

TEST(AnimationClipExtraction, TrimsToTheRangeAndRefusesWhatCannotBeBuilt) {
    auto clip = host::AnimationResource::make("walk", host::AnimationDefinition{{}, 4.0});
    auto part = extract(*clip, "", 0, host::AnimationRepeatMode::none, 1.0, 2.5, std::nullopt, 0, 0, 1.0f);
    // The range 1.0 to 2.5 of the 4.0 long clip leaves 1.5.
    EXPECT_DOUBLE_EQ(part->duration(), 1.5);
    // The end at 9.0 lies past the clip's 4.0; this is fatal rather than cut down to 3.0 to 4.0.
    EXPECT_DEATH(extract(*clip, "", 0, host::AnimationRepeatMode::none, 3.0, 9.0, std::nullopt, 0, 0, 1.0f),
                 "Failed to extract a part of an animation resource");
}

TEST(BackgroundEnvironment, CasesCarryTheirPayloads) {
    auto sky = host::EnvironmentResource::make("LibraryIBL");
    BackgroundEnvironment background{BackgroundEnvironment::skybox{sky}};
    // std::get throws when another case is held, so this checks the case as well as its payload.
    EXPECT_EQ(std::get<BackgroundEnvironment::skybox>(background.value).resource, sky);
    BackgroundEnvironment model{BackgroundEnvironment::skyboxModel{QFModel{{}, host::Entity::make("dome")}}};
    EXPECT_EQ(std::get<BackgroundEnvironment::skyboxModel>(model.value).model.entity->name(), "dome");
    BackgroundEnvironmentIBLSkybox none{BackgroundEnvironmentIBLSkybox::none{}};
    EXPECT_TRUE(std::holds_alternative<BackgroundEnvironmentIBLSkybox::none>(none.value));
}
