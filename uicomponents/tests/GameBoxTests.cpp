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

} // namespace
} // namespace ui
