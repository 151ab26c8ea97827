/*
 * Checks what views actually put on a surface, by reading single pixels and the rectangles each
 * frame reports as redrawn. Static views go through renderToImage() in one call; views with state
 * live in a ViewHost, where a first render paints everything and a later one should repaint only
 * what changed. Pointer events change the state between those two renders. The last test reads the
 * regions the host hands on to a 3D renderer.
 */
#include "host/async/TestMainLoop.hpp"
#include "host/ui/tests/TestSupport.hpp"

#include <gtest/gtest.h>

namespace host::ui {
namespace {

using namespace testing;

::testing::AssertionResult near(Rgba got, Rgba want, float tolerance = 0.04f) {
    // Compares channel by channel, alpha included, so a right colour at the wrong opacity fails
    // too; the failure message prints the colour found.
    if (std::abs(got.r - want.r) <= tolerance && std::abs(got.g - want.g) <= tolerance &&
        std::abs(got.b - want.b) <= tolerance && std::abs(got.a - want.a) <= tolerance) {
        return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure()
           << "got (" << got.r << ", " << got.g << ", " << got.b << ", " << got.a << ")";
}

TEST(DrawingTests, ViewsRenderOffScreenAtThePixelScale) {
    View view = HStack(
        VerticalAlignment::center, 0,
        {Color(Rgba::hex(0xFF0000)).frame(50, 50), Color(Rgba::hex(0x0000FF)).frame(50, 50).opacity(0.5)});
    // At scale 2 the 100 x 50 points become 200 x 100 pixels, so the blue square starts at pixel
    // 100 and (150, 50) is its centre. Its blue is expected at full strength with alpha 0.5:
    // pixel() gives colour not multiplied by alpha.
    ImageSurface image = renderToImage(view, {100, 50}, 2);
    ASSERT_EQ(image.width(), 200);
    EXPECT_TRUE(near(image.pixel(50, 50), Rgba{1, 0, 0, 1}));
    EXPECT_TRUE(near(image.pixel(150, 50), Rgba{0, 0, 1, 0.5f}));
}

TEST(DrawingTests, ShadowsClipsAndTextDrawWhereTheyShould) {
    // Centred in 200 x 200, the card covers y 70 to 130, and its shadow, moved down by 8, lies
    // around 78 to 138 before blurring. Row 133 is therefore shadow alone, and row 66 is 12 above
    // the shadow's top edge.
    View card = RoundedRectangle(12).fill(Rgba::white()).frame(100, 60).shadow(Rgba::black(0.6f), 6, 0, 8);
    ImageSurface shadowed = renderToImage(card.frame(200, 200), {200, 200});
    EXPECT_TRUE(near(shadowed.pixel(100, 100), Rgba::white()));
    EXPECT_GT(shadowed.pixel(100, 133).a, 0.2f); // below the card
    EXPECT_LT(shadowed.pixel(100, 66).a, 0.05f); // above it the shadow has moved away

    ImageSurface clipped =
        renderToImage(Color(Rgba::black()).frame(100, 100).clipShape(Circle()), {100, 100});
    // This corner pixel is about 68 from the centre, outside the circle's radius of 50.
    EXPECT_LT(clipped.pixel(2, 2).a, 0.05f);
    EXPECT_GT(clipped.pixel(50, 50).a, 0.95f);

    ImageSurface text = renderToImage(
        Text("MMMM").font(host::Font::system(30, FontWeight::black)).foregroundColor(Rgba::hex(0x00FF00)),
        {200, 60});
    // Counts solid green pixels along the middle row instead of probing fixed points, so the test
    // doesn't depend on where exactly the glyphs fall.
    int inked = 0;
    for (int x = 0; x < 200; ++x) {
        Rgba p = text.pixel(x, 30);
        inked += p.a > 0.5f && p.g > 0.8f && p.r < 0.2f;
    }
    EXPECT_GT(inked, 20);
}

TEST(DrawingTests, OnlyChangedRectanglesAreRedrawnAndIdleFramesDrawNothing) {
    host::TestMainLoop loop;
    View view = Component("Screen", [](Context& ctx) {
        auto lit = ctx.state(false);
        std::vector<View> rows;
        // These rows never change; redrawing them along with the lamp would push the area up.
        for (int i = 0; i < 10; ++i) {
            rows.push_back(Text("Row " + std::to_string(i)).padding(4));
        }
        rows.push_back(Button("Light", [lit] { lit.set(!*lit); }).accessibilityIdentifier("light"));
        rows.push_back(Color(*lit ? Rgba::hex(0xFFCC00) : Rgba::hex(0x444444))
                           .frame(40, 40)
                           .accessibilityIdentifier("lamp"));
        return VStack(rows).frame(800, 600).background(Color(Rgba::hex(0x102030)));
    });
    ViewHost host(view, {800, 600});
    FrameResult first = host.render();
    ASSERT_EQ(first.redrawn.size(), 1u);
    EXPECT_EQ(first.redrawn[0], (Rect{0, 0, 800, 600}));
    // With no state changed in between, a second render must draw nothing at all.
    EXPECT_FALSE(host.render().didDraw());
    host.handle(pointer(centerOf(host, "light"), PointerEvent::Phase::down));
    host.handle(pointer(centerOf(host, "light"), PointerEvent::Phase::up));
    FrameResult changed = host.render();
    ASSERT_TRUE(changed.didDraw());
    // Adds up all the rectangles, counting any overlap twice, and allows a tenth of the screen:
    // 48000 of 480000. The lamp itself needs only 40 x 40 = 1600.
    double area = 0;
    for (const Rect& r : changed.redrawn) {
        area += r.width * r.height;
    }
    EXPECT_LT(area, 800 * 600 * 0.1);
    // A small area alone would also fit a redraw of the wrong place, so the lamp's new colour is
    // read back as well.
    Rect lamp = *host.frameOf("lamp");
    EXPECT_TRUE(near(host.layer().pixel(static_cast<int>(lamp.midX()), static_cast<int>(lamp.midY())),
                     Rgba::hex(0xFFCC00)));
}

// A masked view (a cover fading out) first in a clipped column: what follows it and changes is
// still drawn again where it changed, as a whole new frame would draw it.
TEST(DrawingTests, AChangeAfterAMaskedSiblingInAClippedGroupIsRedrawn) {
    host::TestMainLoop loop;
    View view = Component("Screen", [](Context& ctx) {
        auto lit = ctx.state(false);
        // The mask is opaque down to 80 % of the height, 32 of 40, then fades to nothing at the
        // bottom edge. The cover has to come first in the column, since the test is about siblings
        // drawn after a masked one.
        View cover =
            Color(Rgba::hex(0x3366CC))
                .frame(200, 40)
                .mask(LinearGradientView(
                    {{{Rgba::white(), 0.8}, {Rgba::clear(), 1.0}}, UnitPoint::top(), UnitPoint::bottom()}));
        View column =
            VStack(HorizontalAlignment::center, 10,
                   {cover, Button("Light", [lit] { lit.set(!*lit); }).accessibilityIdentifier("light"),
                    Color(*lit ? Rgba::hex(0xFFCC00) : Rgba::hex(0x444444))
                        .frame(40, 40)
                        .accessibilityIdentifier("lamp")});
        return column.frame(200, 200).clipShape(Rectangle()).background(Color(Rgba::hex(0x102030)));
    });
    ViewHost host(view, {200, 200});
    // Paints the grey lamp first. If the next render missed the lamp's rectangle, that grey would
    // still be there when its pixel is read.
    host.render();
    host.handle(pointer(centerOf(host, "light"), PointerEvent::Phase::down));
    host.handle(pointer(centerOf(host, "light"), PointerEvent::Phase::up));
    ASSERT_TRUE(host.render().didDraw());
    Rect lamp = *host.frameOf("lamp");
    EXPECT_TRUE(near(host.layer().pixel(static_cast<int>(lamp.midX()), static_cast<int>(lamp.midY())),
                     Rgba::hex(0xFFCC00)));
}

// A viewport with no scene or camera that ignores its size and its frames. It is enough here
// because the test compares only its identity and its place in the layout.
class FakeViewport final : public SceneViewport {
public:
    std::shared_ptr<Scene> scene() const override { return nullptr; }
    std::shared_ptr<Entity> camera() const override { return nullptr; }
    SceneBackground background() const override { return {}; }
    void setViewSize(float, float, float) override {}
    void frame(double) override {}
};

TEST(DrawingTests, ViewportsAndGlassPanelsAreReportedForTheRenderer) {
    auto viewport = std::make_shared<FakeViewport>();
    View view = ZStack(
        Alignment::topLeading(),
        {SceneView(viewport),
         Color(Rgba::white(0.3f)).frame(200, 100).backdropBlur(20, RoundedRectangle(16)).offset(10, 10)});
    // The scene fills the whole host, while the glass panel is reported where its offset puts it,
    // at (10, 10), not where layout first placed it. The pixel read at the end, (400, 300), lies
    // outside the panel, which stops at x 210 and y 110.
    ViewHost host(view, {640, 480});
    host.render();
    ASSERT_EQ(host.viewports().size(), 1u);
    EXPECT_EQ(host.viewports()[0].rect, (Rect{0, 0, 640, 480}));
    EXPECT_EQ(host.viewports()[0].viewport, viewport);
    ASSERT_EQ(host.glassRegions().size(), 1u);
    EXPECT_EQ(host.glassRegions()[0].rect, (Rect{10, 10, 200, 100}));
    // The layer stays transparent over the 3D view.
    EXPECT_LT(host.layer().pixel(400, 300).a, 0.01f);
}

} // namespace
} // namespace host::ui
