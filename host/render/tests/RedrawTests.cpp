// Frames that keep the last frame's pixels and draw again only where something changed must
// look exactly like frames drawn whole.
#include "host/render/RedrawTracker.hpp"
#include "host/render/SharpeningBands.hpp"
#include "host/render/tests/RenderTestSupport.hpp"

#include <cstdlib>
#include <optional>

namespace host::testing {
namespace {

constexpr int width = 160, height = 100;

// A lit table seen from above at a slant, with a red box and a blue box on it.
struct Table {
    Scene scene;
    std::shared_ptr<Entity> root = Entity::make("root");
    std::shared_ptr<Entity> camera = makeCamera({0, 2.2f, 1.2f}, {0, 0, 0});
    SceneBackground background;
    std::shared_ptr<ModelEntity> red = makeBox("red", Vec3(0.3f), matte({0.8f, 0.05f, 0.05f, 1}));
    std::shared_ptr<ModelEntity> blue = makeBox("blue", Vec3(0.3f), matte({0.05f, 0.1f, 0.8f, 1}));

    // Drawn by `drawnBy`: the shared pictures unless a test chooses others.
    explicit Table(OffscreenPicture& drawnBy = pictures()) : picture(&drawnBy) {
        background.kind = SceneBackground::SolidColor{{0.1f, 0.1f, 0.1f, 1}};
        scene.addAnchor(root);
        root->addChild(makeFloor(3.0f, matte({0.6f, 0.55f, 0.45f, 1})));
        red->setPosition({-0.6f, 0.15f, 0});
        blue->setPosition({0.6f, 0.15f, 0});
        root->addChild(red);
        root->addChild(blue);
    }

    // What draws it, in its own context.
    OffscreenPicture* picture;
    Renderer& renderer() { return picture->renderer(); }

    RgbaBitmap draw(double time = 0.0) {
        picture->context().makeCurrent();
        Renderer& r = renderer();
        r.beginFrame(width, height);
        r.drawScene(scene, *camera, background, {0, 0, width, height}, time);
        return r.readPixels();
    }
    // The same frame drawn whole, for comparison.
    RgbaBitmap drawWhole(double time = 0.0) {
        renderer().invalidate();
        return draw(time);
    }
    // Draws the frames the view still owes and returns the last one: the view once all sharp.
    RgbaBitmap sharpened() {
        RgbaBitmap last;
        while (renderer().owesSharpFrame())
            last = draw();
        return last;
    }
};

// A material that glows with time, as sea battle's water moves.
CustomMaterial glowing(Vec3 tint) {
    CustomMaterial pulse;
    pulse.surfaceShader = "PulsatingEmissiveShader";
    pulse.baseColor.tint = {tint.x, tint.y, tint.z, 1};
    pulse.emissiveColor.color = {0.9f, 0.9f, 0.1f, 1};
    return pulse;
}

// Two renderers draw alike to within this: one may use a material's own program where the other
// still uses the general one (they agree to 2/255), for example when earlier tests in the same
// program built the shared renderer's own programs.
constexpr int betweenRenderers = 2;

const FrameStatistics& stats() {
    return pictures().renderer().statistics();
}

constexpr std::size_t framePixels = static_cast<std::size_t>(width) * height;

TEST(Damage, FarApartChangesStayApartMeetingOnesMergeAndManyFoldIntoAFew) {
    Damage damage;
    damage.add({10, 10, 20, 20});
    damage.add({1000, 700, 30, 10}); // a clock in a far corner
    EXPECT_EQ(damage.rects().size(), 2u);
    EXPECT_EQ(damage.area(), 20u * 20u + 30u * 10u);
    damage.add({25, 25, 20, 20}); // overlaps the first
    EXPECT_EQ(damage.rects().size(), 2u);
    EXPECT_TRUE(damage.intersects({40, 40, 1, 1}));
    EXPECT_FALSE(damage.intersects({500, 400, 10, 10}));
    Damage many;
    std::vector<PixelRect> added;
    for (int i = 0; i < 20; ++i) {
        added.push_back({(i % 5) * 250, (i / 5) * 200, 8, 8});
        many.add(added.back());
    }
    EXPECT_LE(many.rects().size(), Damage::maxRects);
    for (const PixelRect& r : added) {
        const bool covered = std::any_of(many.rects().begin(), many.rects().end(),
                                         [&](const PixelRect& m) { return intersection(m, r) == r; });
        EXPECT_TRUE(covered) << r.x << "," << r.y;
    }
    EXPECT_LT(many.area(), 1250u * 800u);
    EXPECT_TRUE(many.within({0, 0, 100, 100}).intersects({0, 0, 8, 8}));
    EXPECT_FALSE(many.within({0, 0, 100, 100}).intersects({250, 0, 8, 8}));
}

TEST(Redraw, AMovedPartIsRedrawnWhereItWasAndWhereItIsAndNowhereElse) {
    Table table;
    RgbaBitmap before = table.draw();
    keepPicture(before, "redraw_before");
    ASSERT_TRUE(isRed(meanColor(before, 54, 43, 6, 6))); // the red box, left of the centre
    table.red->setPosition({-0.2f, 0.15f, 0.3f});
    RgbaBitmap moved = table.draw();
    keepPicture(moved, "redraw_moved");
    EXPECT_GT(stats().scenePixelsDrawn, 0u);
    EXPECT_LT(stats().scenePixelsDrawn, framePixels / 3); // the blue box and most of the table kept
    EXPECT_FALSE(isRed(meanColor(moved, 54, 43, 6, 6)));  // no trace left where it was
    EXPECT_EQ(largestDifference(moved, table.drawWhole()), 0);
}

TEST(Redraw, MultisampledFramesAreResolvedOnlyWhereTheyChanged) {
    std::string error;
    auto multisampled = OffscreenPicture::create(&error, RendererOptions{.samples = 4});
    ASSERT_TRUE(multisampled) << error;
    multisampled->context().makeCurrent();
    Table table(*multisampled);
    table.draw();
    table.red->setPosition({-0.2f, 0.15f, 0.3f});
    RgbaBitmap moved = table.draw();
    EXPECT_LT(table.renderer().statistics().scenePixelsDrawn, framePixels / 3);
    EXPECT_EQ(largestDifference(moved, table.drawWhole()), 0);
    multisampled.reset();
    pictures().context().makeCurrent();
}

TEST(Redraw, ASkinnedMeshThatBendsIsRedrawnAroundItsJointsOnly) {
    Table table;
    // A strip whose right half follows a second joint.
    MeshResource::Data d = MeshResource::generateHorizontalPlane(0.4f, 0.1f)->data();
    for (const Vec3& position : d.positions) {
        d.jointIndices.emplace_back(position.x > 0 ? 1 : 0, 0, 0, 0);
        d.jointWeights.emplace_back(1, 0, 0, 0);
    }
    auto strip =
        ModelEntity::make("strip", ModelComponent{MeshResource::make(d), {matte({0.1f, 0.7f, 0.1f, 1})}});
    strip->setPosition({0, 0.01f, 0.5f});
    Transform rest;
    ASSERT_TRUE(strip->setJoints({"a", "b"}, {rest, rest}));
    ASSERT_TRUE(strip->setJointBinding({-1, -1}, {Mat4(1.0f), Mat4(1.0f)}));
    table.root->addChild(strip);
    table.draw();
    strip->jointTransforms()[1].translation = {0, 0, 0.15f};
    RgbaBitmap bent = table.draw();
    keepPicture(bent, "redraw_skinned");
    EXPECT_GT(stats().scenePixelsDrawn, 0u);
    EXPECT_LT(stats().scenePixelsDrawn, framePixels / 3);
    EXPECT_EQ(largestDifference(bent, table.drawWhole()), 0);
}

TEST(Redraw, VertexFunctionsAreRedrawnAroundTheirPartWhenTheirReachIsKnown) {
    struct Case {
        const char* name;
        std::optional<GeometryReach> reach;
        bool wholeView;
    };
    const Case cases[] = {
        {"bobKnown", GeometryReach{0.02f, {}}, false},
        {"bobByLane", GeometryReach{0.0f, {0.02f, 0.0f, 0.0f, 0.0f}}, false},
        {"bobAnywhere", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Table table;
        table.renderer().shaders().registerGeometry(c.name, R"(
void customGeometry(inout GeometryInput g) {
    g.position.y += 0.02 * sin(uTime * 5.0) * max(uCustomValue.x, 0.0);
})",
                                                    c.reach);
        CustomMaterial bobbing;
        bobbing.geometryModifier = c.name;
        bobbing.baseColor.tint = {0.8f, 0.05f, 0.05f, 1};
        bobbing.custom.value = {1, 0, 0, 0};
        table.red->model()->materials[0] = bobbing;
        table.draw(0.0);
        RgbaBitmap bobbed = table.draw(0.3);
        if (c.wholeView) {
            EXPECT_EQ(stats().scenePixelsDrawn, framePixels);
        } else {
            EXPECT_GT(stats().scenePixelsDrawn, 0u);
            EXPECT_LT(stats().scenePixelsDrawn, framePixels / 3);
        }
        EXPECT_EQ(largestDifference(bobbed, table.drawWhole(0.3)), 0);
    }
}

TEST(SharpeningBands, OneBandAFrameGoesSharpFirstOneAChangeReachesThenTheNextFromTheTop) {
    SharpeningBands bands;
    bands.blurAll({0, 0, 100, 80}, 4); // bands of 20 rows
    Damage change;
    change.add({10, 45, 5, 30}); // in the last two bands
    EXPECT_EQ(bands.next(change), (PixelRect{0, 40, 100, 20}));
    EXPECT_EQ(bands.blurredWithin({0, 0, 100, 80}).size(), 4u); // only looked at
    EXPECT_EQ(bands.takeNext(change), (PixelRect{0, 40, 100, 20}));
    EXPECT_EQ(bands.takeNext({}), (PixelRect{0, 0, 100, 20}));
    EXPECT_EQ(bands.blurredWithin({0, 30, 50, 50}),
              (std::vector<PixelRect>{{0, 30, 50, 10}, {0, 60, 50, 20}}));
    EXPECT_EQ(bands.sharpWithin({0, 10, 50, 60}), (std::vector<PixelRect>{{0, 10, 50, 10}, {0, 40, 50, 20}}));
    EXPECT_TRUE(bands.any());
    EXPECT_EQ(bands.takeNext({}), (PixelRect{0, 20, 100, 20}));
    EXPECT_EQ(bands.takeNext(change), (PixelRect{0, 60, 100, 20}));
    EXPECT_FALSE(bands.any());
    EXPECT_FALSE(bands.takeNext(change));
    EXPECT_TRUE(bands.blurredWithin({0, 0, 100, 80}).empty());
    EXPECT_EQ(bands.sharpWithin({5, 5, 10, 10}), (std::vector<PixelRect>{{5, 5, 10, 10}}));
}

// A renderer that draws views smaller while they change whole, on its own context.
struct MovingScaleRenderer {
    std::unique_ptr<OffscreenPicture> pictures;
    explicit MovingScaleRenderer(int sharpeningSteps = 1)
        : MovingScaleRenderer(RendererOptions{.movingScale = 0.5f, .sharpeningSteps = sharpeningSteps}) {}
    explicit MovingScaleRenderer(const RendererOptions& options) {
        // The shared renderer the comparisons draw on is made first: made later, while this one's
        // context is in use, it left this context's next frames reading back empty when the test
        // ran alone or first in its program.
        testing::pictures();
        std::string error;
        pictures = OffscreenPicture::create(&error, options);
        EXPECT_TRUE(pictures) << error;
        if (pictures)
            pictures->context().makeCurrent();
    }
    ~MovingScaleRenderer() {
        pictures.reset();
        testing::pictures().context().makeCurrent();
    }
};

// A view drawn at 0.7 of its size, at 0.35 while it moves, and sharpened again in eight bands.
const RendererOptions eightBands{.movingScale = 0.35f, .sharpeningSteps = 8, .sceneScale = 0.7f};

// The same table drawn whole at full size by the shared renderer, for comparison.
RgbaBitmap drawnWholeAtFullSize(Table& table, OffscreenPicture& own) {
    table.picture = &pictures();
    RgbaBitmap whole = table.drawWhole();
    table.picture = &own;
    own.context().makeCurrent();
    return whole;
}

double meanDifference(const RgbaBitmap& a, const RgbaBitmap& b) {
    double sum = 0;
    for (std::size_t i = 0; i < a.pixels.size(); ++i)
        sum += std::abs(a.pixels[i] - b.pixels[i]);
    return sum / static_cast<double>(a.pixels.size());
}

TEST(Redraw, AViewThatChangesWholeIsDrawnSmallerAndSharpByTheNextFrame) {
    MovingScaleRenderer moving;
    ASSERT_TRUE(moving.pictures);
    Table table(*moving.pictures);
    const Renderer& r = table.renderer();
    EXPECT_EQ(r.movingScale(), 0.5f);

    // A view seen for the first time changes whole.
    RgbaBitmap first = table.draw();
    keepPicture(first, "redraw_reduced");
    EXPECT_EQ(r.statistics().reducedViews, 1);
    EXPECT_LE(r.statistics().scenePixelsDrawn, (width / 2 + 1) * (height / 2 + 1));
    EXPECT_TRUE(r.owesSharpFrame());
    EXPECT_TRUE(isRed(meanColor(first, 54, 43, 6, 6)));
    RgbaBitmap whole = drawnWholeAtFullSize(table, *moving.pictures);
    EXPECT_LT(meanDifference(first, whole), 4.0); // alike, only softer

    // Nothing changed: the frame owed draws the view whole and sharp.
    RgbaBitmap sharp = table.draw();
    EXPECT_EQ(r.statistics().reducedViews, 0);
    EXPECT_EQ(r.statistics().scenePixelsDrawn, framePixels);
    EXPECT_FALSE(r.owesSharpFrame());
    EXPECT_LE(largestDifference(sharp, whole), betweenRenderers);
    table.draw();
    EXPECT_EQ(r.statistics().scenePixelsDrawn, 0u);

    // The camera moves: smaller again; then a small change draws the view sharp at once.
    table.camera = makeCamera({0.3f, 2.0f, 1.4f}, {0, 0, 0});
    table.draw();
    EXPECT_EQ(r.statistics().reducedViews, 1);
    table.red->setPosition({-0.5f, 0.15f, 0.1f});
    RgbaBitmap moved = table.draw();
    EXPECT_EQ(r.statistics().reducedViews, 0);
    EXPECT_FALSE(r.owesSharpFrame());
    EXPECT_LE(largestDifference(moved, drawnWholeAtFullSize(table, *moving.pictures)), betweenRenderers);
    // A small change alone is drawn where it happened, at full size.
    table.red->setPosition({-0.6f, 0.15f, 0.1f});
    RgbaBitmap nudged = table.draw();
    EXPECT_EQ(r.statistics().reducedViews, 0);
    EXPECT_LT(r.statistics().scenePixelsDrawn, framePixels / 3);
    EXPECT_LE(largestDifference(nudged, drawnWholeAtFullSize(table, *moving.pictures)), betweenRenderers);
}

// Sharpened over several frames, no frame draws the whole view, the bands not drawn yet show
// the smaller picture, and the view ends exactly as if drawn whole.
TEST(Redraw, AViewDrawnSmallerIsSharpenedABandPerFrameAndEndsAsDrawnWhole) {
    MovingScaleRenderer moving(4);
    ASSERT_TRUE(moving.pictures);
    Table table(*moving.pictures);
    const Renderer& r = table.renderer();
    const RgbaBitmap reduced = table.draw();
    EXPECT_EQ(r.statistics().reducedViews, 1);
    const RgbaBitmap whole = drawnWholeAtFullSize(table, *moving.pictures);

    RgbaBitmap shown = table.draw();
    EXPECT_EQ(r.statistics().scenePixelsDrawn, framePixels / 4);
    EXPECT_TRUE(r.owesSharpFrame());
    // The top band is sharp; the bottom one still shows the smaller picture.
    const auto band = [](const RgbaBitmap& p, int index) {
        RgbaBitmap rows{p.width, height / 4, {}};
        const auto bytes = static_cast<std::ptrdiff_t>(p.width) * 4 * (height / 4);
        rows.pixels.assign(p.pixels.begin() + bytes * index, p.pixels.begin() + bytes * (index + 1));
        return rows;
    };
    EXPECT_LE(largestDifference(band(shown, 0), band(whole, 0)), betweenRenderers);
    EXPECT_EQ(largestDifference(band(shown, 3), band(reduced, 3)), 0);

    // A piece that moves where the smaller picture still shows is shown moved at once: sharp in
    // the band it reaches first, which this frame sharpens, and in the smaller picture in the
    // others, drawn again only where it moved. A band a frame goes on sharpening.
    table.blue->setPosition({0.6f, 0.15f, 0.5f});
    shown = table.draw();
    EXPECT_EQ(r.statistics().reducedViews, 0);
    EXPECT_LT(r.statistics().scenePixelsDrawn, framePixels / 2);
    const RgbaBitmap moved = drawnWholeAtFullSize(table, *moving.pictures);
    int changedPixels = 0;
    double fromMoved = 0, fromWhole = 0;
    for (std::size_t i = 0; i < moved.pixels.size(); i += 4) {
        if (std::equal(moved.pixels.begin() + static_cast<std::ptrdiff_t>(i),
                       moved.pixels.begin() + static_cast<std::ptrdiff_t>(i) + 3,
                       whole.pixels.begin() + static_cast<std::ptrdiff_t>(i))) {
            continue;
        }
        ++changedPixels;
        for (std::size_t c = i; c < i + 3; ++c) {
            fromMoved += std::abs(shown.pixels[c] - moved.pixels[c]);
            fromWhole += std::abs(shown.pixels[c] - whole.pixels[c]);
        }
    }
    EXPECT_GT(changedPixels, 100);
    EXPECT_LT(fromMoved, fromWhole / 4) << "the piece shows where it is, not where it was";
    int frames = 0;
    while (r.owesSharpFrame() && frames++ < 4)
        shown = table.draw();
    EXPECT_EQ(frames, 2) << "the first frame and the move's sharpened a band each";
    EXPECT_FALSE(r.owesSharpFrame());
    EXPECT_LE(largestDifference(shown, drawnWholeAtFullSize(table, *moving.pictures)), betweenRenderers);
}

// While a view is sharpened band by band, a change that reaches every band still showing the
// smaller picture is drawn into that picture where it lies, at the moving scale: the frame draws
// one band sharp and the change's own pixels small, never all of its bands sharp, and a band a
// frame sharpens the rest.
TEST(Redraw, AChangeReachingEveryBlurredBandIsDrawnSmallWhereItLiesAndOneBandSharp) {
    MovingScaleRenderer own(eightBands);
    ASSERT_TRUE(own.pictures);
    Table table(*own.pictures);
    const Renderer& r = table.renderer();
    table.draw(); // first seen: drawn smaller
    table.draw(); // the first band sharp
    ASSERT_TRUE(r.owesSharpFrame());

    // A narrow rail from the far edge of the table to the near one: it reaches every band but
    // covers little of the view.
    auto rail = makeBox("rail", Vec3(0.08f, 0.05f, 3.0f), matte({0.9f, 0.8f, 0.1f, 1}));
    rail->setPosition({0, 0.025f, 0});
    table.root->addChild(rail);
    RgbaBitmap shown = table.draw();
    EXPECT_EQ(r.statistics().reducedViews, 0);
    // A band at 0.7 and at most the whole view at 0.35: all seven bands it reaches drawn
    // sharp would be 0.43 of the frame's pixels.
    EXPECT_LE(r.statistics().scenePixelsDrawn, framePixels * 49 / 800 + framePixels * 1225 / 10000);
    // The rail shows in a band near the bottom, which still shows the smaller picture.
    bool railShows = false;
    for (int x = 0; x < width; ++x) {
        const Rgb c = pixel(shown, x, height - 12);
        railShows = railShows || (c.g > 60 && c.b < 0.5f * c.g);
    }
    EXPECT_TRUE(railShows);
    int frames = 0;
    for (; r.owesSharpFrame() && frames < 8; ++frames) {
        shown = table.draw();
        EXPECT_EQ(r.statistics().reducedViews, 0);
        EXPECT_LE(r.statistics().scenePixelsDrawn, framePixels / 8); // a band at 0.7
    }
    EXPECT_EQ(frames, 6);
    EXPECT_FALSE(r.owesSharpFrame());
    table.drawWhole(); // drawn smaller, being whole; then sharp over eight frames
    EXPECT_EQ(largestDifference(shown, table.sharpened()), 0);
}

// Frames that hold sharpening (composed all over anyway, for a 2D layer changing everywhere)
// draw no band, not even for a change within the bands still smaller, which is drawn small; the
// frames after them sharpen every band, and the view ends as one drawn whole.
TEST(Redraw, FramesThatHoldSharpeningDrawNoBandAndTheFramesAfterThemSharpenEveryBand) {
    MovingScaleRenderer own(eightBands);
    ASSERT_TRUE(own.pictures);
    Table table(*own.pictures);
    Renderer& r = table.renderer();
    table.draw(); // first seen: drawn smaller
    ASSERT_TRUE(r.owesSharpFrame());
    const std::size_t band = framePixels * 49 / 800; // an eighth of the view at 0.7
    for (const float redX : {-0.6f, -0.55f}) {
        table.red->setPosition({redX, 0.15f, 0});
        r.beginFrame(width, height);
        r.holdSharpening();
        r.drawScene(table.scene, *table.camera, table.background, {0, 0, width, height}, 0);
        r.readPixels();
        EXPECT_LT(r.statistics().scenePixelsDrawn, band / 2) << "only the moved box, small";
        EXPECT_TRUE(r.owesSharpFrame());
    }
    int bands = 0;
    RgbaBitmap shown;
    for (; r.owesSharpFrame() && bands < 10; ++bands)
        shown = table.draw();
    EXPECT_EQ(bands, 8);
    table.drawWhole();
    EXPECT_EQ(largestDifference(shown, table.sharpened()), 0);
}

// A view that goes on changing much after it was drawn smaller (cards being dealt) has only
// what changed drawn into the smaller picture and composed, while every band still shows it,
// rather than the whole view again; the picture is the one drawing it whole smaller gives.
TEST(Redraw, AViewStillChangingMuchWhileAllOfItShowsTheSmallerPictureHasOnlyItsChangesDrawnSmall) {
    MovingScaleRenderer own(eightBands);
    ASSERT_TRUE(own.pictures);
    Table table(*own.pictures);
    const Renderer& r = table.renderer();
    // A slab over a good part of the table, moved a little each frame.
    auto slab = makeBox("slab", Vec3(3.0f, 0.1f, 1.8f), matte({0.2f, 0.7f, 0.3f, 1}));
    table.root->addChild(slab);
    table.draw(); // first seen: the whole view drawn smaller
    EXPECT_EQ(r.statistics().reducedViews, 1);
    const std::size_t wholeSmaller = r.statistics().scenePixelsDrawn;
    for (int frame = 1; frame <= 3; ++frame) {
        slab->setPosition({0.05f * static_cast<float>(frame), 0.05f, 0});
        const RgbaBitmap shown = table.draw();
        EXPECT_EQ(r.statistics().reducedViews, 1) << frame;
        EXPECT_LT(r.statistics().scenePixelsDrawn, wholeSmaller * 3 / 4) << frame;
        EXPECT_LT(r.statistics().framePixelsComposed, framePixels * 3 / 4) << frame;
        EXPECT_TRUE(r.owesSharpFrame());
        const RgbaBitmap whole = table.drawWhole(); // invalidated: the whole view drawn smaller
        EXPECT_EQ(r.statistics().reducedViews, 1);
        EXPECT_EQ(largestDifference(shown, whole), 0) << frame;
    }
    // Still again: sharpened a band a frame, and as if drawn whole at the scene's scale.
    RgbaBitmap sharp;
    int frames = 0;
    for (; r.owesSharpFrame() && frames < 9; ++frames)
        sharp = table.draw();
    EXPECT_EQ(frames, 8);
    own.pictures->renderer().invalidate();
    table.draw();
    EXPECT_EQ(largestDifference(sharp, table.sharpened()), 0);
}

// A part that animates with time over most of the view (sea battle's water) reaches every band
// still showing the smaller picture each time it is due. Drawn smaller again for it, the view
// would never be sharp while the table stands still: its bands are drawn sharp instead, and the
// view says when the part is next due, so that a loop drawing only on change keeps it moving.
TEST(Redraw, AStillViewWhosePartsAnimateWithTimeOverMostOfItEndsSharp) {
    MovingScaleRenderer own(RendererOptions{
        .movingScale = 0.35f, .animatedInterval = 0.1f, .sharpeningSteps = 8, .sceneScale = 0.7f});
    ASSERT_TRUE(own.pictures);
    Table table(*own.pictures);
    const Renderer& r = table.renderer();
    auto floor = std::dynamic_pointer_cast<ModelEntity>(table.root->children().front());
    ASSERT_TRUE(floor);
    floor->model()->materials[0] = glowing({0.3f, 0.3f, 0.3f});
    table.draw(0.0); // first seen: drawn smaller
    EXPECT_EQ(r.statistics().reducedViews, 1);
    // Two seconds at 30 frames a second, the floor due every 0.1 s.
    int reducedAfterwards = 0, lastOwed = -1;
    for (int frame = 1; frame <= 60; ++frame) {
        table.draw(frame / 30.0);
        reducedAfterwards += r.statistics().reducedViews;
        if (r.owesSharpFrame())
            lastOwed = frame;
    }
    EXPECT_EQ(reducedAfterwards, 0);
    EXPECT_LT(lastOwed, 12);
    // The floor is due again within the interval of when it last moved, for a loop that
    // draws only on change; once it no longer animates, nothing is due.
    ASSERT_TRUE(r.animationDue());
    EXPECT_GT(*r.animationDue(), 2.0);
    EXPECT_LE(*r.animationDue(), 2.0 + 0.1 + 1e-6);
    floor->model()->materials[0] = SimpleMaterial{};
    table.draw(2.1);
    EXPECT_FALSE(r.animationDue());
}

// A 3D layer drawn at a lower resolution than the frame looks like the full-size one, keeps
// the 2D layer pixel-sharp, and still draws again only around what moved.
TEST(Redraw, AThreeDLayerDrawnSmallerLooksAlikeUnderASharpLayerAndRedrawsOnlyWhatMoved) {
    std::string error;
    auto scaled = OffscreenPicture::create(&error, RendererOptions{.sceneScale = 0.7f});
    ASSERT_TRUE(scaled) << error;
    Table table(*scaled);
    scaled->context().makeCurrent();
    Renderer& r = table.renderer();
    EXPECT_EQ(r.sceneScale(), 0.7f);

    // A one-pixel white line in the 2D layer.
    constexpr int lineX = 80;
    std::vector<std::uint8_t> layer(static_cast<std::size_t>(width) * height * 4, 0);
    for (int y = 0; y < height; ++y)
        std::fill_n(layer.begin() + (y * width + lineX) * 4, 4, std::uint8_t{255});
    r.beginFrame(width, height);
    r.drawScene(table.scene, *table.camera, table.background, {0, 0, width, height}, 0.0);
    r.compositeOverlay(OverlayLayer{width, height, width * 4, layer.data(), {}});
    const RgbaBitmap first = r.readPixels();
    keepPicture(first, "redraw_scene_scale");
    EXPECT_LE(r.statistics().scenePixelsDrawn, framePixels / 2);
    EXPECT_GT(r.statistics().scenePixelsDrawn, framePixels / 3);
    for (int y : {10, 50, 90}) {
        SCOPED_TRACE(y);
        const auto at = [&](int x) {
            return pixel(first, x, y);
        };
        EXPECT_TRUE(at(lineX).r >= 254 && at(lineX).g >= 254 && at(lineX).b >= 254);
        EXPECT_LT(at(lineX - 1).g, 230); // the line did not spread into the 3D layer around it
        EXPECT_LT(at(lineX + 1).g, 230);
    }
    EXPECT_TRUE(isRed(meanColor(first, 54, 43, 6, 6)));
    const RgbaBitmap plain = table.drawWhole();
    EXPECT_LT(meanDifference(plain, drawnWholeAtFullSize(table, *scaled)), 4.0); // alike, only softer

    // A box moves: only the pixels around it are drawn, and the frame equals one drawn whole.
    table.red->setPosition({-0.5f, 0.15f, 0.2f});
    const RgbaBitmap moved = table.draw();
    EXPECT_GT(r.statistics().scenePixelsDrawn, 0u);
    EXPECT_LT(r.statistics().scenePixelsDrawn, framePixels / 6);
    EXPECT_EQ(largestDifference(moved, table.drawWhole()), 0);
    scaled.reset();
    pictures().context().makeCurrent();
}

// Drawing a large change at the 3D layer's scale can cost more pixels than drawing the whole
// view at the moving scale: then the view is drawn smaller, as when its camera moves. How large
// depends on the two scales: a third of the view changing is drawn smaller with a moving scale
// of 0.35 under a layer at 0.7 (a quarter of the pixels), but not with 0.5 (about a half).
TEST(Redraw, AViewIsDrawnSmallerOnceItsChangedPartAtTheSceneScaleWouldCostMorePixels) {
    struct Case {
        float movingScale;
        bool drawnSmaller;
    };
    for (const Case& c : {Case{0.35f, true}, Case{0.5f, false}}) {
        SCOPED_TRACE(c.movingScale);
        std::string error;
        auto own = OffscreenPicture::create(
            &error, RendererOptions{.movingScale = c.movingScale, .sceneScale = 0.7f});
        ASSERT_TRUE(own) << error;
        own->context().makeCurrent();
        Table table(*own);
        const Renderer& r = table.renderer();
        table.draw();
        table.draw(); // sharp
        ASSERT_FALSE(r.owesSharpFrame());

        // A board slides in under the boxes: about a third of the view changes.
        auto board = makeBox("board", Vec3(2.0f, 0.02f, 1.5f), matte({0.2f, 0.6f, 0.25f, 1}));
        board->setPosition({0, 0.01f, 0.1f});
        table.root->addChild(board);
        const RgbaBitmap changed = table.draw();
        EXPECT_EQ(r.statistics().reducedViews, c.drawnSmaller ? 1 : 0);
        EXPECT_EQ(r.owesSharpFrame(), c.drawnSmaller);
        if (!c.drawnSmaller) {
            // The changed part alone, at the layer's scale: between a quarter and a half.
            const double share = static_cast<double>(r.statistics().scenePixelsDrawn) / (framePixels * 0.49);
            EXPECT_GT(share, 0.25);
            EXPECT_LT(share, 0.5);
        }
        // Still again: sharp, as if drawn whole.
        const RgbaBitmap still = table.draw();
        EXPECT_FALSE(r.owesSharpFrame());
        keepPicture(changed, "redraw_large_change_" + std::to_string(static_cast<int>(c.movingScale * 100)));
        table.drawWhole(); // whole, so drawn smaller too; then sharp
        EXPECT_EQ(largestDifference(still, table.draw()), 0);
        own.reset();
        pictures().context().makeCurrent();
    }
}

TEST(Redraw, AStillFrameDrawsAndComposesNothingAndKeepsItsPicture) {
    Table table;
    RgbaBitmap first = table.draw();
    RgbaBitmap still = table.draw();
    EXPECT_EQ(stats().scenePixelsDrawn, 0u);
    EXPECT_EQ(stats().framePixelsComposed, 0u);
    EXPECT_EQ(largestDifference(first, still), 0);
}

TEST(Redraw, ChangesOfMaterialVisibilityAndCameraShowInTheNextFrame) {
    Table table;
    table.draw();
    // A new colour on the same box.
    table.blue->model()->materials[0] = matte({0.05f, 0.8f, 0.1f, 1});
    RgbaBitmap recoloured = table.draw();
    EXPECT_EQ(largestDifference(recoloured, table.drawWhole()), 0);
    EXPECT_GT(meanColor(recoloured, 99, 43, 6, 6).g, meanColor(recoloured, 99, 43, 6, 6).b);
    // A box taken away.
    table.red->setEnabled(false);
    RgbaBitmap hidden = table.draw();
    EXPECT_FALSE(isRed(meanColor(hidden, 54, 43, 6, 6)));
    EXPECT_EQ(largestDifference(hidden, table.drawWhole()), 0);
    // The camera moved: everything is drawn again.
    table.camera = makeCamera({0.3f, 2.0f, 1.4f}, {0, 0, 0});
    RgbaBitmap turned = table.draw();
    EXPECT_EQ(stats().scenePixelsDrawn, framePixels);
    EXPECT_EQ(largestDifference(turned, table.drawWhole()), 0);
}

TEST(Redraw, AMaterialThatReadsTheTimeIsDrawnAgainEveryFrame) {
    Table table;
    table.red->model()->materials[0] = glowing({0.05f, 0.05f, 0.05f});
    table.draw(0.0);
    RgbaBitmap bright = table.draw(0.35); // sin(4.5 t) near its top
    const std::size_t drawn = stats().scenePixelsDrawn;
    RgbaBitmap dim = table.draw(1.05); // near its bottom
    EXPECT_GT(drawn, 0u);
    EXPECT_LT(drawn, framePixels / 3);
    EXPECT_GT(meanColor(bright, 54, 43, 6, 6).r, meanColor(dim, 54, 43, 6, 6).r + 40);
    EXPECT_EQ(largestDifference(dim, table.drawWhole(1.05)), 0);
}

// A glow in the colour of its custom value (backgammon's pieces) is still while that value is 0.
TEST(Redraw, AGlowThatPulsesOnlyUnderItsCustomValueIsStillWhileTheValueIsZero) {
    Table table;
    CustomMaterial piece;
    piece.surfaceShader = "FresnelGlowPulsate";
    piece.baseColor.tint = {0.2f, 0.2f, 0.2f, 1};
    table.red->model()->materials[0] = piece;
    table.draw(0.0);
    table.draw(0.4);
    EXPECT_EQ(stats().scenePixelsDrawn, 0u) << "unlit: nothing changes with time";
    std::get<CustomMaterial>(table.red->model()->materials[0]).custom.value = Vec4(0.99f, 0.95f, 0.5f, 0.0f);
    const RgbaBitmap bright = table.draw(0.39), dim = table.draw(1.18); // sin(4 t) at top and bottom
    EXPECT_GT(meanColor(bright, 54, 43, 6, 6).g, meanColor(dim, 54, 43, 6, 6).g + 20);
}

TEST(Redraw, PartsThatAnimateWithTimeAreDrawnAgainOnlyEveryIntervalAndAlwaysWithItsTime) {
    std::string error;
    auto throttled = OffscreenPicture::create(&error, RendererOptions{.animatedInterval = 0.1f});
    ASSERT_TRUE(throttled) << error;
    throttled->context().makeCurrent();
    Table table(*throttled);
    const Renderer& r = table.renderer();
    auto floor = std::dynamic_pointer_cast<ModelEntity>(table.root->children().front());
    ASSERT_TRUE(floor);
    floor->model()->materials[0] = glowing({0.3f, 0.3f, 0.3f});
    table.draw(0.0);
    table.draw(0.05);
    EXPECT_EQ(r.statistics().scenePixelsDrawn, 0u); // not yet due
    RgbaBitmap due = table.draw(0.35);
    EXPECT_GT(r.statistics().scenePixelsDrawn, framePixels / 3);
    // A box moves in between: the floor around it is drawn with the glow of 0.35, as the rest.
    table.blue->setPosition({0.5f, 0.15f, 0.2f});
    RgbaBitmap moved = table.draw(0.4);
    EXPECT_LT(r.statistics().scenePixelsDrawn, framePixels / 3);
    EXPECT_EQ(largestDifference(moved, table.drawWhole(0.4)), 0);
    EXPECT_GT(largestDifference(due, table.drawWhole(0.9)), 20); // due again, and dimmer
    throttled.reset();
    pictures().context().makeCurrent();
}

TEST(Redraw, ALayerChangeOverAStillSceneComposesOnlyItsRectangle) {
    Table table;
    std::vector<std::uint8_t> layer(static_cast<std::size_t>(width) * height * 4, 0);
    OverlayLayer overlay{width, height, width * 4, layer.data(), {}};
    Renderer& r = pictures().renderer();
    auto frame = [&](std::vector<PixelRect> dirty) {
        overlay.dirtyRects = std::move(dirty);
        r.beginFrame(width, height);
        r.drawScene(table.scene, *table.camera, table.background, {0, 0, width, height}, 0);
        r.compositeOverlay(overlay);
        return r.readPixels();
    };
    frame({{0, 0, width, height}});
    // An opaque white square in the layer, over the red box.
    for (int y = 40; y < 60; ++y) {
        for (int x = 50; x < 70; ++x)
            std::fill_n(layer.begin() + (y * width + x) * 4, 4, std::uint8_t{255});
    }
    RgbaBitmap marked = frame({{50, 40, 20, 20}});
    EXPECT_EQ(stats().scenePixelsDrawn, 0u);
    EXPECT_EQ(stats().framePixelsComposed, 20u * 20u);
    EXPECT_GT(meanColor(marked, 55, 45, 10, 10).g, 250);
    EXPECT_GT(meanColor(marked, 99, 43, 6, 6).b, 100); // the blue box kept as it was
    r.invalidate();
    EXPECT_EQ(largestDifference(marked, frame({})), 0);
}

// A change of the 2D layer across the frame and over a tall glass panel composes the change
// alone, not the box around both nor the panel's column: what lies behind the panel did not
// change, so its blur is drawn back from the picture it keeps. On a table with a side bar,
// every banner redrawn would otherwise compose the whole frame.
TEST(Redraw, ALayerChangeAcrossTheFrameOverATallGlassPanelComposesItAlone) {
    Table table;
    Renderer& r = pictures().renderer();
    const PixelRect panel{130, 0, 30, height}; // a side bar, the frame's height
    // A banner along the top of the 2D layer, redrawn in the second frame.
    std::vector<std::uint8_t> layer(static_cast<std::size_t>(width) * height * 4, 0);
    const PixelRect banner{0, 0, width, 10};
    auto frame = [&](std::uint8_t shade) {
        for (int y = 0; y < banner.height; ++y) {
            for (int x = 0; x < width; ++x)
                std::fill_n(layer.begin() + (y * width + x) * 4, 4, shade);
        }
        r.beginFrame(width, height);
        r.drawScene(table.scene, *table.camera, table.background, {0, 0, width, height}, 0);
        r.blurBackdrop(panel, 6.0f, 4.0f);
        r.compositeOverlay(OverlayLayer{width, height, width * 4, layer.data(), {banner}});
        return r.readPixels();
    };
    frame(100);
    const RgbaBitmap changed = frame(200);
    EXPECT_EQ(stats().framePixelsComposed, static_cast<std::size_t>(banner.width * banner.height));
    r.invalidate();
    EXPECT_EQ(largestDifference(changed, frame(200)), 0);
}

// A glass panel whose surroundings hold nothing but the cleared frame (the game list's side bar,
// with no table under it) is not blurred: a blur of black is black, so the frame is the same as
// without the panel, to the bit. A view within the panel's reach, or a 2D layer composed before
// it, is blurred as ever.
TEST(Redraw, AGlassPanelOverNothingButTheClearedFrameIsNotBlurredAndLooksTheSame) {
    Table table;
    Renderer& r = pictures().renderer();
    const PixelRect panel{120, 10, 30, 80};
    const int reach = 12; // the blur's margin at this radius
    std::vector<std::uint8_t> layer(static_cast<std::size_t>(width) * height * 4, 0);
    for (int y = 20; y < 30; ++y) {
        for (int x = 10; x < 20; ++x)
            std::fill_n(layer.begin() + (y * width + x) * 4, 4, std::uint8_t{255});
    }
    struct Case {
        const char* name;
        std::optional<PixelRect> view;
        bool layerBeforeThePanel;
        bool blurred;
    } cases[] = {
        {"no view", std::nullopt, false, false},
        {"a view beyond the panel's reach", PixelRect{0, 0, panel.x - reach - 1, height}, false, false},
        {"a view just within its reach", PixelRect{0, 0, panel.x - reach + 1, height}, false, true},
        {"the 2D layer composed before the panel", std::nullopt, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto frame = [&](bool withPanel) {
            r.invalidate();
            r.beginFrame(width, height);
            if (c.view)
                r.drawScene(table.scene, *table.camera, table.background, *c.view, 0);
            const OverlayLayer overlay{width, height, width * 4, layer.data(), {{0, 0, width, height}}};
            if (c.layerBeforeThePanel)
                r.compositeOverlay(overlay);
            if (withPanel)
                r.blurBackdrop(panel, 6.0f, 4.0f);
            if (!c.layerBeforeThePanel)
                r.compositeOverlay(overlay);
            RgbaBitmap picture = r.readPixels();
            return std::pair{picture, stats().drawCalls};
        };
        const auto [without, drawsWithout] = frame(false);
        const auto [with, drawsWith] = frame(true);
        EXPECT_EQ(drawsWith > drawsWithout, c.blurred);
        if (!c.blurred) {
            EXPECT_EQ(largestDifference(with, without), 0);
        }
    }
}

TEST(Redraw, AGlassPanelIsBlurredAgainWhenSomethingMovesBesideIt) {
    Table table;
    Renderer& r = pictures().renderer();
    const PixelRect panel{10, 10, 50, 30};
    auto frame = [&] {
        r.beginFrame(width, height);
        r.drawScene(table.scene, *table.camera, table.background, {0, 0, width, height}, 0);
        r.blurBackdrop(panel, 6.0f, 4.0f);
        return r.readPixels();
    };
    frame();
    // The box moves a little, staying below the panel but within the blur's reach.
    table.red->setPosition({-0.6f, 0.15f, -0.1f});
    RgbaBitmap moved = frame();
    EXPECT_GE(stats().framePixelsComposed, static_cast<std::size_t>(panel.width * panel.height));
    r.invalidate();
    EXPECT_EQ(largestDifference(moved, frame()), 0);
}

} // namespace
} // namespace host::testing
