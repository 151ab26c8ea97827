/*
 * Renders two layout helpers at fixed sizes and reads back the frames of named boxes. The stack
 * test sets the horizontal size class through the environment and compares where the second box
 * lies relative to the first, and in which order the two were built. The scroll test drags across
 * the content and compares its frame before and after.
 */
#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "uicomponents/AdaptiveLayout.hpp"

#include <gtest/gtest.h>

namespace ui {
namespace {

using namespace host::ui;
using Order = ResponsiveHVStackLayout::LayoutOrder;

// The name is what frameOf later finds the box by, and the fixed size lets the expected offsets be
// worked out by hand.
View box(const char* name, double width, double height) {
    return Color(host::Rgba::white()).frame(width, height).accessibilityIdentifier(name);
}

TEST(AdaptiveLayout, ResponsiveStackArrangesByWidthClassSpacingAlignmentAndOrder) {
    struct Case {
        const char* name;
        std::optional<SizeClass> sizeClass;
        ResponsiveHVStackLayout layout;
        // Expected offsets of the bottom view from the top view; nothing when nothing is shown.
        std::optional<double> dx, dy;
        std::vector<std::string> built;
    };
    // Top is 60 by 50 and bottom 40 by 30, and offsets run between their upper left corners. Side
    // by side with a gap of 20, bottom starts 60 + 20 = 80 to the right; with the order reversed
    // it comes first, so top starts 40 + 20 = 60 after it and the offset is -60. Bottom alignment
    // lowers the shorter box by 50 - 30 = 20. Stacked and centred, bottom is inset by (60 - 40) /
    // 2 = 10, and the second spacing, 30, applies.
    const Case cases[] = {
        {"wide, top left",
         SizeClass::regular,
         {20, 30, Alignment::top(), Order::topGoesLeft},
         60 + 20,
         0,
         {"top", "bottom"}},
        {"wide, top right",
         SizeClass::regular,
         {20, 30, Alignment::top(), Order::topGoesRight},
         -(40 + 20),
         0,
         {"bottom", "top"}},
        {"wide, default spacing, bottom aligned",
         SizeClass::regular,
         {std::nullopt, std::nullopt, Alignment::bottom(), Order::topGoesLeft},
         60 + defaultSpacing,
         50 - 30,
         {"top", "bottom"}},
        {"narrow ignores the order",
         SizeClass::compact,
         {20, 30, Alignment::top(), Order::topGoesRight},
         (60 - 40) / 2.0,
         50 + 30,
         {"top", "bottom"}},
        {"narrow, leading",
         SizeClass::compact,
         {std::nullopt, std::nullopt, Alignment::topLeading(), Order::topGoesLeft},
         0,
         50 + defaultSpacing,
         {"top", "bottom"}},
        {"no width class",
         std::nullopt,
         {20, 20, Alignment::top(), Order::topGoesRight},
         std::nullopt,
         std::nullopt,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::TestMainLoop loop;
        std::vector<std::string> built;
        View stack = ResponsiveHVStack(
            c.layout,
            [&built] {
                built.push_back("top");
                return box("top", 60, 50);
            },
            [&built] {
                built.push_back("bottom");
                return box("bottom", 40, 30);
            });
        const auto sizeClass = c.sizeClass;
        ViewHost host(stack.transformEnvironment(
                          [sizeClass](EnvironmentValues& env) { env.horizontalSizeClass = sizeClass; }),
                      {800, 600});
        host.render();
        const auto top = host.frameOf("top");
        const auto bottom = host.frameOf("bottom");
        // Without a width class neither builder may even run, so an empty record is checked as
        // well as the missing frames. Both offsets are absent in that case, and leaving here keeps
        // them from being dereferenced.
        if (!c.dx) {
            EXPECT_FALSE(top);
            EXPECT_FALSE(bottom);
            EXPECT_TRUE(built.empty());
            continue;
        }
        ASSERT_TRUE(top && bottom);
        EXPECT_NEAR(bottom->x - top->x, *c.dx, 0.5);
        EXPECT_NEAR(bottom->y - top->y, *c.dy, 0.5);
        // Equality of the whole list means each builder ran exactly once, in reading order: left
        // to right when wide, top to bottom when narrow.
        EXPECT_EQ(built, c.built);
    }
}

TEST(AdaptiveLayout, ScrollIfNecessaryScrollsOnlyContentTallerThanItsSpace) {
    struct Case {
        double contentHeight;
        bool moves;
    };
    for (const Case c : {Case{100, false}, Case{900, true}}) {
        SCOPED_TRACE(c.contentHeight);
        host::TestMainLoop loop;
        ViewHost host(scrollIfNecessary(box("content", 1200, c.contentHeight)).frame(300, 300), {400, 400});
        host.render();
        const auto before = *host.frameOf("content");
        // The drag goes 100 left and 150 up, so it would show movement on either axis. The content
        // is 1200 wide in a space of 300, yet only the 900 high case may move, and only
        // vertically.
        host::ui::testing::drag(host, {200, 300}, {100, 150});
        loop.advance(2);
        // Two seconds pass first, so that motion continuing after the drag does not blur the
        // second reading.
        host.render();
        const auto after = *host.frameOf("content");
        EXPECT_EQ(after.y != before.y, c.moves);
        EXPECT_NEAR(after.x, before.x, 0.5); // never sideways, however wide
    }
}

} // namespace
} // namespace ui
