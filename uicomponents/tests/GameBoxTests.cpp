#include "host/ui/UI.hpp"
#include "platform/foundation/QFString.hpp"
#include "runner/legibility/DrawnLayerText.hpp"
#include "uicomponents/GameBox.hpp"

#include <gtest/gtest.h>

namespace ui {
namespace {

using namespace host::ui;

// The subtitle printed on a box the list draws itself reads on it as drawn, wide and half, on the
// lightest boxes of the game list: the word puzzle's yellow (where the ivory print read at 2:1),
// solitaire's green and checkers' pink.
TEST(GameBox, TheSubtitleReadsOnADrawnBox) {
    struct Case {
        host::Rgba light, dark;
        GameBoxSize size;
    };
    const Case cases[] = {
        {host::Rgba::hex(0xE4B23A), host::Rgba::hex(0xA8670F), GameBoxSize::wide},
        {host::Rgba::hex(0xE4B23A), host::Rgba::hex(0xA8670F), GameBoxSize::half},
        {host::Rgba::hex(0x4F9C6B), host::Rgba::hex(0x1F5A37), GameBoxSize::wide},
        {host::Rgba::hex(0xD85976), host::Rgba::hex(0x8C2444), GameBoxSize::half},
    };
    for (const Case& c : cases) {
        const bool wide = c.size == GameBoxSize::wide;
        SCOPED_TRACE(std::to_string(c.light.r) + (wide ? " wide" : " half"));
        View box = GameBox(platform::QFString::verbatim("Title"),
                           platform::QFString::verbatim("Find words in seven letters"), Text("Aa"),
                           DrawnGameBoxArt(c.light, c.dark, c.size, EmptyView()), c.size)
                       .frame(wide ? 400 : 190, std::nullopt)
                       .accessibilityIdentifier("box");
        ViewHost host(box, {500, 400});
        host.render();
        const auto frame = host.frameOf("box");
        ASSERT_TRUE(frame);
        // The subtitle stands in the lower half of the front face, left of a wide box's art.
        const host::Rect subtitle{frame->x, frame->y + frame->height * 0.5,
                                  frame->width * (wide ? 0.6 : 0.93), frame->height * 0.35};
        const auto drawn =
            runner::legibility::measureDrawnLayerText(host.layer(), subtitle, runner::legibility::lightInk());
        ASSERT_TRUE(drawn);
        EXPECT_GE(drawn->typicalContrast, runner::legibility::minimumTypicalContrast);
    }
}

// The print lies on the box art's front face: kept off its edges by fractions of the art's own
// size (a wide box keeps its right part for the painted art), with the name's block in the upper
// half, whatever the writing direction.
TEST(GameBox, ThePrintIsPlacedByTheArtsOwnSize) {
    struct Case {
        GameBoxSize size;
        double width, height;
        double leading, trailing, bottom;
        host::WritingDirection direction;
    };
    const Case cases[] = {
        {GameBoxSize::half, 200, 300, 32, 15, 45, host::WritingDirection::leftToRight},
        {GameBoxSize::wide, 400, 300, 36.4, 160, 45, host::WritingDirection::leftToRight},
        {GameBoxSize::half, 200, 300, 32, 15, 45, host::WritingDirection::rightToLeft},
        {GameBoxSize::wide, 580, 200, 52.78, 232, 30, host::WritingDirection::rightToLeft},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        View box =
            GameBox(platform::QFString::verbatim("Chess"), platform::QFString::verbatim("Play the bots"),
                    Text("K"), Rectangle().fill(host::Rgba::black()).frame(c.width, c.height), c.size)
                .accessibilityIdentifier("box");
        ViewHost host(box, {800, 600});
        host.setEnvironment([&](EnvironmentValues& e) { e.layoutDirection = c.direction; });
        host.render();
        const auto frame = host.frameOf("box");
        const auto print = host.frameOf("gameBox.print");
        const auto upper = host.frameOf("gameBox.upper");
        ASSERT_TRUE(frame && print && upper);
        EXPECT_NEAR(frame->width, c.width, 0.01);
        EXPECT_NEAR(print->x - frame->x, c.leading, 0.01);
        EXPECT_NEAR(frame->x + frame->width - (print->x + print->width), c.trailing, 0.01);
        EXPECT_NEAR(frame->y + frame->height - (print->y + print->height), c.bottom, 0.01);
        EXPECT_NEAR(print->y, frame->y, 0.01);
        EXPECT_NEAR(upper->height, c.height * 0.5, 0.01);
    }
}

} // namespace
} // namespace ui
