/*
 * Checks animations at three levels: Animation curves sampled directly as functions of time,
 * completions fired by the main loop's clock, and whole view trees whose frames and pixels are
 * read part way through a change. No test waits in real time: each clock-driven one declares a
 * TestMainLoop first, and time moves when advance() is called. The view tests follow one cycle:
 * render a first frame, change state through a click or a binding, advance the clock, then render
 * again before reading the result. Sampling times sit at half way points or just past an end, so
 * expected values can be worked out by hand.
 */
#include "host/async/TestMainLoop.hpp"
#include "host/ui/tests/TestSupport.hpp"

#include <gtest/gtest.h>

namespace host::ui {
namespace {

using namespace testing;

TEST(AnimationTests, CurvesStartAtZeroEndAtOneAndSpringsSettle) {
    struct Case {
        const char* name;
        Animation animation;
        double half; // progress at half the duration
    };
    // Both curves are symmetric about their middle, so each must be at 0.5 after half of its one
    // second.
    for (const Case& c :
         {Case{"linear", Animation::linear(1), 0.5}, Case{"easeInOut", Animation::easeInOut(1), 0.5}}) {
        EXPECT_NEAR(c.animation.progress(0), 0, 1e-9) << c.name;
        EXPECT_NEAR(c.animation.progress(0.5), c.half, 1e-4) << c.name;
        EXPECT_NEAR(c.animation.progress(1), 1, 1e-9) << c.name;
        EXPECT_EQ(c.animation.duration(), 1.0) << c.name;
    }
    // A quarter of the way in, linear would be at 0.25; easing in lags behind that and easing out
    // runs ahead of it.
    EXPECT_LT(Animation::easeIn(1).progress(0.25), 0.25);
    EXPECT_GT(Animation::easeOut(1).progress(0.25), 0.25);

    Animation critical = Animation::spring(0.5, 1.0);
    Animation bouncy = Animation::spring(0.5, 0.5);
    double peak = 0, last = 0;
    bool monotonic = true;
    // About 200 samples over two seconds. The 1e-9 slack keeps rounding near the settled value
    // from counting as a step backwards.
    for (double t = 0; t < 2; t += 0.01) {
        double p = critical.progress(t);
        monotonic = monotonic && p >= last - 1e-9;
        last = p;
        peak = std::max(peak, bouncy.progress(t));
    }
    EXPECT_TRUE(monotonic);
    // The spring with the lower second argument has to overshoot its target by more than 5 %,
    // while the other one never turns back.
    EXPECT_GT(peak, 1.05);
    ASSERT_TRUE(critical.duration());
    EXPECT_NEAR(critical.progress(*critical.duration()), 1, 1e-3);
    EXPECT_GT(*bouncy.duration(), *critical.duration());
}

TEST(AnimationTests, DelaysRepeatsAndAutoreverse) {
    Animation a = Animation::linear(1).delay(0.5);
    // The delay has only just run out at 0.5 s, so progress is still exactly 0; at 1.0 s half of
    // the one-second curve has run.
    EXPECT_EQ(a.progress(0.5), 0);
    EXPECT_NEAR(a.progress(1.0), 0.5, 1e-6);
    // The second pass runs backwards: 1.25 s is 0.25 s into it, which gives 1 - 0.25 = 0.75. The
    // duration counts both passes, 2 x 1 s.
    Animation twice = Animation::linear(1).repeatCount(2, true);
    EXPECT_NEAR(twice.progress(0.25), 0.25, 1e-6);
    EXPECT_NEAR(twice.progress(1.25), 0.75, 1e-6); // on its way back
    EXPECT_EQ(twice.duration(), 2.0);
    Animation forever = Animation::linear(1).repeatForever(true);
    // An endless animation has an empty duration, so callers must test it before dereferencing.
    EXPECT_FALSE(forever.duration());
    EXPECT_FALSE(forever.isFinished(1e6));
    EXPECT_NEAR(Animation::linear(1).speed(2).progress(0.25), 0.5, 1e-6);
}

TEST(AnimationTests, CompletionRunsAtTheLogicalEndOnTheMainLoopClock) {
    host::TestMainLoop loop;
    int done = 0;
    // The body changes nothing and no view exists, so the completion depends on the clock alone:
    // 2.99 s is short of the three seconds, 3.01 s is past them.
    withAnimation(
        Animation::easeInOut(3), [] {}, [&done] { ++done; });
    loop.advance(2.99);
    EXPECT_EQ(done, 0);
    loop.advance(0.02);
    EXPECT_EQ(done, 1);
    // A repeating animation has no end to report, so the count stays at 1 however far the clock
    // goes.
    withAnimation(
        Animation::linear(1).repeatForever(), [] {}, [&done] { ++done; });
    loop.advance(100);
    EXPECT_EQ(done, 1);
}

TEST(AnimationTests, AnimatedStateChangesMoveFramesOverTime) {
    host::TestMainLoop loop;
    View view = Component("Grow", [](Context& ctx) {
        auto wide = ctx.state(false);
        return VStack(
            {Button("grow", [wide] { withAnimation(Animation::linear(1), [&] { wide.set(true); }); })
                 .accessibilityIdentifier("grow"),
             Color(Rgba::black()).frame(*wide ? 200.0 : 100.0, 20).accessibilityIdentifier("bar")});
    });
    ViewHost host(view, {400, 200});
    host.render();
    click(host, centerOf(host, "grow"));
    Element* bar = host.find("bar");
    ASSERT_TRUE(bar);
    // Layout takes the final width at once; presentedFrame() is what lags behind, going from 100
    // to 200 over one second and so reaching 150 after 0.5 s. The same Element pointer is read
    // throughout, so the element has to survive these renders.
    EXPECT_EQ(bar->frame().width, 200);
    EXPECT_NEAR(bar->presentedFrame(loop.now()).width, 100, 1e-6);
    loop.advance(0.5);
    host.render();
    EXPECT_NEAR(bar->presentedFrame(loop.now()).width, 150, 1e-6);
    EXPECT_TRUE(host.needsFrame());
    loop.advance(0.6);
    host.render();
    EXPECT_NEAR(bar->presentedFrame(loop.now()).width, 200, 1e-6);
    // One more frame is drawn after the end value is reached before the host is expected to ask
    // for no more.
    host.render();
    EXPECT_FALSE(host.needsFrame());
}

TEST(AnimationTests, TransitionsInsertAndRemoveOverTheirAnimation) {
    host::TestMainLoop loop;
    View view = Component("Banner", [](Context& ctx) {
        auto shown = ctx.state(false);
        View banner = Color(Rgba::black())
                          .frame(100, 40)
                          .accessibilityIdentifier("banner")
                          .transition(Transition::move(Edge::top).combined(Transition::opacity()));
        // The identifier is set inside the 400 x 300 frame, so centerOf() finds the button itself
        // at the bottom, clear of the banner, and the second click still reaches it.
        return ZStack(
            {Button("toggle", [shown] { withAnimation(Animation::linear(1), [&] { shown.set(!*shown); }); })
                 .accessibilityIdentifier("toggle")
                 .frame(400, 300, Alignment::bottom()),
             *shown ? banner : View()});
    });
    ViewHost host(view, {400, 300});
    host.render();
    click(host, centerOf(host, "toggle"));
    ASSERT_TRUE(host.find("banner"));
    loop.advance(0.5);
    host.render();
    // Half way in: the banner's pixels are above its final place and half transparent.
    Rect f = *host.frameOf("banner");
    // frameOf() gives the settled place, so a row 2 points above its bottom edge is still
    // uncovered while the banner is higher up.
    EXPECT_LT(host.layer().pixel(static_cast<int>(f.midX()), static_cast<int>(f.maxY() - 2)).a, 0.1f);
    loop.advance(0.6);
    host.render();
    EXPECT_GT(host.layer().pixel(static_cast<int>(f.midX()), static_cast<int>(f.midY())).a, 0.95f);

    click(host, centerOf(host, "toggle"));
    EXPECT_NE(host.dumpTree().find("leaving"), std::string::npos); // still drawn while it leaves
    loop.advance(1.1);
    host.render();
    // The element has to be gone after two renders, which leaves the first frame after the end
    // free to still hold it.
    host.render();
    EXPECT_EQ(host.dumpTree().find("leaving"), std::string::npos);
    EXPECT_FALSE(host.find("banner"));
}

TEST(AnimationTests, ASpringingPanelRedrawsOnlyItsOwnRectangle) {
    host::TestMainLoop loop;
    View view = Component("Panel", [](Context& ctx) {
        auto open = ctx.state(false);
        return ZStack(
            Alignment::topLeading(),
            {Color(Rgba::hex(0x203040)),
             Button("go", [open] { withAnimation(Animation::spring(0.3, 1.0), [&] { open.set(true); }); })
                 .accessibilityIdentifier("go")
                 .frame(80, 40)
                 .offset(500, 500),
             Color(Rgba::white()).frame(100, 60).offset(*open ? 40.0 : 0.0, 0)});
    });
    ViewHost host(view, {1280, 800});
    host.render();
    click(host, {540, 520}); // where the offset button is drawn
    loop.advance(0.1);
    // The panel is 100 x 60 and travels 40 to the right, so its old and new places together span
    // at most 140 x 60 = 8400, well under the limit of 24000. Redrawing the full background would
    // be 1280 x 800. The limit holds for each rectangle, not for their sum.
    FrameResult frame = host.render();
    ASSERT_TRUE(frame.didDraw());
    for (const Rect& r : frame.redrawn) {
        EXPECT_LE(r.width * r.height, 200 * 120) << r.x << "," << r.y << " " << r.width << "x" << r.height;
    }
}

// A page pushed over another slides in from the trailing side while the one under it drifts
// 30 % of the width to the leading side and fades out over 0.15 s; popping plays it backwards:
// the page below comes back from the leading side as it fades in. Read off the pixels at the
// leading edge, which the moving page leaves free half way: the page below, half faded.
TEST(AnimationTests, APageUnderAPushedOneDriftsAwayAndFadesAndComesBackOnAPop) {
    host::TestMainLoop loop;
    // The component hands its binding out through this pointer so that the test can push and pop
    // from outside. It is empty until the component's body has run.
    auto path = std::make_shared<std::optional<Binding<std::vector<std::string>>>>();
    View view = Component("Navigation", [path](Context& ctx) {
        auto pages = ctx.state(std::vector<std::string>{});
        *path = pages.binding();
        return NavigationStack(pages.binding(), Color(Rgba{1, 0, 0, 1}), [](const std::string&) {
            return View(Color(Rgba{0, 0, 1, 1}));
        });
    });
    ViewHost host(view, {300, 300});
    host.render();
    loop.advance(1);
    host.render();
    struct Step {
        std::vector<std::string> path;
        // Seconds since the step before, not since the path changed: the second step is read 1.075
        // s after the push.
        double after;
        float rootAlphaAtLeadingEdge; // the red page's share at x = 10
    };
    const Step steps[] = {
        {{"page"}, 0.075, 0.5f}, // half way in: the root half faded, the page not there yet
        {{"page"}, 1.0, 0.0f},   // in: only the page
        {{}, 0.075, 0.5f},       // half way out: the root half back
        {{}, 1.0, 1.0f},         // out: the root alone, whole
    };
    std::vector<std::string> current;
    for (const Step& s : steps) {
        if (s.path != current) {
            (*path)->set(s.path);
            current = s.path;
            // Draws the new path before the clock moves, so the 0.075 s, half of the 0.15 s fade,
            // count from a frame that already knows of the change.
            host.render();
        }
        loop.advance(s.after);
        host.render();
        const Rgba p = host.layer().pixel(10, 150);
        SCOPED_TRACE(std::to_string(s.path.size()) + " page(s), after " + std::to_string(s.after) + " s");
        // A half-faded red pixel keeps r near 1 and carries the fade in its alpha, hence the
        // product; over the blue page r is 0. The wide tolerance leaves room for the shape of the
        // fade.
        EXPECT_NEAR(p.r * p.a, s.rootAlphaAtLeadingEdge, 0.2f);
        EXPECT_LT(p.g, 0.05f);
    }
}

} // namespace
} // namespace host::ui
