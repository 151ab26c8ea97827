#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "platform/foundation/QFString.hpp"
#include "uicomponents/CardNavigation.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace ui {
namespace {

using namespace host::ui;

// In a window as small as a small phone (320 x 560), a card whose root page is taller than the
// window keeps its close cross inside the window (the card stood above the window's top, so only
// Escape closed it) and its page scrolls to its end; a long title ("SEESCHLACHT") is drawn whole,
// shrunk rather than cut.
TEST(CardNavigation, ASmallWindowKeepsTheCrossInsideThePageScrollingAndTheTitleWhole) {
    host::TestMainLoop loop;
    int closed = 0;
    auto page = [](const std::optional<int>&) {
        return View(VStack(
            HorizontalAlignment::center, 20,
            {host::ui::Color(host::Rgba::hex(0x884422)).frame(200, 700), Text("The page's last line")}));
    };
    View card = cardNavigationFrame(CardNavigation<int>(
        platform::QFString::verbatim("Seeschlacht"), EmptyView(), host::Rgba::hex(0x22477F),
        Binding<std::vector<int>>::constant({}), page, [&closed] { ++closed; }));
    const host::Rect window{0, 0, 320, 560};
    ViewHost host(card, window.size());
    host::ui::testing::settle(host, loop);
    host::ui::testing::keepPicture(host, "card-small-window.png");
    const auto cross = host.frameOf("menu.close");
    ASSERT_TRUE(cross);
    EXPECT_GE(cross->minY(), 0);
    EXPECT_GE(cross->minX(), 0);
    EXPECT_LE(cross->maxX(), window.width);
    ASSERT_TRUE(host::ui::testing::tapAndSettle(host, loop, "menu.close"));
    EXPECT_EQ(closed, 1);
    bool titleSeen = false;
    for (const DisplayItem* item : host::ui::testing::shownTextItems(host)) {
        const auto& text = std::get<draw::Text>(item->op);
        if (text.text.plainText().find("eeschlacht") == std::string::npos &&
            text.text.plainText().find("EESCHLACHT") == std::string::npos)
            continue;
        titleSeen = true;
        ASSERT_TRUE(text.layout);
        EXPECT_FALSE(text.layout->isTruncated()) << text.text.plainText();
    }
    EXPECT_TRUE(titleSeen);
    EXPECT_TRUE(host::ui::testing::scrollUntilVisible(host, loop, {160, 400}, "last line", 10));
}

} // namespace
} // namespace ui
