#include "games/yacht/screens/YachtButtonLayout.hpp"
#include "games/yacht/screens/YachtInGameUI.hpp"
#include "games/yacht/session/Yacht.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "uicomponents/tests/InGamePageFixture.hpp"
#include "localizations/Localizations.hpp"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

namespace yacht {
namespace {

using namespace host::ui;
using Event = platform::InGameUiEvent<Yacht>;

struct YachtInGameUITest : ui::testing::InGamePageFixture<Yacht> {
    std::shared_ptr<YachtPageStack> stack = std::make_shared<YachtPageStack>();

    std::shared_ptr<platform::InGameUIDependencies<Yacht>> dependencies = recordingDependencies(
        YachtGameConfiguration::defaultConfiguration(), platform::AppDatabase::inMemory({}),
        [] { return YachtCreateSessionMessageData{}; }, namingGameEvent(YachtInGameEvent::showStatistics, "stats"));

    static YachtInGamePage win() {
        return {YachtInGamePage::winScreen{
            {{0, platform::PlayerSlotOccupant::localPlayer({})}, {1, platform::PlayerSlotOccupant::ai(platform::AIColor::blue)}},
            {{0, {{YachtCategory::yacht, 50}}}, {1, {{YachtCategory::choice, 21}}}}}};
    }
};

// Either button of the win page sends its event, takes the page off without animation, and the
// host then sends `dismissMenu`.
TEST_F(YachtInGameUITest, theWinPageSendsItsChoiceThenDismisses) {
    struct Case {
        const char* button;
        const char* event;
    };
    for (const Case& c : {Case{"yacht.win.restart", "restart"}, Case{"yacht.win.home", "quit"}}) {
        SCOPED_TRACE(c.button);
        events.clear();
        stack->setStack({win()});
        ViewHost view(YachtInGameUI{stack}.body(dependencies), {1280, 800});
        settle(view);
        host::ui::testing::keepPicture(view, "yacht-win-page.png");
        // Twelve rows, the totals and both buttons fit the window: nothing to reach below its edge.
        const host::Rect window{0, 0, 1280, 800};
        for (const char* id : {"yacht.win.restart", "yacht.win.home"}) {
            const auto frame = view.frameOf(id);
            ASSERT_TRUE(frame) << id;
            EXPECT_TRUE(window.contains(frame->origin()) && frame->maxX() <= window.maxX() &&
                        frame->maxY() <= window.maxY())
                << id << " at " << frame->x << "," << frame->y << " size " << frame->width << "x" << frame->height;
        }
        ASSERT_TRUE(tap(view, c.button));
        EXPECT_TRUE(stack->stack().empty());
        EXPECT_EQ(events, (std::vector<std::string>{c.event, "dismissMenu"}));
    }
}

// Popping the statistics page over the win page shows the win page and sends nothing.
TEST_F(YachtInGameUITest, theStatisticsPageOverTheWinPageReturnsToIt) {
    stack->setStack({win(), {YachtInGamePage::stats{}}});
    ViewHost view(YachtInGameUI{stack}.body(dependencies), {1280, 800});
    settle(view);
    host::ui::testing::keepPicture(view, "yacht-statistics.png");
    EXPECT_TRUE(view.frameOf("yacht.stats.page"));
    stack->pop();
    settle(view);
    EXPECT_TRUE(view.frameOf("yacht.win"));
    EXPECT_TRUE(events.empty());
}

TEST_F(YachtInGameUITest, theStatisticsButtonFollowsTheController) {
    auto controller = std::make_shared<platform::GameButtonController<Yacht>>();
    for (const std::optional<bool> enabled : {std::optional<bool>{}, std::optional<bool>{true}, std::optional<bool>{false}}) {
        events.clear();
        if (enabled)
            controller->setEnabled(YachtButtonLayout::CustomButtonType::statistics, *enabled);
        ViewHost view(HStack(YachtButtonLayout::buttons(controller, dependencies)), {400, 120});
        settle(view);
        ASSERT_TRUE(tap(view, "yacht.stats"));
        EXPECT_EQ(events, enabled == false ? std::vector<std::string>{} : std::vector<std::string>{"stats"});
    }
}

} // namespace
} // namespace yacht
