#include "games/yacht/screens/YachtButtonLayout.hpp"
#include "games/yacht/screens/YachtInGameUI.hpp"
#include "games/yacht/session/Yacht.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "uicomponents/tests/InGamePageFixture.hpp"
#include "uicomponents/tests/StatisticsButtonChecks.hpp"
#include "uicomponents/tests/InGamePageChecks.hpp"
#include "localizations/Localizations.hpp"

#include <cstdlib>
#include <filesystem>

#include <gtest/gtest.h>

namespace yacht {
namespace {

using namespace host::ui;

struct YachtInGameUITest : ui::testing::InGamePageStackFixture<Yacht, YachtInGamePage> {
    std::shared_ptr<platform::InGameUIDependencies<Yacht>> dependencies =
        recordingDefaultDependencies(namingGameEvent(YachtInGameEvent::showStatistics, "stats"));

    static YachtInGamePage win() {
        return {YachtInGamePage::winScreen{
            {{0, platform::PlayerSlotOccupant::localPlayer({})},
             {1, platform::PlayerSlotOccupant::ai(platform::AIColor::blue)}},
            {{0, {{YachtCategory::yacht, 50}}}, {1, {{YachtCategory::choice, 21}}}}}};
    }
};

// Either button of the win page sends its event, takes the page off without animation, and the
// host then sends `dismissMenu`; twelve rows, the totals and both buttons fit the window.
TEST_F(YachtInGameUITest, TheWinPageSendsItsChoiceThenDismisses) {
    ui::testing::expectTheWinPageSendsItsChoiceThenDismisses(
        *this, "yacht", *stack, win(), [this] { return YachtInGameUI{stack}.body(dependencies); });
}

// Closing the statistics page over the win page shows the win page and sends nothing; closing
// the only page lets the sheet close.
TEST_F(YachtInGameUITest, TheStatisticsPageOverTheWinPageReturnsToIt) {
    ui::testing::expectTheStatisticsPageDismissesOnlyWhenNothingIsLeft(
        *this, "yacht", *stack, win(), {YachtInGamePage::stats{}}, "yacht.stats.page",
        [this] { return YachtInGameUI{stack}.body(dependencies); });
}

TEST_F(YachtInGameUITest, TheStatisticsButtonFollowsTheController) {
    ui::testing::expectTheStatisticsButtonFollowsTheController<YachtButtonLayout>(*this, dependencies,
                                                                                  "stats");
}

} // namespace
} // namespace yacht
