/*
 * Checks a wrapping stack at two levels. The line assignment, marker classification, width cache
 * and height filter are called directly with plain values, while placement and total height are
 * read from views laid out in a window. The window tests go through one fixture that alternates
 * rendering with draining the main loop, because the stack's height comes back only after a
 * layout. Frames are then looked up by accessibility identifier, so a child has to carry one to be
 * measured.
 */
#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "uicomponents/WrappingHStack.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace ui {
namespace {

using namespace host::ui;
using Kind = WrappingHSTackViewType::Kind;

View flowBox(const std::string& name, double width, double height = 20) {
    return host::ui::Color(host::Rgba::white()).frame(width, height).accessibilityIdentifier(name);
}

// A stack laid out in a window, settled until it has taken the height its lines reported.
struct LaidFlow {
    // Declared before the host so that the loop exists first and is destroyed last; members are
    // built in declaration order.
    host::TestMainLoop loop;
    ViewHost host;
    LaidFlow(View stack, host::ui::Size window) : host(VStack({std::move(stack), Spacer(0)}), window) {
        settle();
    }
    // Each round lays out and then runs the work that layout queued, such as a reported height.
    // The closing render makes the frames reflect what the last drain changed. Call it again after
    // a resize, before reading frames.
    void settle() {
        for (int i = 0; i < 4; ++i) {
            host.render();
            loop.runUntilIdle();
        }
        host.render();
    }
    // An unknown name gives -1 for each value, which misses an expected edge of 0 by more than the
    // 0.5 tolerance, so a lost child fails the check.
    Rect frame(const std::string& name) { return host.frameOf(name).value_or(Rect{-1, -1, -1, -1}); }
};

// The result holds the index of the first item on each line. With width 100 and spacing 8, 40 + 8
// + 52 is exactly 100 and shares a line, while 53 makes 101 and starts a second one at index 1. In
// the last case the 10 would fit beside the first 60, but it stays behind the second.
TEST(WrappingHStack, ChildrenFillLinesFirstFitInTheirOrder) {
    const double marker = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::vector<double> widths; // NaN: a line break
        double width, spacing;
        std::vector<long> firstItems;
    };
    const Case cases[] = {
        {"no children", {}, 100, 8, {}},
        {"children of no width belong to no line", {0, -1, 30, 30}, 100, 8, {2}},
        {"an exact fit shares the line", {40, 52}, 100, 8, {0}},
        {"one point more moves the last child down", {40, 53}, 100, 8, {0, 1}},
        {"a child wider than the width stands alone", {150, 20, 20}, 100, 8, {0, 1}},
        {"a break first gives an empty first line", {marker, 20}, 100, 8, {0, 1}},
        {"two breaks give two empty lines", {marker, marker, 20, 20}, 100, 8, {0, 1, 2}},
        {"a break ends a line that had room", {20, marker, 20}, 100, 8, {0, 1, 2}},
        {"a child of no width after a break stays on its line", {marker, 0, 20}, 100, 8, {0, 2}},
        {"later children are never pulled forward", {60, 60, 10}, 100, 8, {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<WrappingHSTackViewType> items;
        std::vector<double> widths;
        for (double w : c.widths) {
            // NaN never equals itself, so the marker has to be found with isnan.
            const bool isBreak = std::isnan(w);
            items.push_back(
                WrappingHSTackViewType::classify(isBreak ? WrappingHHStackNewLine() : flowBox("b", 1)));
            // Infinity is also what naturalWidth gives for a marker, so the input matches what
            // measuring would produce.
            widths.push_back(isBreak ? std::numeric_limits<double>::infinity() : w);
        }
        EXPECT_EQ(InternalWrappingHStack::assignLines(items, widths, c.width, c.spacing), c.firstItems);
    }
}

TEST(WrappingHStack, OnlyABareMarkerBreaksTheLine) {
    EXPECT_EQ(WrappingHSTackViewType::classify(WrappingHHStackNewLine()).kind, Kind::newLine);
    // Any modifier wraps the marker in another view, which then flows as an ordinary child.
    EXPECT_EQ(WrappingHSTackViewType::classify(WrappingHHStackNewLine().padding(1)).kind, Kind::any);
    EXPECT_EQ(WrappingHSTackViewType::classify(Spacer(0)).kind, Kind::any);
    EXPECT_TRUE(std::isinf(naturalWidth(WrappingHHStackNewLine())));
    EXPECT_DOUBLE_EQ(naturalWidth(flowBox("alone", 37)), 37);
}

TEST(WrappingHStack, ChildrenAreMeasuredOnceForTheManagersLife) {
    int measured = 0;
    WrappingHStackContentManager manager({{Kind::any, flowBox("a", 10)}}, [&measured] {
        ++measured;
        return std::vector<double>{10};
    });
    EXPECT_EQ(measured, 0); // nothing is measured before the first layout asks
    manager.widths();
    manager.widths();
    EXPECT_EQ(measured, 1);
}

TEST(WrappingHStack, LinesArePlacedBySpacingAndAlignment) {
    using Spacing = WrappingHStackSpacing;
    // Two boxes with a gap of 8 take 208 of the 300 points, leaving 92: centred they start at 46,
    // trailing at 92. With borders, the 100 free points split into three gaps of 33.3, and c alone
    // gets two of 100.
    struct Case {
        const char* name;
        HorizontalAlignment alignment;
        Spacing spacing;
        double widthC;     // a, b are 100 wide; c stands alone on the second line
        double ax, bx, cx; // expected left edges in a 300-point window
    };
    const Case cases[] = {
        {"constant, leading", HorizontalAlignment::leading, Spacing::constant(8), 100, 0, 108, 0},
        {"constant, centre", HorizontalAlignment::center, Spacing::constant(8), 100, 46, 154, 100},
        {"constant, trailing", HorizontalAlignment::trailing, Spacing::constant(8), 100, 92, 200, 200},
        {"dynamic, leading: two span the line, one sits left", HorizontalAlignment::leading,
         Spacing::dynamic(8), 100, 0, 200, 0},
        {"dynamic with borders: the gaps share the free width", HorizontalAlignment::leading,
         Spacing::dynamicIncludingBorders(8), 100, 100.0 / 3, 100.0 / 3 * 2 + 100, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LaidFlow laid(WrappingHStack({flowBox("a", 100), flowBox("b", 100), flowBox("c", c.widthC)},
                                     c.alignment, c.spacing, 6),
                      {300, 400});
        EXPECT_NEAR(laid.frame("a").x, c.ax, 0.5);
        EXPECT_NEAR(laid.frame("b").x, c.bx, 0.5);
        EXPECT_NEAR(laid.frame("c").x, c.cx, 0.5);
        EXPECT_NEAR(laid.frame("c").y - laid.frame("a").y, 20 + 6, 0.5);
    }
}

// The stack is as tall as its lines once their height has come back, and a new width flows the
// same children into other lines.
TEST(WrappingHStack, TakesTheHeightItsLinesReportAtEveryWidth) {
    View stack = WrappingHStack(
        {flowBox("a", 100, 30), flowBox("b", 100, 30), WrappingHHStackNewLine(), flowBox("c", 100, 30)},
        HorizontalAlignment::leading, WrappingHStackSpacing::constant(8), 4);
    LaidFlow laid(VStack(HorizontalAlignment::leading, 0, {stack, flowBox("below", 10, 10)}), {300, 400});
    // a b on one line, the break's empty line, c: three line gaps.
    EXPECT_NEAR(laid.frame("below").y, 30 + 4 + 0 + 4 + 30, 0.5);
    // At 150 points a and b no longer fit together (208), so b takes its own line and the height
    // grows from 68 to 102.
    laid.host.resize({150, 400}, 1);
    laid.settle();
    EXPECT_NEAR(laid.frame("b").y - laid.frame("a").y, 34, 0.5);
    EXPECT_NEAR(laid.frame("below").y, 30 + 4 + 30 + 4 + 0 + 4 + 30, 0.5);
}

TEST(WrappingHStack, HeightIgnoresChangesOfAPointOrLess) {
    struct Case {
        double stored, reported, kept;
    };
    // The threshold is exclusive: a change of exactly 1, from 120 to 119, keeps the stored height,
    // while 1.5 replaces it.
    for (const Case c : {Case{120, 120.8, 120}, Case{120, 121.5, 121.5}, Case{120, 119, 120}, Case{0, 0, 0},
                         Case{0, 40, 40}}) {
        EXPECT_DOUBLE_EQ(heightAfterReport(c.stored, c.reported), c.kept) << c.stored << " " << c.reported;
    }
}

} // namespace
} // namespace ui
