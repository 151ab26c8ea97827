#include "host/render/TextureNeed.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include <gtest/gtest.h>

namespace host {
namespace {

MeshResource::Data quad(Vec2 uvLow, Vec2 uvHigh) {
    MeshResource::Data data;
    data.positions = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}, {5, 5, 5}};
    data.uvs = {uvLow, {uvHigh.x, uvLow.y}, uvHigh, {uvLow.x, uvHigh.y}, {9, 9}};
    data.indices = {0, 1, 2, 0, 2, 3, 4, 4, 4};
    return data;
}

TEST(TextureNeed, TheSpanCoversOnlyThePartsOwnCoordinates) {
    const MeshResource::Data data = quad({0.25f, 0.5f}, {0.5f, 1.0f});
    const UvSpan span = uvSpanOf(data, MeshResource::Part{0, 6, 0});
    EXPECT_FLOAT_EQ(span.u, 0.25f);
    EXPECT_FLOAT_EQ(span.v, 0.5f);
    // The last triangle's vertex far off belongs to another part.
    EXPECT_FLOAT_EQ(uvSpanOf(data, MeshResource::Part{6, 3, 0}).u, 0.0f);
    MeshResource::Data without = data;
    without.uvs.clear();
    EXPECT_FLOAT_EQ(uvSpanOf(without, MeshResource::Part{0, 6, 0}).u, 0.0f);
}

TEST(TextureNeed, TheAreaIsTheUnclippedRectangleAroundTheBox) {
    const BoundingBox box{{-1, -1, 0}, {1, 1, 0}};
    // Orthographic: the box fills the whole view, then half its width and height.
    EXPECT_NEAR(*screenArea(box, Mat4(1.0f), 200, 100), 200.0 * 100.0, 1e-6);
    EXPECT_NEAR(*screenArea(box, glm::scale(Mat4(1.0f), Vec3(0.5f, 0.5f, 1.0f)), 200, 100), 100.0 * 50.0,
                1e-6);
    // Larger than the view: not clipped to it.
    EXPECT_NEAR(*screenArea(box, glm::scale(Mat4(1.0f), Vec3(4.0f, 4.0f, 1.0f)), 200, 100), 800.0 * 400.0,
                1e-3);
    // Partly behind a perspective camera: may cover anything.
    const Mat4 camera = glm::perspective(1.0f, 2.0f, 0.1f, 100.0f);
    EXPECT_FALSE(screenArea(BoundingBox{{-1, -1, -5}, {1, 1, 1}}, camera, 200, 100).has_value());
    EXPECT_TRUE(screenArea(BoundingBox{{-1, -1, -5}, {1, 1, -4}}, camera, 200, 100).has_value());
    EXPECT_FALSE(screenArea(BoundingBox{}, Mat4(1.0f), 200, 100).has_value());
}

TEST(TextureNeed, LevelsAreLeftOutOnlyWhileTheNextKeepsMoreTexelsThanPixels) {
    const UvSpan whole{1.0f, 1.0f};
    struct Case {
        int width, height;
        UvSpan span;
        std::optional<double> area;
        int levels;
    };
    const Case cases[] = {
        {1024, 1024, whole, 1024.0 * 1024.0, 0},        // shown at its size
        {1024, 1024, whole, 600.0 * 600.0, 0},          // 1.7 texels a pixel: 512 would be too few
        {1024, 1024, whole, 300.0 * 300.0, 1},          // 3.4 texels a pixel: 512 keeps 1.7
        {680, 996, whole, 171.0 * 245.0, 1},            // a yacht score sheet on the table
        {1024, 1024, whole, 16.0 * 16.0, 5},            // small and far: down to 32, 2 texels a pixel
        {1024, 1024, {0.25f, 0.25f}, 64.0 * 64.0, 1},   // a quarter of an atlas over 64 pixels
        {1024, 1024, {4.0f, 4.0f}, 1024.0 * 1024.0, 1}, // repeated four times over its size
        {1024, 1024, whole, std::nullopt, 0},           // may cover anything
        {1024, 1024, {0.0f, 1.0f}, 16.0, 0},            // no span: read anywhere
        {1024, 1024, whole, 0.0, 0},                    // scaled down to nothing: not known
        {1024, 1024, whole, 60.0, 0},                   // a few pixels: not known
        {1024, 2, whole, 64.0, 1},                      // a strip over 64 pixels
    };
    for (const Case& c : cases) {
        EXPECT_EQ(levelsBeyondShownSize(c.width, c.height, c.span, c.area), c.levels)
            << c.width << "x" << c.height << " over " << c.area.value_or(-1.0);
    }
}

} // namespace
} // namespace host
