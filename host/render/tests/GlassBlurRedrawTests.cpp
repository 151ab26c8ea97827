// A glass panel whose surroundings change in a few rows is blurred again in the rows that the
// change reaches alone: the frame must look exactly as one blurred whole.
#include "host/render/tests/RenderTestSupport.hpp"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace host::testing {
namespace {

// Tall, so that a side bar is many times the rows its blur reaches.
constexpr int frameWidth = 256, frameHeight = 480;
constexpr float radius = 20.0f; // a side bar's blur: from a quarter of the frame on the cheaper path
constexpr int margin = 40;      // what that blur takes in around its panel

OffscreenPicture& drawing(const RendererOptions& options, int key) {
    static std::unique_ptr<OffscreenPicture> made[3];
    auto& chosen = made[key];
    if (!chosen) {
        std::string error;
        chosen = OffscreenPicture::create(&error, options);
        EXPECT_TRUE(chosen) << error;
    }
    chosen->context().makeCurrent();
    return *chosen;
}

// The two ways an off-screen picture blurs (from half the frame, from a quarter of it), and
// the way a window on a software rasteriser draws: the 3D layer smaller, a moving view smaller
// still and sharpened again a band a frame.
enum class Path { half, quarter, windowLike };
const char* name(Path path) {
    return path == Path::half ? "half" : path == Path::quarter ? "quarter" : "window-like";
}
Renderer& rendererFor(Path path) {
    switch (path) {
    case Path::half:
        return drawing(RendererOptions{.cheapShading = 0}, 0).renderer();
    case Path::quarter:
        return drawing(RendererOptions{.cheapShading = 1}, 1).renderer();
    case Path::windowLike:
        return drawing(RendererOptions{.movingScale = 0.35f,
                                       .sharpeningSteps = 8,
                                       .sceneScale = 0.7f,
                                       .readyingStepsPerFrame = 0,
                                       .cheapShading = 1},
                       2)
            .renderer();
    }
    return pictures().renderer();
}

// A board of bright squares seen from above (detail that shows any row blurred from stale
// pixels), with a small white block on it, under glass panels and a 2D layer.
struct GlassTable {
    Scene scene;
    std::shared_ptr<Entity> camera = makeCamera({0, 3, 0.0001f}, {0, 0, 0});
    SceneBackground background;
    std::shared_ptr<ModelEntity> block;
    std::vector<PixelRect> panels;
    std::vector<std::uint8_t> layer =
        std::vector<std::uint8_t>(static_cast<std::size_t>(frameWidth) * frameHeight * 4, 0);

    GlassTable() {
        UnlitMaterial board;
        board.color.texture = MaterialTexture{TextureResource::make(brightSquares())};
        UnlitMaterial white;
        white.color.tint = {1, 1, 1, 1};
        auto root = Entity::make("root");
        root->addChild(makeBox("board", Vec3(8, 0.01f, 8), board));
        block = makeBox("block", Vec3(0.25f, 0.1f, 0.25f), white);
        root->addChild(block);
        scene.addAnchor(root);
        background.kind = SceneBackground::SolidColor{{0.1f, 0.1f, 0.1f, 1}};
    }

    // Paints a rectangle of the 2D layer in an opaque grey.
    void paint(const PixelRect& r, std::uint8_t shade) {
        for (int y = r.y; y < r.y + r.height; ++y) {
            for (int x = r.x; x < r.x + r.width; ++x) {
                std::uint8_t* p = layer.data() + (static_cast<std::size_t>(y) * frameWidth + x) * 4;
                std::fill_n(p, 3, shade);
                p[3] = 255;
            }
        }
    }

    // One frame, with the layer's rectangles named changed; then frames until the view is sharp.
    RgbaBitmap draw(Renderer& r, const std::vector<PixelRect>& layerChanged) {
        frame(r, layerChanged);
        while (r.owesSharpFrame())
            frame(r, {});
        return r.readPixels();
    }
    void frame(Renderer& r, const std::vector<PixelRect>& layerChanged) {
        r.beginFrame(frameWidth, frameHeight);
        r.drawScene(scene, *camera, background, {0, 0, frameWidth, frameHeight}, 0);
        for (const PixelRect& panel : panels)
            r.blurBackdrop(panel, radius, 8.0f);
        r.compositeOverlay(OverlayLayer{frameWidth, frameHeight, frameWidth * 4, layer.data(), layerChanged});
        r.finish();
    }
    RgbaBitmap drawWhole(Renderer& r) {
        r.invalidate();
        return draw(r, {{0, 0, frameWidth, frameHeight}});
    }
};

// The pixels a panel's blur takes in: the panel, its margin, cut to the frame.
std::size_t surroundingsArea(const PixelRect& panel) {
    const PixelRect padded =
        PixelRect{panel.x - margin, panel.y - margin, panel.width + 2 * margin, panel.height + 2 * margin}
            .clipped(frameWidth, frameHeight);
    return static_cast<std::size_t>(padded.width) * static_cast<std::size_t>(padded.height);
}

struct Change {
    const char* name;
    std::vector<PixelRect> panels;
    Vec3 blockBefore, blockAfter; // where the block lies (world), before and after
    PixelRect layerChanged;       // a rectangle of the 2D layer repainted, if any
    bool composedLessThanASurroundings;
};

// A side bar the frame's height on the right, as in a game, and two panels above each other
// whose blurred pictures would share the buffer.
// (The board's x from -0.92 to 0.92 lies across the frame, its z from -1.73 to 1.73 along it.)
const PixelRect sideBar{196, 0, 60, frameHeight};
const PixelRect layerSpot{200, 200, 40, 30};
const std::vector<Change> changes{
    {"a block moves behind the middle of the side bar",
     {sideBar},
     {0.7f, 0.05f, 0.0f},
     {0.7f, 0.05f, 0.3f},
     {},
     true},
    {"a block moves beside the side bar near its top",
     {sideBar},
     {0.3f, 0.05f, -1.4f},
     {0.32f, 0.05f, -1.3f},
     {},
     true},
    {"a block moves behind the side bar's bottom edge",
     {sideBar},
     {0.7f, 0.05f, 1.55f},
     {0.7f, 0.05f, 1.7f},
     {},
     true},
    {"the 2D layer changes over the side bar",
     {sideBar},
     {0.7f, 0.05f, 0.0f},
     {0.7f, 0.05f, 0.0f},
     layerSpot,
     true},
    {"a block moves beside two panels that share the buffer",
     {{196, 20, 60, 180}, {196, 260, 60, 180}},
     {0.3f, 0.05f, 0.0f},
     {0.3f, 0.05f, 0.1f},
     {},
     false},
};

TEST(GlassBlurRedraw, APanelBlurredAgainWhereAChangeReachesLooksAsOneBlurredWhole) {
    for (const Path path : {Path::half, Path::quarter, Path::windowLike}) {
        for (const Change& c : changes) {
            SCOPED_TRACE(std::string(name(path)) + ": " + c.name);
            Renderer& r = rendererFor(path);
            GlassTable table;
            table.panels = c.panels;
            table.paint(layerSpot, 90);
            table.block->setPosition(c.blockBefore);
            table.drawWhole(r);
            table.block->setPosition(c.blockAfter);
            if (!c.layerChanged.isEmpty())
                table.paint(c.layerChanged, 200);
            std::vector<PixelRect> layerChanged;
            if (!c.layerChanged.isEmpty())
                layerChanged.push_back(c.layerChanged);
            table.frame(r, layerChanged);
            const std::size_t composed = r.statistics().framePixelsComposed;
            while (r.owesSharpFrame())
                table.frame(r, {});
            const RgbaBitmap changed = r.readPixels();
            keepPicture(changed, std::string("glass-redraw-") + name(path));
            const RgbaBitmap whole = table.drawWhole(r);
            EXPECT_EQ(largestDifference(changed, whole), 0);
            if (c.composedLessThanASurroundings) {
                EXPECT_LT(composed, surroundingsArea(c.panels.front()));
            }
            if (!c.layerChanged.isEmpty()) {
                EXPECT_EQ(composed, static_cast<std::size_t>(c.layerChanged.width * c.layerChanged.height));
            }
        }
    }
}

// A glass panel that comes, moves or goes over a still table composes where it was and where it
// is, with what its blur takes in, rather than the whole frame; the frame looks as one drawn
// whole.
TEST(GlassBlurRedraw, APanelThatComesMovesOrGoesComposesWhereItWasAndWhereItIs) {
    struct Move {
        const char* name;
        std::vector<PixelRect> before, after;
    };
    const PixelRect card{60, 100, 80, 120};
    const std::vector<Move> moves{
        {"a panel comes", {}, {card}},
        {"a panel moves down", {card}, {{card.x, card.y + 30, card.width, card.height}}},
        {"a panel goes", {card}, {}},
        {"a panel comes beside the side bar, before it", {sideBar}, {{20, 300, 80, 60}, sideBar}},
    };
    const std::size_t framePixels = static_cast<std::size_t>(frameWidth) * frameHeight;
    for (const Path path : {Path::half, Path::quarter, Path::windowLike}) {
        for (const Move& m : moves) {
            SCOPED_TRACE(std::string(name(path)) + ": " + m.name);
            Renderer& r = rendererFor(path);
            GlassTable table;
            table.panels = m.before;
            table.drawWhole(r);
            table.panels = m.after;
            table.frame(r, {});
            EXPECT_LT(r.statistics().framePixelsComposed, framePixels / 2);
            EXPECT_FALSE(r.owesSharpFrame());
            const RgbaBitmap moved = r.readPixels();
            EXPECT_EQ(largestDifference(moved, table.drawWhole(r)), 0);
        }
    }
}

// A panel that goes and comes back after what lay behind it changed is blurred from what lies
// there now, not from the picture it had before.
TEST(GlassBlurRedraw, APanelThatComesBackAfterTheTableBehindItChangedShowsTheTableAsItIsNow) {
    const PixelRect card{60, 100, 80, 120};
    for (const Path path : {Path::half, Path::quarter, Path::windowLike}) {
        SCOPED_TRACE(name(path));
        Renderer& r = rendererFor(path);
        GlassTable table;
        table.panels = {card};
        table.block->setPosition({-0.2f, 0.05f, -0.58f}); // behind the panel
        table.drawWhole(r);
        table.panels = {};
        table.frame(r, {});
        table.block->setPosition({-0.2f, 0.05f, -0.4f});
        table.frame(r, {});
        table.panels = {card};
        table.frame(r, {});
        const RgbaBitmap back = r.readPixels();
        EXPECT_EQ(largestDifference(back, table.drawWhole(r)), 0);
    }
}

// A view drawn smaller while it moved is sharpened a band a frame: each band blurs again only
// the rows of the side bar it reaches, and the table ends as one drawn whole and sharp.
TEST(GlassBlurRedraw, SharpeningBandsBesideASideBarComposeLessThanItsColumnAndEndAsTheWholeFrame) {
    Renderer& r = rendererFor(Path::windowLike);
    GlassTable table;
    table.panels = {sideBar};
    table.drawWhole(r);
    // The camera moves a little: the view is drawn smaller, then sharpened band by band.
    table.camera->setPosition({0.05f, 3, 0.0001f});
    table.frame(r, {});
    ASSERT_TRUE(r.owesSharpFrame());
    int bands = 0;
    while (r.owesSharpFrame()) {
        table.frame(r, {});
        ++bands;
        const std::size_t band = static_cast<std::size_t>(frameWidth) * (frameHeight / 8 + 1);
        EXPECT_LT(r.statistics().framePixelsComposed, band + surroundingsArea(sideBar) / 2)
            << "band " << bands;
    }
    EXPECT_EQ(bands, 8);
    const RgbaBitmap sharpened = r.readPixels();
    EXPECT_EQ(largestDifference(sharpened, table.drawWhole(r)), 0);
}

} // namespace
} // namespace host::testing
