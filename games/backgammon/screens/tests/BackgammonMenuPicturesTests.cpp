#include "games/backgammon/screens/BackgammonAssets.hpp"
#include "games/backgammon/screens/BackgammonDebugUI.hpp"
#include "games/backgammon/screens/BackgammonGameBox.hpp"
#include "games/backgammon/session/Backgammon.hpp"
#include "games/backgammon/stats/BackgammonDatabaseStatistics.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "localizations/Localizations.hpp"
#include "uicomponents/tests/PictureChecks.hpp"

#include <gtest/gtest.h>

namespace backgammon {
namespace {

using namespace host::ui;
using Event = platform::InGameUiEvent<Backgammon>;

TEST(BackgammonPictures, EveryPictureShipsInTheGamesBundle) {
    ui::testing::expectEveryPictureShips(BackgammonAssets::all(), "Backgammon_Backgammon.bundle");
}

// The game list's tile, at its upright proportions: the walnut box picture fills the tile, the
// print stands on it.
TEST(BackgammonPictures, TheGameBoxShowsTheBoxPicture) {
    host::TestMainLoop loop;
    loc::installLocalizations();
    ViewHost view(BackgammonGameBox().frame(200, 300), {200, 300}, 1);
    view.render();
    // Near the bottom left corner, under the print: the box's dark walnut, not the clear layer.
    const host::Rgba corner = view.layer().pixel(20, 285);
    EXPECT_GT(corner.a, 0.9f);
    EXPECT_GT(corner.r, corner.b);
    platform::installQFStringLocalizer(nullptr);
}

struct BackgammonDebugUITest : ::testing::Test {
    host::TestMainLoop loop;
    std::vector<std::string> events;
    platform::AppDatabase database =
        platform::AppDatabase::inMemory({platform::statisticsRegistration<Backgammon>("Backgammon")});
    std::shared_ptr<platform::InGameUIDependencies<Backgammon>> dependencies =
        std::make_shared<platform::InGameUIDependencies<Backgammon>>(
            nullptr,
            [this](Event e) {
                events.push_back(std::holds_alternative<Event::dismissMenu>(e.value) ? "dismiss" : "other");
            },
            BackgammonGameConfiguration{}, database, [] { return BackgammonCreateSessionMessageData{}; });

    // The buttons in order: 30, 10 and 5 days, 1, 2 and 3 years, custom dates.
    void press(ViewHost& view, int button) {
        const auto frame = view.frameOf("debugStatistics." + std::to_string(button));
        ASSERT_TRUE(frame) << button;
        host::ui::testing::click(view, frame->center());
        loop.runUntil([] { return false; }, 1.0);
        view.render();
    }
};

// Each button closes the menu first; the custom dates are none, the spans add up.
TEST_F(BackgammonDebugUITest, EachButtonClosesTheMenuThenAddsItsMatches) {
    ViewHost view(BackgammonDebugUI(dependencies), {400, 700}, 1);
    view.render();
    press(view, 6); // custom dates
    EXPECT_EQ(events, std::vector<std::string>{"dismiss"});
    EXPECT_EQ(BackgammonDatabaseStatistics::matchesPlayed(database), 0);
    press(view, 2); // 5 days
    press(view, 1); // 10 days
    EXPECT_EQ(events, (std::vector<std::string>{"dismiss", "dismiss", "dismiss"}));
    EXPECT_EQ(BackgammonDatabaseStatistics::matchesPlayed(database), 15);
}

} // namespace
} // namespace backgammon
