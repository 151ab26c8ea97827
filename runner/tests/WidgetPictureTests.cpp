// The 3D widgets on a table, drawn off-screen with the generated interface assets, so that a
// person can look at them (PLAYDEN_PICTURES names a folder for the PNG).
#include "runner/tests/InGameUiAssetsFixture.hpp"

#include "platform/entities/ScalerComponent.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"
#include "uicomponents/PlayerBadge.hpp"

#include "host/render/OffscreenPicture.hpp"
#include "host/render/Png.hpp"
#include "host/graphics/ImageSurface.hpp"
#include "host/ui/ViewHost.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "host/ui/tests/TestSupportRendering.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "host/scene/Scene.hpp"
#include "platform/pictures/PixelWalk.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

using WidgetPicture = runnertest::InGameUiAssetsFixture;

// Pixels that are neither the table's brown nor the background.
int interfacePixels(const host::RgbaBitmap& image, int x0, int y0, int x1, int y1) {
    int count = 0;
    platform::forEachPixel(image,
                           [&](platform::PixelColor p) {
                               const bool wood = p.r > p.b + 25 && p.g < p.r && std::abs(p.r - 107) < 60;
                               count += !wood;
                           },
                           {y0, y1, x0, x1});
    return count;
}

TEST_F(WidgetPicture, ButtonsHintBoxScoreCardAndMarkersOnTheTable) {
    auto set = loadInGameUiAssets();
    auto widgets = platform::InGameWidgets::from(set, nullptr, nullptr, nullptr);

    host::Scene scene;
    auto anchor = host::Entity::make("anchor");
    scene.addAnchor(anchor);
    host::PhysicallyBasedMaterial wood;
    wood.baseColor.tint = {0.42f, 0.27f, 0.16f, 1.0f};
    wood.roughness = {0.7f, std::nullopt};
    auto table =
        host::ModelEntity::make("table", {host::MeshResource::generateBox({1.0f, 0.04f, 0.8f}), {wood}});
    table->setPosition({0.0f, -0.02f, 0.0f});
    anchor->addChild(table);

    // Buttons stand up at the back; the hint box, score card and markers lie on the table.
    auto roll =
        widgets.makeButton(platform::QFString::verbatim("Roll dice"), std::nullopt, std::nullopt, [] {});
    roll->entity()->setPosition({-0.1f, 0.02f, -0.05f});
    anchor->addChild(roll->entity());
    auto pressed =
        widgets.makeButton(platform::QFString::verbatim("Done"), std::nullopt, std::nullopt, [] {});
    pressed->showPressed();
    pressed->entity()->setPosition({0.05f, 0.02f, -0.05f});
    anchor->addChild(pressed->entity());
    auto close = widgets.makeIconButton(platform::QFIconButtonStyle::close, {}, true, [] {});
    close->entity()->setPosition({0.16f, 0.025f, -0.05f});
    anchor->addChild(close->entity());

    auto hint =
        widgets.makeHintBox(platform::QFString::verbatim("Your turn"),
                            platform::QFString::verbatim("Pick a square"), platform::HintBoxIcon::arrowUp);
    hint->entity()->setPosition({-0.08f, 0.001f, 0.08f});
    anchor->addChild(hint->entity());
    auto card = widgets.makeRoundScoreCard(platform::ScoreCardData::fromList(
        {{platform::PlayerSlotOccupant::ai(platform::AIColor::red), 12,
          platform::ScoreCardEntryTint::standard, true},
         {platform::PlayerSlotOccupant::ai(platform::AIColor::blue), 7,
          platform::ScoreCardEntryTint::standard, false},
         {platform::PlayerSlotOccupant::ai(platform::AIColor::yellow), -3,
          platform::ScoreCardEntryTint::negative, false},
         {platform::PlayerSlotOccupant::none(), 0, platform::ScoreCardEntryTint::standard, false}}));
    card->entity()->setPosition({0.14f, 0.003f, 0.09f});
    anchor->addChild(card->entity());
    auto markers = widgets.makeFeedbackService();
    for (int i = 0; i < 3; ++i) {
        auto marker = markers->createFeedback(i, {-0.12f + 0.06f * i, 0.002f, 0.2f});
        anchor->addChild(marker.entity);
    }
    markers->showAvailableAndCancel(scene, {0, 1}, {1});
    markers->showWarnings(scene, {2});

    // Labels draw on the loop; the hint box grows and the markers fade in over a few frames.
    loop.runUntilIdle();
    hint->show();
    for (int i = 0; i < 20; ++i) {
        platform::ScalerSystem::step(*hint->entity(), 0.05);
        hint->updateLayout(0.05);
        for (const auto& e : scene.entitiesWith<platform::FeedbackComponent>())
            platform::QFFeedbackSystem::updateMarker(*e, 0.05);
        loop.runUntilIdle();
    }
    ASSERT_TRUE(hint->isVisible());

    auto camera = host::PerspectiveCamera::makeEntity();
    const glm::vec3 focus{0.02f, 0.0f, 0.06f};
    camera->look(focus, focus + glm::normalize(glm::vec3(0.0f, 1.6f, 1.0f)) * 0.55f, {0.0f, 1.0f, 0.0f},
                 nullptr);
    anchor->addChild(camera);
    host::SceneBackground background;
    background.kind = host::SceneBackground::SolidColor{{0.16f, 0.18f, 0.22f, 1.0f}};
    std::string error;
    auto pictures = host::OffscreenPicture::create(&error);
    if (!pictures)
        PLAYDEN_SKIP_WITHOUT_RENDERING("no off-screen rendering here: " << error);
    auto image = pictures->render(scene, *camera, background, 1280, 720);
    if (const char* folder = std::getenv("PLAYDEN_PICTURES")) {
        std::filesystem::create_directories(folder);
        host::writePng(image, std::string(folder) + "/widgets3d-table.png");
    }
    // Something other than the table shows in the middle of the view, where the widgets are.
    EXPECT_GT(interfacePixels(image, 320, 180, 960, 540), 20000);
}

// A player's badge with the avatar face of the player's colour, as a person sees it.
TEST_F(WidgetPicture, ABadgeShowsTheAvatarFaceOfThePlayersColour) {
    auto assets = std::dynamic_pointer_cast<const platform::BasicUiAssets>(loadInGameUiAssets());
    ASSERT_TRUE(assets);
    const auto& face = platform::avatarIcon(*assets, platform::PlayerColor::blue);
    ASSERT_TRUE(face && face->isValid());
    const auto swatch = platform::color(platform::PlayerColor::blue);
    const host::Rgba blue{static_cast<float>(swatch.red()), static_cast<float>(swatch.green()),
                          static_cast<float>(swatch.blue()), 1.0f};
    host::ui::ViewHost view(ui::PlayerBadge(platform::QFString::verbatim("Ada"), blue,
                                            host::ui::Image::bitmap(host::ImageSurface::fromRgba(*face))),
                            host::ui::Size{320, 90});
    host::ui::testing::settle(view, loop);
    host::ui::testing::keepPicture(view, "badge-avatar.png");

    // The middle of the avatar shows the middle of the face.
    const auto at = [&](int x, int y) {
        const std::size_t i = (static_cast<std::size_t>(y) * face->width + x) * 4;
        return host::Rgba{face->pixels[i] / 255.0f, face->pixels[i + 1] / 255.0f,
                          face->pixels[i + 2] / 255.0f, 1};
    };
    const host::Rgba expected = at(face->width / 2, face->height / 2);
    // The badge is 70 high in the middle of a clear view; the avatar is its leading square, the
    // first thing drawn opaque from the left on the middle row.
    int left = 0;
    while (left < 320 && view.layer().pixel(left, 45).a < 0.9f)
        ++left;
    const host::Rgba shown = view.layer().pixel(left + 35, 45);
    EXPECT_NEAR(shown.r, expected.r, 0.2f);
    EXPECT_NEAR(shown.g, expected.g, 0.2f);
    EXPECT_NEAR(shown.b, expected.b, 0.2f);
}

} // namespace
