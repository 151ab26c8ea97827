/*
 * Renders the demo table off screen and judges it by mean colours of small areas instead of a
 * stored reference picture, so slight rendering differences do not matter. The areas are a strip
 * of sky, a patch of wood and a spot on each red piece, found by projecting the piece's position
 * through the camera that took the picture.
 */
#include "host/render/OffscreenPicture.hpp"
#include "host/render/Png.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/PerspectiveCamera.hpp"
#include "platform/pictures/PixelWalk.hpp"
#include "tools/scenepreview/DemoTable.hpp"

#include <gtest/gtest.h>

#include <cstdlib>

namespace tools {
namespace {

// Used for both rendering and projection; the two must agree or the sampled spots miss the pieces.
constexpr int width = 400, height = 250;

// Divides by the full w * h, so the rectangle must be non-empty and lie inside the picture.
host::Vec3 meanColor(const host::RgbaBitmap& p, int x, int y, int w, int h) {
    host::Vec3 sum(0.0f);
    platform::forEachPixel(p, [&](platform::PixelColor c) { sum += host::Vec3(c.r, c.g, c.b); },
                           {.top = y, .bottom = y + h, .left = x, .right = x + w});
    return sum / static_cast<float>(w * h);
}

TEST(DemoTablePicture, TableSitsInTheMiddleUnderASkyWithRedPiecesWhereTheyStand) {
    std::string error;
    auto pictures = host::OffscreenPicture::create(&error);
    ASSERT_TRUE(pictures) << error;
    DemoTable table = DemoTable::make({.texturedObjects = 0, .decals = 0, .skinnedMesh = true});
    host::RgbaBitmap picture = pictures->render(*table.scene, *table.camera, table.background, width, height);
    // Saved before the checks, so a picture that fails them can still be looked at. The write's
    // result does not affect the test.
    if (const char* folder = std::getenv("PLAYDEN_TEST_PICTURES"))
        host::writePng(picture, std::string(folder) + "/demo_table.png");

    // The sky at the top: bright and warm, not the black a missing background leaves.
    const host::Vec3 sky = meanColor(picture, 0, 0, width, 8);
    EXPECT_GT(sky.r + sky.g + sky.b, 400.0f);
    // Wood around the board: warm brown.
    const host::Vec3 wood = meanColor(picture, 10, height - 30, 60, 20);
    EXPECT_GT(wood.r, wood.g + 15);
    EXPECT_GT(wood.g, wood.b);
    // Each red piece's top is red where the camera projects it.
    int checked = 0;
    for (const auto& child : table.root->children()) {
        if (child->name() != "piece")
            continue;
        // The unchecked cast relies on the name: a child called "piece" has to be a ModelEntity
        // whose first material is physically based.
        const auto* model = static_cast<const host::ModelEntity&>(*child).model();
        const auto& material = std::get<host::PhysicallyBasedMaterial>(model->materials[0]);
        if (material.baseColor.tint.g > 0.2f)
            continue; // the cream ones
        const auto at = host::PerspectiveCamera::project(
            *table.camera, child->position(nullptr) + host::Vec3(0, 0.012f, 0), host::Vec2(width, height));
        ASSERT_TRUE(at);
        const host::Vec3 c =
            meanColor(picture, static_cast<int>(at->x) - 1, static_cast<int>(at->y) - 1, 3, 3);
        // A ratio, not a level, so the check holds for lit and shaded pieces alike.
        EXPECT_GT(c.r, 2.0f * c.g) << "piece at " << at->x << "," << at->y;
        ++checked;
    }
    // Without this the test would pass when the loop found no red piece at all.
    EXPECT_GT(checked, 5);
}

} // namespace
} // namespace tools
