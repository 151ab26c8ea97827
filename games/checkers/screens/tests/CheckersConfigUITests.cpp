#include "games/checkers/screens/CheckersAssets.hpp"
#include "games/checkers/screens/CheckersConfigUI.hpp"
#include "games/checkers/session/Checkers.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "uicomponents/tests/ConfigViewFixture.hpp"
#include "uicomponents/tests/PictureChecks.hpp"
#include "localizations/Localizations.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace checkers {
namespace {

using namespace host::ui;
using platform::AIColor;
using platform::EmberwickAIConfiguration;
using Seat = platform::PlayerSlotState<Checkers>;

using CheckersConfigViewTest = ui::testing::ConfigViewFixture<Checkers>;

// The capture rule's second segment requires capturing; a theme tile sends that theme; the
// seats are never touched by either. The short form has the capture rule and no theme picker.
TEST_F(CheckersConfigViewTest, EachChoiceSendsOneUpdate) {
    const std::vector<Seat> seats{Seat::localSingleplayer(),
                                  Seat::ai(EmberwickAIConfiguration::easy(), AIColor::red)};
    ViewHost shortForm(CheckersShortConfigUI::body(Checkers::defaultConfiguration(), update, seats, setSeats),
                       {500, 200});
    settle(shortForm);
    EXPECT_FALSE(shortForm.frameOf("checkers.config.theme"));
    auto picker = shortForm.frameOf("checkers.config.forcedCaptures");
    ASSERT_TRUE(picker);
    // Two segments side by side: the right one is "required".
    host::ui::testing::click(shortForm, {picker->maxX() - 20, picker->midY()});
    settle(shortForm);
    ASSERT_EQ(updates,
              (std::vector<CheckersGameConfigurationUpdate>{CheckersGameConfigurationUpdate::forcedCaptures(
                  CheckersForcedCapture::mustCaptureIfPossible)}));

    updates.clear();
    ViewHost view(CheckersConfigUI::body(Checkers::defaultConfiguration(), update, seats, setSeats),
                  {600, 900});
    settle(view);
    if (const char* folder = std::getenv("PLAYDEN_PICTURES"))
        view.layer().writePng(std::filesystem::path(folder) / "checkers-config.png");
    auto themes = view.frameOf("checkers.config.theme");
    ASSERT_TRUE(themes);
    // The first tile is the classic one.
    host::ui::testing::click(view, {themes->x + 30, themes->y + 30});
    settle(view);
    EXPECT_EQ(updates, (std::vector<CheckersGameConfigurationUpdate>{
                           CheckersGameConfigurationUpdate::theme(CheckersTheme::classic)}));
    EXPECT_TRUE(seatChanges.empty());
}

// The bots' difficulty is offered only where a seat holds a bot and the seats may be changed.
TEST_F(CheckersConfigViewTest, TheDifficultyIsOfferedOnlyForChangeableSeatsWithABot) {
    const std::vector<Seat> withBot{Seat::localSingleplayer(),
                                    Seat::ai(EmberwickAIConfiguration::easy(), AIColor::red)};
    const std::vector<Seat> withoutBot{Seat::localSingleplayer(), Seat::empty()};
    const struct {
        const char* name;
        std::vector<Seat> seats;
        bool changeable, offered;
    } cases[] = {{"a bot, changeable", withBot, true, true},
                 {"a bot, fixed seats", withBot, false, false},
                 {"no bot", withoutBot, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ViewHost view(CheckersConfigUI::body(Checkers::defaultConfiguration(), update, c.seats,
                                             c.changeable ? setSeats : nullptr),
                      {600, 900});
        settle(view);
        EXPECT_EQ(view.frameOf("checkers.config.difficulty").has_value(), c.offered);
        EXPECT_TRUE(view.frameOf("checkers.config.theme"));
    }
}

// Each theme is shown by its own picture from the checkers bundle, in the order classic, wood,
// traditional; a tile sends that theme.
TEST_F(CheckersConfigViewTest, EachThemeTileShowsItsPictureAndSendsItsTheme) {
    ui::testing::expectEveryPictureShips(CheckersAssets::all(), "Checkers_Checkers.bundle");
    const std::vector<Seat> seats{Seat::localSingleplayer(),
                                  Seat::ai(EmberwickAIConfiguration::easy(), AIColor::red)};
    ViewHost view(CheckersConfigUI::body(Checkers::defaultConfiguration(), update, seats, setSeats),
                  {600, 900});
    settle(view);
    double lastX = -1;
    for (CheckersTheme theme : {CheckersTheme::classic, CheckersTheme::wood, CheckersTheme::traditional}) {
        SCOPED_TRACE(static_cast<int>(theme));
        updates.clear();
        const auto tile = view.frameOf("checkers.config.theme." + std::to_string(static_cast<int>(theme)));
        ASSERT_TRUE(tile);
        EXPECT_GT(tile->x, lastX);
        lastX = tile->x;
        // The picture's top-left square is the theme's light square: opaque, not the clear layer.
        EXPECT_GT(view.layer().pixel(static_cast<int>(tile->x + 8), static_cast<int>(tile->y + 8)).a, 0.9f);
        host::ui::testing::click(view, tile->center());
        settle(view);
        EXPECT_EQ(updates, (std::vector<CheckersGameConfigurationUpdate>{
                               CheckersGameConfigurationUpdate::theme(theme)}));
    }
}

} // namespace
} // namespace checkers
