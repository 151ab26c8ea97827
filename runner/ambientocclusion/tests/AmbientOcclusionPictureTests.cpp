/*
 * Renders a small scene from straight above and compares the brightness of three pixels: beside a
 * low piece, beneath a raised one and on the open table. The footprints arrive through the main
 * loop, so the test waits for both effects, ticks once to place and tint the decals, and only then
 * renders. The sampled points are given in the scene and projected through the same camera, so
 * they follow any change to it.
 */
#include "runner/ambientocclusion/SimpleAmbientOcclusionHandler.hpp"

#include "platform/entities/PlaneGenerator.hpp"
#include "platform/pictures/PixelWalk.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/render/OffscreenPicture.hpp"
#include "host/render/Png.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "host/scene/Scene.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

using namespace runner;

namespace {

float brightness(const host::RgbaBitmap& b, int x, int y) {
    const auto p = platform::pixelAt(b, x, y);
    return static_cast<float>(p.r + p.g + p.b) / 3.0f;
}

// Seen from above: a low piece casts a dark shadow around itself, a high one a lighter one, and
// the table far from both keeps its colour.
TEST(AmbientOcclusionPictureTests, ShadowsDarkenTheTableAndFadeWithHeight) {
    std::string error;
    auto pictures = host::OffscreenPicture::create(&error);
    ASSERT_TRUE(pictures) << error;
    host::TestMainLoop loop;
    host::Scene scene;
    auto table = host::Entity::make("table");
    scene.addAnchor(table);
    // Unlit materials take no shading from lights, so a darker spot on the table comes from a
    // decal.
    host::UnlitMaterial white;
    white.color.tint = host::Color{0.8f, 0.7f, 0.55f, 1.0f};
    table->addChild(host::ModelEntity::make(
        "top", host::ModelComponent{platform::PlaneGenerator::planeWithDepth(1.0f, 1.0f), {white}}));
    host::UnlitMaterial red;
    red.color.tint = host::Color{0.8f, 0.1f, 0.1f, 1.0f};
    auto piece = [&](float x, float height) {
        auto e = host::ModelEntity::make(
            "piece",
            host::ModelComponent{host::MeshResource::generateBox(host::Vec3(0.03f, 0.01f, 0.03f)), {red}});
        e->setPosition(host::Vec3(x, height, 0.0f));
        table->addChild(e);
        return e;
    };
    // With the table's plane at 0.001 and a maximum distance of 1, the low piece drops 0.005 and
    // its decal gets an opacity of 0.995. The raised one drops 0.249 and gets 0.751.
    auto low = piece(-0.1f, 0.006f);
    auto high = piece(0.1f, 0.25f);
    auto handler = SimpleAmbientOcclusionHandler::make(true, table, 1.0f);
    handler->addEffect(low, SimpleAmbientOcclusionHandler::Shape::circular(0.02f),
                       SimpleAmbientOcclusionHandler::AffectedSurface::table());
    handler->addEffect(high, SimpleAmbientOcclusionHandler::Shape::circular(0.02f),
                       SimpleAmbientOcclusionHandler::AffectedSurface::table());
    ASSERT_TRUE(loop.runUntil([&] { return handler->effects().size() == 2; }, 10.0));
    // Decals are attached at full opacity, so without this tick the raised piece's shadow would
    // not be any lighter.
    handler->tick(0.016);

    auto camera = host::PerspectiveCamera::makeEntity();
    table->addChild(camera);
    // The view runs along the y axis, so the up vector has to be another one, here -z.
    camera->look(host::Vec3(0.0f), host::Vec3(0.0f, 0.5f, 0.0f), host::Vec3(0, 0, -1), nullptr);
    const auto picture = pictures->render(scene, *camera, {}, 400, 400);
    if (const char* dir = std::getenv("PLAYDEN_TEST_PICTURES")) {
        host::writePng(picture, std::string(dir) + "/ambient_occlusion.png");
    }
    auto at = [&](const host::Vec3& world) {
        return *host::PerspectiveCamera::project(*camera, world, host::Vec2(400, 400));
    };
    // Just beside the low piece, inside its shadow's opaque disc but outside its footprint; the
    // high piece's shadow lies straight below it, away from where perspective draws the piece.
    const auto besideLow = at(host::Vec3(-0.1f, 0.0f, 0.018f));
    // Seen from 0.5 up, a piece at height 0.25 and x 0.1 covers the table around x 0.2, which
    // leaves this point in view.
    const auto besideHigh = at(host::Vec3(0.1f, 0.0f, 0.0f));
    // Each decal is 0.068 wide and so reaches 0.034 from its piece, far short of this point.
    const auto open = at(host::Vec3(0.0f, 0.0f, 0.2f));
    const float table_ = brightness(picture, static_cast<int>(open.x), static_cast<int>(open.y));
    const float lowShadow = brightness(picture, static_cast<int>(besideLow.x), static_cast<int>(besideLow.y));
    const float highShadow =
        brightness(picture, static_cast<int>(besideHigh.x), static_cast<int>(besideHigh.y));
    EXPECT_LT(lowShadow, table_ * 0.5f) << "a piece on the table shades it";
    EXPECT_LT(highShadow, table_) << "a raised piece still shades it";
    EXPECT_GT(highShadow, lowShadow) << "but less";
}

} // namespace
