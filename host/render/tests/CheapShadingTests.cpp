// The cheaper shading path (RendererOptions::cheapShading) against the full one: the same
// scenes drawn by both must look alike, region by region.
#include "host/render/tests/RenderTestSupport.hpp"

#include <algorithm>
#include <cmath>
#include <string>

namespace host::testing {
namespace {

constexpr int frameWidth = 320, frameHeight = 200;

// The largest difference of mean colour (0...255) between the pictures over a grid of
// columns x rows regions of the rectangle.
float largestRegionDifference(const RgbaBitmap& a, const RgbaBitmap& b, const PixelRect& area, int columns,
                              int rows) {
    float largest = 0;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const int x = area.x + area.width * column / columns, y = area.y + area.height * row / rows;
            const int w = area.x + area.width * (column + 1) / columns - x,
                      h = area.y + area.height * (row + 1) / rows - y;
            const Rgb p = meanColor(a, x, y, w, h), q = meanColor(b, x, y, w, h);
            largest = std::max({largest, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b)});
        }
    }
    return largest;
}

// How much the pixels of the rectangle vary: the mean difference between neighbours in a row.
float roughness(const RgbaBitmap& picture, const PixelRect& area) {
    double sum = 0;
    for (int y = area.y; y < area.y + area.height; ++y) {
        for (int x = area.x; x + 1 < area.x + area.width; ++x)
            sum += std::abs(pixel(picture, x + 1, y).g - pixel(picture, x, y).g);
    }
    return static_cast<float>(sum / (static_cast<double>(area.width - 1) * area.height));
}

// A checkerboard of bright colours seen from above, with detail a blur has to soften.
struct Checkerboard {
    Scene scene;
    std::shared_ptr<Entity> camera = makeCamera({0, 3, 0.0001f}, {0, 0, 0});
    SceneBackground background;

    Checkerboard() {
        UnlitMaterial board;
        board.color.texture = MaterialTexture{TextureResource::make(brightSquares())};
        auto root = Entity::make("root");
        root->addChild(makeBox("board", Vec3(6, 0.01f, 6), board));
        scene.addAnchor(root);
        background.kind = SceneBackground::SolidColor{{0.1f, 0.1f, 0.1f, 1}};
    }
    RgbaBitmap draw(bool cheap, const PixelRect& panel, float radius, float corner) {
        Renderer& r = picturesShaded(cheap).renderer();
        r.invalidate();
        r.beginFrame(frameWidth, frameHeight);
        r.drawScene(scene, *camera, background, {0, 0, frameWidth, frameHeight}, 0);
        r.blurBackdrop(panel, radius, corner);
        return r.readPixels();
    }
};

// A glass panel blurred from a quarter of the frame looks as one blurred from half of it,
// amid the frame and where it meets the frame's edges (where the quarter picture's
// surroundings in its buffer must not be read), and everything beside the panel is untouched.
TEST(CheapShading, AGlassPanelBlurredFromAQuarterOfTheFrameLooksAsOneBlurredFromHalfOfIt) {
    struct Case {
        const char* name;
        PixelRect panel;
        float radius, corner;
    };
    const Case cases[] = {
        {"amid the frame", {100, 60, 96, 80}, 20.0f, 12.0f},
        {"along the right edge from top to bottom", {250, 0, 70, 200}, 24.0f, 16.0f},
        {"in the top left corner", {0, 0, 64, 40}, 16.0f, 6.0f},
    };
    Checkerboard board;
    const RgbaBitmap sharp = board.draw(false, {0, 0, 0, 0}, 0, 0);
    for (const Case& c : cases) {
        const RgbaBitmap full = board.draw(false, c.panel, c.radius, c.corner);
        const RgbaBitmap cheap = board.draw(true, c.panel, c.radius, c.corner);
        keepPicture(full, std::string("half-blur-") + c.name);
        keepPicture(cheap, std::string("quarter-blur-") + c.name);
        EXPECT_LT(roughness(full, c.panel), roughness(sharp, c.panel) / 2)
            << c.name << ": the panel is blurred";
        // Bright colours a few times the blur's width apart are the hardest case: within 5 of
        // 255 by region, and 8 along the sides (the buffer's other pictures read there would
        // show as dark or coloured edges, tens of steps off).
        EXPECT_LE(largestRegionDifference(full, cheap, c.panel, 4, 4), 5.0f) << c.name;
        // Its outermost pixels, in strips along each side.
        const PixelRect& p = c.panel;
        const PixelRect sides[] = {{p.x, p.y, p.width, 2},
                                   {p.x, p.y + p.height - 2, p.width, 2},
                                   {p.x, p.y, 2, p.height},
                                   {p.x + p.width - 2, p.y, 2, p.height}};
        for (const PixelRect& side : sides) {
            EXPECT_LE(largestRegionDifference(full, cheap, side, 4, 4), 8.0f)
                << c.name << ": the side at " << side.x << "," << side.y;
        }
        // Beside the panel both show the board as drawn.
        const PixelRect beside = p.x > frameWidth / 2
                                     ? PixelRect{0, 0, p.x, frameHeight}
                                     : PixelRect{p.x + p.width, 0, frameWidth - p.x - p.width, frameHeight};
        EXPECT_EQ(largestRegionDifference(sharp, cheap, beside, 4, 4), 0.0f) << c.name;
    }
}

// A blur narrower than 16 pixels would keep detail finer than a quarter of the frame: the
// cheaper path blurs it from half the frame, as the full one does.
TEST(CheapShading, ANarrowBlurIsBlurredFromHalfOfTheFrameOnBothPaths) {
    Checkerboard board;
    const PixelRect panel{100, 60, 96, 80};
    const RgbaBitmap full = board.draw(false, panel, 8.0f, 6.0f);
    const RgbaBitmap cheap = board.draw(true, panel, 8.0f, 6.0f);
    EXPECT_EQ(largestRegionDifference(full, cheap, panel, 8, 8), 0.0f);
}

// A sky whose colour changes along every direction: hue around the horizon, brightness with
// height, and a bright band a reflection must find in its place.
RgbaBitmap bandedSky() {
    constexpr int w = 128, h = 64;
    RgbaBitmap sky = solidBitmap(w, h, 0, 0, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const double turn = 2.0 * 3.14159265 * x / w;
            const double up = 1.0 - static_cast<double>(y) / h;
            auto* p = sky.pixels.data() + (y * w + x) * 4;
            p[0] = static_cast<std::uint8_t>(40 + 180 * up * (0.5 + 0.5 * std::cos(turn)));
            p[1] = static_cast<std::uint8_t>(40 + 180 * up * (0.5 + 0.5 * std::cos(turn + 2.1)));
            p[2] = static_cast<std::uint8_t>(40 + 180 * up * (0.5 + 0.5 * std::cos(turn + 4.2)));
            if (x % 32 < 3)
                p[0] = p[1] = p[2] = 255;
        }
    }
    return sky;
}

// Materials found by the fitted sky lookup reflect the sky as those found by its inverse
// trigonometry do: polished and rough metal, a clear coat and plain paint, each seen all round
// on a sphere (every direction of reflection, across the sky picture's seam behind the camera).
TEST(CheapShading, ReflectionsFoundByTheFittedSkyLookupMatchThoseOfTheExactOne) {
    Scene scene;
    auto root = Entity::make("root");
    scene.addAnchor(root);
    PhysicallyBasedMaterial mirror = matte({0.95f, 0.95f, 0.95f, 1});
    mirror.metallic.scale = 1.0f;
    mirror.roughness.scale = 0.0f;
    PhysicallyBasedMaterial brushed = mirror;
    brushed.roughness.scale = 0.45f;
    PhysicallyBasedMaterial coated = matte({0.6f, 0.1f, 0.1f, 1});
    coated.clearcoat.scale = 1.0f;
    coated.clearcoatRoughness.scale = 0.05f;
    PhysicallyBasedMaterial paint = matte({0.2f, 0.5f, 0.8f, 1});
    const Material materials[] = {mirror, brushed, coated, paint};
    for (int i = 0; i < 4; ++i) {
        auto sphere = ModelEntity::make(
            "sphere", ModelComponent{MeshResource::generateSphere(0.45f, 48), {materials[i]}});
        sphere->setPosition({-1.5f + static_cast<float>(i), 0, 0});
        root->addChild(sphere);
    }
    auto camera = makeCamera({0, 0.4f, 2.2f}, {0, 0, 0});
    SceneBackground background;
    auto environment = EnvironmentResource::make("banded", TextureResource::make(bandedSky()));
    background.kind = SceneBackground::Skybox{environment};
    background.lighting = environment;
    const RgbaBitmap full = picturesShaded(false).render(scene, *camera, background, frameWidth, frameHeight);
    const RgbaBitmap cheap = picturesShaded(true).render(scene, *camera, background, frameWidth, frameHeight);
    keepPicture(full, "sky-lookup-exact");
    keepPicture(cheap, "sky-lookup-fitted");
    EXPECT_LE(largestRegionDifference(full, cheap, {0, 0, frameWidth, frameHeight}, 16, 10), 0.5f);
    int largest = 0;
    for (std::size_t i = 0; i < full.pixels.size(); ++i) {
        largest = std::max(largest, std::abs(int(full.pixels[i]) - int(cheap.pixels[i])));
    }
    EXPECT_LE(largest, 2);
    // The polished sphere shows the sky's bright band: there is something to get wrong.
    EXPECT_GT(roughness(full, {40, 70, 40, 60}), 3.0f);
}

// Material textures on the cheaper path are read from the nearest mip level alone: a floor of
// coloured squares receding from the camera, across many levels, looks as the one blended
// between levels, region by region, and still shows its squares where they are large.
TEST(CheapShading, TexturesReadFromTheNearestMipLevelLookAsOnesBlendedBetweenLevels) {
    RgbaBitmap squares = solidBitmap(256, 256, 0, 0, 0);
    for (int y = 0; y < 256; ++y) {
        for (int x = 0; x < 256; ++x) {
            const int square = (x / 8 + y / 8) % 3;
            std::uint8_t* texel = &squares.pixels[static_cast<std::size_t>((y * 256 + x) * 4)];
            texel[0] = square == 0 ? 220 : 40;
            texel[1] = square == 1 ? 200 : 50;
            texel[2] = square == 2 ? 230 : 30;
        }
    }
    PhysicallyBasedMaterial floor = matte({1, 1, 1, 1});
    floor.baseColor.texture = MaterialTexture{TextureResource::make(squares)};
    Scene scene;
    auto root = Entity::make("root");
    scene.addAnchor(root);
    root->addChild(
        ModelEntity::make("floor", ModelComponent{MeshResource::generateHorizontalPlane(8, 8), {floor}}));
    auto camera = makeCamera({0, 0.5f, 4.0f}, {0, 0, -2.0f});
    SceneBackground background;
    background.kind = SceneBackground::SolidColor{{0.1f, 0.1f, 0.1f, 1}};
    const RgbaBitmap full = picturesShaded(false).render(scene, *camera, background, frameWidth, frameHeight);
    const RgbaBitmap cheap = picturesShaded(true).render(scene, *camera, background, frameWidth, frameHeight);
    keepPicture(full, "mip-blended");
    keepPicture(cheap, "mip-nearest");
    EXPECT_LE(largestRegionDifference(full, cheap, {0, 0, frameWidth, frameHeight}, 16, 10), 3.0f);
    const PixelRect near{0, frameHeight - 40, frameWidth, 40};
    EXPECT_GT(roughness(cheap, near), 1.0f);
    EXPECT_NEAR(roughness(cheap, near), roughness(full, near), 0.2f * roughness(full, near));
}

// A clamped picture keeps its clamping on the cheaper path: its left edge shows nothing of its
// right one.
TEST(CheapShading, AClampedTextureStaysClampedWhenReadFromTheNearestMipLevel) {
    RgbaBitmap picture = solidBitmap(4, 4, 255, 255, 255);
    for (int y = 0; y < 4; ++y) {
        std::uint8_t* texel = &picture.pixels[static_cast<std::size_t>((y * 4 + 3) * 4)];
        texel[1] = texel[2] = 0; // the right column red
    }
    float clampedGreen = 0, repeatedGreen = 0;
    for (const TextureWrap wrap : {TextureWrap::clampToEdge, TextureWrap::repeat}) {
        UnlitMaterial m;
        m.color.texture = MaterialTexture{TextureResource::make(picture, TextureSemantic::color, wrap)};
        Scene scene;
        auto root = Entity::make("root");
        scene.addAnchor(root);
        root->addChild(
            ModelEntity::make("plane", ModelComponent{MeshResource::generateHorizontalPlane(1, 1), {m}}));
        auto camera = makeCamera({0, 2, 0.0001f}, {0, 0, 0});
        SceneBackground background;
        background.kind = SceneBackground::SolidColor{{0, 0, 0, 1}};
        const RgbaBitmap cheap =
            picturesShaded(true).render(scene, *camera, background, frameWidth, frameHeight);
        int left = 0;
        while (left < frameWidth && pixel(cheap, left, frameHeight / 2).r < 100)
            ++left;
        ASSERT_LT(left, frameWidth);
        (wrap == TextureWrap::clampToEdge ? clampedGreen : repeatedGreen) =
            pixel(cheap, left, frameHeight / 2).g;
    }
    EXPECT_GT(clampedGreen, 200.0f);
    EXPECT_LT(repeatedGreen, clampedGreen - 20.0f) << "repeated, the right column shows at the left edge";
}

} // namespace
} // namespace host::testing
