// A hint box's header stays legible however narrow the window frames the table.
#include "runner/HintBoxLegibility.hpp"
#include "runner/SceneViewHost.hpp"
#include "runner/tests/InGameUiAssetsFixture.hpp"

#include "platform/entities/ScalerComponent.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"

#include "host/render/OffscreenPicture.hpp"
#include "host/render/Png.hpp"
#include "host/scene/MeshResource.hpp"
#include "host/scene/ModelEntity.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace {

struct BareView final : runner::SceneViewHost {
    void onFrame(double) override {}
};

using HintBoxLegibility = runnertest::InGameUiAssetsFixture;

// The view on a wood table, for a person to look at (PLAYDEN_PICTURES names a folder).
void keepPicture(const runner::SceneViewHost& view, host::Vec2 window) {
    const char* folder = std::getenv("PLAYDEN_PICTURES");
    std::string error;
    auto pictures = folder ? host::OffscreenPicture::create(&error) : nullptr;
    if (!pictures)
        return;
    host::PhysicallyBasedMaterial wood;
    wood.baseColor.tint = {0.42f, 0.27f, 0.16f, 1.0f};
    auto table =
        host::ModelEntity::make("table", {host::MeshResource::generateBox({1.2f, 0.04f, 1.2f}), {wood}});
    table->setPosition({0.0f, -0.02f, 0.0f});
    view.rootAnchor()->addChild(table);
    const auto image =
        pictures->render(*view.scene(), *view.camera(), view.background(), int(window.x), int(window.y));
    table->removeFromParent();
    std::filesystem::create_directories(folder);
    host::writePng(image, std::string(folder) + "/hint-header-" + std::to_string(int(window.x)) + "x" +
                              std::to_string(int(window.y)) + ".png");
}

// The header text's size on screen (its style's row height: the font's size), measured on the
// label's own plane.
float headerLabelPoints(const platform::QFHintBox& box, const host::Entity& camera, host::Vec2 viewSize) {
    const auto& label = *box.headerLabel();
    const float half = platform::QFLabelStyle::plainLightMedium12().rowHeightInMm / 1000.0f / 2;
    const auto top = host::PerspectiveCamera::project(
        camera, label.entity()->convertPositionTo({0, half, 0}, nullptr), viewSize);
    const auto bottom = host::PerspectiveCamera::project(
        camera, label.entity()->convertPositionTo({0, -half, 0}, nullptr), viewSize);
    return top && bottom ? glm::length(*top - *bottom) : 0.0f;
}

TEST_F(HintBoxLegibility, TheHeaderIsAtLeastElevenPointsHighInWideAndNarrowWindows) {
    auto widgets = platform::InGameWidgets::from(loadInGameUiAssets(), nullptr, nullptr, nullptr);
    struct Case {
        host::Vec2 window;
        host::Vec3 eye; // where the framing puts the camera for a whole board
    };
    for (const Case& c : {Case{{1280, 800}, {0, 0.85f, 0.75f}}, Case{{640, 800}, {0, 1.5f, 1.3f}}}) {
        SCOPED_TRACE(std::to_string(int(c.window.x)) + "x" + std::to_string(int(c.window.y)));
        BareView view;
        view.setViewSize(c.window.x, c.window.y, 1);
        auto box = std::static_pointer_cast<platform::QFHintBox>(widgets.makeHintBox(
            platform::QFString::verbatim("Your turn"), platform::QFString::verbatim("Pick a square")));
        box->entity()->setPosition({0.0f, 0.001f, 0.25f});
        view.rootAnchor()->addChild(box->entity());
        loop.runUntilIdle();
        box->show();
        for (int i = 0; i < 10; ++i) {
            view.camera()->look({0, 0, 0}, c.eye, {0, 1, 0}, nullptr);
            view.frame(0.05);
            platform::ScalerSystem::step(*box->entity(), 0.05);
            box->updateLayout(0.05);
            loop.runUntilIdle();
        }
        view.camera()->look({0, 0, 0}, c.eye, {0, 1, 0}, nullptr);
        view.frame(0.05);
        ASSERT_TRUE(box->isVisible());
        EXPECT_GE(headerLabelPoints(*box, *view.camera(), c.window), runner::minimumHintHeaderPoints);
        // It grows only as far as it must.
        EXPECT_LT(headerLabelPoints(*box, *view.camera(), c.window), 2 * runner::minimumHintHeaderPoints);
        keepPicture(view, c.window);
    }
}

// A box whose owner renamed it and asks for a larger header grows in the narrow window until its
// header shows that large (a renamed box was once left at its own size).
TEST_F(HintBoxLegibility, ARenamedBoxGrowsToTheHeaderItAsksFor) {
    auto widgets = platform::InGameWidgets::from(loadInGameUiAssets(), nullptr, nullptr, nullptr);
    const host::Vec2 window{640, 800};
    BareView view;
    view.setViewSize(window.x, window.y, 1);
    auto box = std::static_pointer_cast<platform::QFHintBox>(widgets.makeHintBox(
        platform::QFString::verbatim("Your turn"), platform::QFString::verbatim("Pick a card")));
    box->entity()->setName("A game's own box");
    box->entity()->set(platform::HintBoxLeastHeaderPoints{16.0f});
    box->entity()->setPosition({0.0f, 0.001f, 0.25f});
    view.rootAnchor()->addChild(box->entity());
    loop.runUntilIdle();
    box->show();
    for (int i = 0; i < 10; ++i) {
        view.camera()->look({0, 0, 0}, {0, 0.85f, 0.75f}, {0, 1, 0}, nullptr);
        view.frame(0.05);
        platform::ScalerSystem::step(*box->entity(), 0.05);
        box->updateLayout(0.05);
        loop.runUntilIdle();
    }
    const float shown = headerLabelPoints(*box, *view.camera(), window);
    EXPECT_GE(shown, 16.0f);
    EXPECT_LT(shown, 2 * 16.0f);
}

} // namespace
