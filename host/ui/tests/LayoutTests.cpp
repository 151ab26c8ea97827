/*
 * Lays out small view trees in windows of known size and compares the resulting frames with
 * positions worked out by hand. Views under test carry an accessibility identifier, by which their
 * frames are found after a render; frameIn joins both steps for most tests. A frame belongs to the
 * view at the point where the identifier is attached, so the order of modifiers decides what is
 * measured. Sizes that depend on a font are compared with a second measurement or a bound instead
 * of a fixed number. No events or main loop are involved.
 */
#include "host/ui/UI.hpp"

#include <gtest/gtest.h>

namespace host::ui {
namespace {

// A fixed-size box to lay out: a colour in a fixed frame.
View box(double w, double h, const std::string& name) {
    return Color(Rgba::black()).frame(w, h).accessibilityIdentifier(name);
}

// Renders before the lookup, so it may be called right after a host is made or changed. A missing
// view fails the test with a dump of the tree, but an empty Rect is returned and the remaining
// checks still run; a fatal ASSERT cannot be used in a function that returns a value.
Rect frameIn(ViewHost& host, const std::string& name) {
    host.render();
    auto f = host.frameOf(name);
    EXPECT_TRUE(f) << name << "\n" << host.dumpTree();
    return f.value_or(Rect{});
}

TEST(LayoutTests, StacksPlaceChildrenWithTheDefaultSpacingAndAlignment) {
    ViewHost host(VStack(HorizontalAlignment::leading, {box(100, 20, "a"), box(50, 30, "b")})
                      .accessibilityIdentifier("stack"),
                  {400, 300});
    // The stack is as wide as its widest child, 100, and sits at (400 - 100) / 2 = 150 and (300 -
    // 58) / 2 = 121. Its height is 20 + 30 plus one default gap.
    Rect stack = frameIn(host, "stack");
    // 58 high: centred in the window.
    EXPECT_EQ(stack, (Rect{150, 121, 100, 58}));
    EXPECT_EQ(frameIn(host, "a"), (Rect{150, 121, 100, 20}));
    EXPECT_EQ(frameIn(host, "b"), (Rect{150, 121 + 20 + defaultSpacing, 50, 30}));

    // Without spacing the row is 30 by 40 and starts at (35, 30). Bottom alignment puts the 10
    // high box at 30 + 40 - 10 = 60.
    ViewHost h2(HStack(VerticalAlignment::bottom, 0, {box(10, 40, "a"), box(20, 10, "b")}), {100, 100});
    EXPECT_EQ(frameIn(h2, "a"), (Rect{35, 30, 10, 40}));
    EXPECT_EQ(frameIn(h2, "b"), (Rect{45, 60, 20, 10}));
}

TEST(LayoutTests, SpacersTakeWhatIsLeftAndRightToLeftMirrors) {
    View row = HStack({box(30, 10, "a"), Spacer(), box(40, 10, "b")}).accessibilityIdentifier("row");
    ViewHost host(row, {300, 100});
    // The spacer stretches the row to the full 300, so b ends at the right edge and starts at 300
    // - 40 = 260.
    EXPECT_EQ(frameIn(host, "row").width, 300);
    EXPECT_EQ(frameIn(host, "a").x, 0);
    EXPECT_EQ(frameIn(host, "b").x, 260);

    ViewHost rtl(row, {300, 100});
    // Set before the first render. The same row is now laid out from the right: a starts at 300 -
    // 30 = 270 and b at 0.
    rtl.setEnvironment([](EnvironmentValues& e) { e.layoutDirection = WritingDirection::rightToLeft; });
    EXPECT_EQ(frameIn(rtl, "a").x, 270);
    EXPECT_EQ(frameIn(rtl, "b").x, 0);
}

TEST(LayoutTests, LayoutPriorityAndFlexibilityShareTheWidth) {
    // Two flexible colours split evenly; a priority child gets its ideal first.
    View even = HStack(VerticalAlignment::center, 0,
                       {Color(Rgba::white()).accessibilityIdentifier("a"),
                        Color(Rgba::white()).accessibilityIdentifier("b")});
    ViewHost host(even, {200, 50});
    EXPECT_EQ(frameIn(host, "a").width, 100);
    EXPECT_EQ(frameIn(host, "b").width, 100);

    // The prioritized child takes its 150 of the 200 first and leaves 50. An even split would give
    // a 100, so its width alone shows who was served first.
    View prioritized = HStack(
        VerticalAlignment::center, 0,
        {Color(Rgba::white()).accessibilityIdentifier("a"),
         Color(Rgba::white())
             .frame(FrameBounds{std::nullopt, std::nullopt, 150, std::nullopt, std::nullopt, std::nullopt})
             .layoutPriority(1)
             .accessibilityIdentifier("b")});
    ViewHost p(prioritized, {200, 50});
    EXPECT_EQ(frameIn(p, "a").width, 50);
}

// In each case the view named "x" is the one measured, and expected is its place relative to the
// window's top left corner.
TEST(LayoutTests, FramesPaddingAndOverlaysFollowTheirProposals) {
    struct Case {
        const char* name;
        View view;
        Rect expected;
    };
    std::vector<Case> cases = {
        {"fixed frame centres its child", box(10, 10, "x").frame(50, 30), {20, 10, 10, 10}},
        {"aligned frame", box(10, 10, "x").frame(50, 30, Alignment::bottomTrailing()), {40, 20, 10, 10}},
        {"padding", box(10, 10, "x").padding(5).frame(50, 50, Alignment::topLeading()), {5, 5, 10, 10}},
        {"edge padding",
         box(10, 10, "x").padding(Edge::leading, 7).frame(50, 50, Alignment::topLeading()),
         {7, 0, 10, 10}},
        {"max width", box(10, 10, "x").maxWidth(Alignment::leading()).frame(80, 10), {0, 0, 10, 10}},
        {"min width",
         box(10, 10, "x")
             .frame(FrameBounds{40, std::nullopt, std::nullopt, std::nullopt, std::nullopt, std::nullopt,
                                Alignment::trailing()})
             .frame(100, 10, Alignment::leading()),
         {30, 0, 10, 10}},
        {"overlay aligned",
         box(60, 60, "base").overlay(box(10, 10, "x"), Alignment::topTrailing()),
         {50, 0, 10, 10}},
        {"background sized by content", Text("x").overlay(box(4, 4, "x")), {0, 0, 4, 4}},
    };
    for (Case& c : cases) {
        // Pins the case's view to the top left of the window. Were it centred, the expected
        // positions would shift with the view's own size.
        ViewHost host(c.view.frame(std::nullopt, std::nullopt, Alignment::topLeading())
                          .frame(200, 200, Alignment::topLeading()),
                      {200, 200});
        Rect got = frameIn(host, "x");
        // Here the position depends on the size of the letter beneath, which varies with the font,
        // so just the overlay's own size is checked.
        if (std::string(c.name) == "background sized by content") {
            EXPECT_EQ(got.size(), (Size{4, 4})) << c.name;
            continue;
        }
        EXPECT_EQ(got, c.expected) << c.name << "\n" << host.dumpTree();
    }
}

TEST(LayoutTests, AspectRatioFitsAndFillsAndFixedSizeUsesTheIdealSize) {
    // The identifier is attached inside the 100 by 100 frame, so the measured frame is that of the
    // shaped colour and not the square around it.
    auto image = [](ContentMode mode) {
        return Color(Rgba::white()).aspectRatio(2.0, mode).accessibilityIdentifier("x").frame(100, 100);
    };
    ViewHost fit(image(ContentMode::fit), {100, 100});
    // Fitting a 2:1 shape gives 100 by 50, centred with 25 above.
    EXPECT_EQ(frameIn(fit, "x"), (Rect{0, 25, 100, 50}));
    ViewHost fill(image(ContentMode::fill), {100, 100});
    // Filling takes the full height and doubles the width to 200, so 50 points stick out on either
    // side and x becomes negative.
    EXPECT_EQ(frameIn(fill, "x"), (Rect{-50, 0, 200, 100}));

    AttributedText long_ = AttributedText::plain("A rather long line of text that wraps");
    ViewHost wrapped(Text(long_.plainText()).accessibilityIdentifier("t").frame(80, 200), {400, 400});
    // fixedSize ignores the proposed 80 and keeps the text on its ideal width, which spills out of
    // the frame. The identifier comes before the frame in both hosts, otherwise both would measure
    // 80.
    ViewHost ideal(Text(long_.plainText()).fixedSize().accessibilityIdentifier("t").frame(80, 200),
                   {400, 400});
    EXPECT_LE(frameIn(wrapped, "t").width, 80);
    EXPECT_GT(frameIn(ideal, "t").width, 200);
}

TEST(LayoutTests, GeometryReaderSeesItsSizeAndForEachKeepsIdentity) {
    Size seen;
    // The reader is offered the 120 by 60 of the frame around it, not the window's size, and its
    // content uses half that width.
    ViewHost host(GeometryReader([&seen](const GeometryProxy& g) {
                      seen = g.size;
                      return Color(Rgba::white()).frame(g.size.width / 2, 10).accessibilityIdentifier("half");
                  }).frame(120, 60),
                  {300, 300});
    // This lookup also does the render that fills in seen, so it has to come before the next
    // check.
    EXPECT_EQ(frameIn(host, "half").width, 60);
    EXPECT_EQ(seen, (Size{120, 60}));

    std::vector<int> items = {1, 2, 3};
    // ForEach gets one function that makes a key for an item and one that makes its view. The rows
    // are 10 high without gaps, so the third lies 20 below the first.
    ViewHost list(VStack(HorizontalAlignment::center, 0,
                         {ForEach(
                             items, [](int i) { return std::to_string(i); },
                             [](int i) { return box(10, 10, "item" + std::to_string(i)); })}),
                  {100, 100});
    EXPECT_EQ(frameIn(list, "item3").y, frameIn(list, "item1").y + 20);
}

TEST(LayoutTests, BaselineAlignmentLinesUpTextOfDifferentSizes) {
    View row = HStack(VerticalAlignment::firstTextBaseline,
                      {Text("Big").font(host::Font::system(40)).accessibilityIdentifier("big"),
                       Text("small").font(host::Font::system(12)).accessibilityIdentifier("small")});
    ViewHost host(row, {400, 200});
    host.render();
    Rect big = *host.frameOf("big"), small = *host.frameOf("small");
    // The baselines come from separate layouts of the same strings and fonts. Adding each to its
    // view's top gives the line in the window on which the text stands, and the two must agree
    // within a point.
    TextLayout bigLayout(AttributedText::plain("Big", {host::Font::system(40)}));
    TextLayout smallLayout(AttributedText::plain("small", {host::Font::system(12)}));
    EXPECT_NEAR(big.y + bigLayout.firstBaseline(), small.y + smallLayout.firstBaseline(), 1.0);
}

// A spaced-out heading wrapped in a narrow column keeps the lines it was measured with however
// many modifiers stand around it: placed at its measured width and laid out again there, it
// wrapped once more at each one, down to a letter or two a line.
TEST(LayoutTests, AWrappedTextWithLetterSpacingKeepsItsLinesAtTheWidthItMeasured) {
    View heading = Text("GEGEN BOTS SPIELEN")
                       .multilineTextAlignment(host::TextAlignment::center)
                       .foregroundColor(Rgba::white())
                       .font(Font::system(20))
                       .kerning(5)
                       .shadow(Rgba::black(0.7f), 2, 0, 2)
                       .accessibilityIdentifier("heading");
    ViewHost host(VStack({heading}).frame(266, 400), {266, 400});
    host.render();
    const auto frame = host.frameOf("heading");
    ASSERT_TRUE(frame);
    // The height of a single letter in the same font serves as the unit for a line, so that the
    // bound below holds for whatever font the system supplies.
    const double oneLine = [] {
        ViewHost h(Text("X").font(Font::system(20)).accessibilityIdentifier("x"), {100, 100});
        h.render();
        return h.frameOf("x")->height;
    }();
    EXPECT_GT(frame->width, 100) << host.dumpTree();
    EXPECT_LT(frame->height, 2 * oneLine + 0.5) << "two lines at most";
    // The size alone could hide a bad wrap, so the layouts that are really drawn are checked too:
    // no word may be split and no text cut short.
    for (const DisplayItem& item : host.displayList())
        if (const auto* text = std::get_if<draw::Text>(&item.op)) {
            EXPECT_FALSE(text->layout->splitsWords());
            EXPECT_FALSE(text->layout->isTruncated());
        }
}

} // namespace
} // namespace host::ui

namespace host::ui {
namespace {

// A text between spacers and fixed slots gets all it asks for while there is room, instead of
// an equal share with the spacers; a word too wide for its line shrinks rather than breaks.
TEST(LayoutTests, TextsBesideSpacersGetTheirIdealAndShrinkBeforeSplittingWords) {
    // Measures the text with nothing to restrict it: fixedSize keeps its ideal width and the
    // window is 2000 wide.
    auto natural = [](const std::string& s) {
        ViewHost host(Text(s).font(Font::system(26)).fixedSize().accessibilityIdentifier("t"), {2000, 200});
        host.render();
        return host.frameOf("t")->width;
    };
    const double wide = natural("SPIEL STARTEN");
    View row = HStack(VerticalAlignment::center, {Color(Rgba::white()).frame(40, 40), Spacer(),
                                                  Text("SPIEL STARTEN")
                                                      .font(Font::system(26))
                                                      .lineLimit(1)
                                                      .minimumScaleFactor(0.5)
                                                      .accessibilityIdentifier("t"),
                                                  Spacer(), Color(Rgba::white()).frame(40, 40)});
    // The window has 200 points beyond the text. The two squares use 80 of them and the rest goes
    // to gaps and spacers, so the text has no need to shrink.
    ViewHost host(row, {wide + 200, 60});
    host.render();
    // The row would allow a scale down to 0.5; matching the natural width shows that no scaling
    // took place.
    EXPECT_NEAR(host.frameOf("t")->width, wide, 0.5);

    // "Rückgängig" is wider than 60 points at 20: it shrinks to fit one word per line.
    View narrow = Text("RÜCKGÄNGIG MACHEN")
                      .font(Font::system(20))
                      .lineLimit(2)
                      .minimumScaleFactor(0.4)
                      .frame(60, std::nullopt)
                      .accessibilityIdentifier("n");
    // The identifier stands outside the 60 point frame, which has no height of its own, so the
    // measured height is that of the shrunken text.
    ViewHost small(narrow, {60, 200});
    small.render();
    const double oneLine = [] {
        ViewHost h(Text("X").font(Font::system(20)).accessibilityIdentifier("x"), {100, 100});
        h.render();
        return h.frameOf("x")->height;
    }();
    EXPECT_LT(small.frameOf("n")->height, 2 * oneLine + 0.5) << small.frameOf("n")->height << " " << oneLine;
}

} // namespace
} // namespace host::ui

namespace host::ui {
namespace {

// Children wrap when they and the gaps would pass the width (exactly filling still fits), a line
// break is an empty line of its own (the line after it starts with the next child), zero-width
// children take no room, dynamic gaps spread a line across, and the border gaps of a bordered
// spacing do not count when children are fitted into a line.
TEST(LayoutTests, FlowStackWrapsChildrenIntoLines) {
    // Hides the box function from above within this test: here the height is 20 for every child
    // and the identifier comes first.
    auto box = [](const std::string& id, double w) {
        return Color(Rgba::white()).frame(w, 20).accessibilityIdentifier(id);
    };
    // Gaps are 10 and lines lie 5 apart. Boxes a, b and c need 40 + 10 + 50 + 10 + 40 = 150, which
    // fills the line exactly; the empty view adds no second gap, and d has to wrap.
    View flow = FlowStack(HorizontalAlignment::leading, FlowSpacing{FlowSpacing::Kind::constant, 10}, 5,
                          {box("a", 40), box("b", 50), EmptyView(), box("c", 40), box("d", 30), LineBreak(),
                           box("e", 10)})
                    .frame(150, std::nullopt, Alignment::topLeading())
                    .accessibilityIdentifier("flow");
    ViewHost host(VStack({flow, Spacer()}).frame(150, 300, Alignment::topLeading()), {150, 300});
    host.render();
    struct Expect {
        const char* id;
        double x, y;
    };
    // Box d starts at 20 + 5 = 25 and ends at 45. The line break is a line without height but with
    // its own spacing, so e starts at 45 + 5 + 5 = 55 and the flow ends at 75.
    for (const Expect& e : {Expect{"a", 0, 0}, Expect{"b", 50, 0}, Expect{"c", 110, 0}, Expect{"d", 0, 25},
                            Expect{"e", 0, 55}}) {
        auto f = host.frameOf(e.id);
        ASSERT_TRUE(f) << e.id;
        EXPECT_NEAR(f->x, e.x, 0.01) << e.id;
        EXPECT_NEAR(f->y - host.frameOf("flow")->y, e.y, 0.01) << e.id;
    }
    EXPECT_NEAR(host.frameOf("flow")->height, 75, 0.01);

    // The boxes use 60 of 100, and the spare 40 is split into two gaps of 20. That is more than
    // the minimum of 4 and puts the boxes at 0, 40 and 80.
    View spread = FlowStack(HorizontalAlignment::leading, FlowSpacing{FlowSpacing::Kind::dynamic, 4}, 0,
                            {box("p", 20), box("q", 20), box("r", 20)})
                      .frame(100, std::nullopt);
    ViewHost wide(spread, {100, 40});
    wide.render();
    EXPECT_NEAR(wide.frameOf("p")->x, 0, 0.01);
    EXPECT_NEAR(wide.frameOf("q")->x, 40, 0.01);
    EXPECT_NEAR(wide.frameOf("r")->x, 80, 0.01);

    // 30 + 4 + 30 + 4 + 32 fill the 100 exactly: one line, its two border gaps added outside.
    View bordered =
        FlowStack(HorizontalAlignment::leading, FlowSpacing{FlowSpacing::Kind::dynamicIncludingBorders, 4}, 0,
                  {box("u", 30), box("v", 30), box("w", 32)})
            .frame(100, std::nullopt, Alignment::topLeading());
    ViewHost full(VStack({bordered, Spacer()}).frame(100, 100, Alignment::topLeading()), {100, 100});
    full.render();
    // Equal heights in the window prove a single line. If the border gaps counted for the fit, the
    // line would need 108 and w would wrap.
    EXPECT_NEAR(full.frameOf("u")->y, full.frameOf("w")->y, 0.01);
    EXPECT_NEAR(full.frameOf("u")->x, 4, 0.01);
    EXPECT_NEAR(full.frameOf("w")->x, 4 + 30 + 4 + 30 + 4, 0.01);
}

} // namespace
} // namespace host::ui
