/*
 * Gives render tests shared off-screen renderers, small scenes to draw and ways to measure the
 * bitmaps that come back. The renderers are function-local statics, built on first use and kept
 * for the rest of the program. Several contexts can exist at once, so each accessor makes its own
 * current before returning; a test that switches between renderers has to do so again before
 * drawing. The bitmap helpers share one layout: rows without padding, four bytes per pixel, alpha
 * last.
 */
#include "host/render/tests/RenderTestSupport.hpp"

#include "host/render/Png.hpp"

#include <algorithm>
#include <cstdlib>

namespace host::testing {

OffscreenPicture& pictures() {
    static std::unique_ptr<OffscreenPicture> instance = [] {
        std::string error;
        RendererOptions options;
        options.samples = 1; // exact edges make region checks simpler
        auto p = OffscreenPicture::create(&error, options);
        if (!p)
            ADD_FAILURE() << "no off-screen renderer: " << error;
        return p;
    }();
    // ADD_FAILURE only records the failure and carries on, so a null instance gets here; a
    // reference cannot stand for it, hence the abort.
    if (!instance)
        std::abort();
    // Other pictures' contexts are left current by the tests that make or draw them.
    instance->context().makeCurrent();
    return *instance;
}

// Contexts are slow to make: one per path.
OffscreenPicture& picturesShaded(bool cheap) {
    static auto make = [](int cheapShading) {
        std::string error;
        auto made = OffscreenPicture::create(&error, RendererOptions{.cheapShading = cheapShading});
        if (!made)
            ADD_FAILURE() << "no off-screen renderer: " << error;
        return made;
    };
    // The first call builds both renderers, whichever is asked for, so the one made last need not
    // be the one chosen below.
    static std::unique_ptr<OffscreenPicture> full = make(0), cheaper = make(1);
    if (!full || !cheaper)
        std::abort();
    OffscreenPicture& chosen = cheap ? *cheaper : *full;
    chosen.context().makeCurrent();
    return chosen;
}

Rgb pixel(const RgbaBitmap& picture, int x, int y) {
    // In a picture 160 wide, pixel (3, 2) starts at byte (2 * 160 + 3) * 4 = 1292. Nothing checks
    // the range: x and y must lie inside the picture.
    const std::size_t at = (static_cast<std::size_t>(y) * static_cast<std::size_t>(picture.width) +
                            static_cast<std::size_t>(x)) *
                           4;
    return {static_cast<float>(picture.pixels[at]), static_cast<float>(picture.pixels[at + 1]),
            static_cast<float>(picture.pixels[at + 2])};
}

int largestDifference(const RgbaBitmap& a, const RgbaBitmap& b) {
    // Also keeps the loop below from indexing past the end of b.
    if (a.width != b.width || a.height != b.height || a.pixels.size() != b.pixels.size())
        return 255;
    int largest = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        largest = std::max(largest, std::abs(a.pixels[i] - b.pixels[i]));
    return largest;
}

// The rectangle must lie inside the picture and hold at least one pixel, as the sums are divided
// by its area.
Rgb meanColor(const RgbaBitmap& picture, int x, int y, int width, int height) {
    Rgb sum;
    for (int j = y; j < y + height; ++j) {
        for (int i = x; i < x + width; ++i) {
            Rgb p = pixel(picture, i, j);
            sum.r += p.r;
            sum.g += p.g;
            sum.b += p.b;
        }
    }
    const float n = static_cast<float>(width * height);
    return {sum.r / n, sum.g / n, sum.b / n};
}

bool isRed(const Rgb& c) {
    // The floor of 90 rejects near-black pixels that pass on ratio alone, such as (3, 1, 1).
    return c.r > 90 && c.r > c.g * 2.0f && c.r > c.b * 2.0f;
}

void keepPicture(const RgbaBitmap& picture, const std::string& name) {
    const char* folder = std::getenv("PLAYDEN_TEST_PICTURES");
    if (folder == nullptr)
        return;
    writePng(picture, std::string(folder) + "/" + name + ".png");
}

std::shared_ptr<ModelEntity> makeBox(const std::string& name, Vec3 size, Material material) {
    return ModelEntity::make(name, ModelComponent{MeshResource::generateBox(size), {std::move(material)}});
}

std::shared_ptr<ModelEntity> makeFloor(float size, Material material) {
    return ModelEntity::make(
        "floor", ModelComponent{MeshResource::generateHorizontalPlane(size, size), {std::move(material)}});
}

std::shared_ptr<Entity> makeCamera(Vec3 from, Vec3 at) {
    auto camera = PerspectiveCamera::makeEntity();
    // look takes the target first, the reverse of this function's parameters.
    camera->look(at, from, Vec3(0, 1, 0), nullptr);
    return camera;
}

PhysicallyBasedMaterial matte(Color color) {
    PhysicallyBasedMaterial m;
    m.baseColor.tint = color;
    m.roughness.scale = 0.8f;
    return m;
}

RgbaBitmap brightSquares() {
    RgbaBitmap squares = solidBitmap(16, 16, 0, 0, 0);
    const std::uint8_t colours[4][3] = {{230, 30, 30}, {30, 220, 40}, {40, 60, 230}, {240, 240, 240}};
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            // Each square is one pixel: row 0 starts at index 0, row 1 at 2, and row 2 at 4 % 4 =
            // 0 again.
            const auto* c = colours[(x + 2 * y) % 4];
            // Copies three bytes, so alpha stays at the 255 that solidBitmap filled in.
            std::copy(c, c + 3, squares.pixels.begin() + (y * 16 + x) * 4);
        }
    }
    return squares;
}

RgbaBitmap solidBitmap(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                       std::uint8_t a) {
    RgbaBitmap bitmap{width, height, {}};
    for (int i = 0; i < width * height; ++i)
        bitmap.pixels.insert(bitmap.pixels.end(), {r, g, b, a});
    return bitmap;
}

RedBoxOnBlue::RedBoxOnBlue(float side, Vec3 from) : camera(makeCamera(from, {0, 0, 0})) {
    auto root = Entity::make("root");
    root->addChild(makeBox("box", Vec3(side), matte({0.8f, 0.05f, 0.05f, 1})));
    scene.addAnchor(root);
    background.kind = SceneBackground::SolidColor{{0.0f, 0.0f, 0.4f, 1}};
}

void drawFrameWithoutViews(Renderer& renderer, int width, int height) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 0);
    // Steps seven pixels at a time, running on across row ends: i = 3, 31, 59 are the alpha bytes
    // of pixels 0, 7, 14.
    for (std::size_t i = 3; i < pixels.size(); i += 4 * 7)
        pixels[i - 1] = pixels[i] = 255; // red dots
    // The layer points into pixels, which must outlive its use below.
    OverlayLayer layer{width, height, width * 4, pixels.data(), {{0, 0, width, height}}};
    renderer.beginFrame(width, height);
    renderer.blurBackdrop({10, 10, 60, 40}, 8.0f, 6.0f);
    renderer.compositeOverlay(layer);
    renderer.finish();
}

} // namespace host::testing
