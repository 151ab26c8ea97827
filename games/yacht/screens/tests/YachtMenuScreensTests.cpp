/*
 * Checks what a player sees in yacht's menus: the pictures, the difficulty shown for a list of
 * seats, and the configuration views. The seat helpers are called directly, while the views are
 * hosted at a fixed size, settled and then probed by frame identifier. Clicks end up in the
 * fixture's `updates` and `seatChanges`, so a test reads those lists to learn what a tile sent.
 */
#include "games/yacht/screens/YachtAssets.hpp"
#include "games/yacht/screens/YachtScreens.hpp"
#include "games/yacht/session/Yacht.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "uicomponents/tests/ConfigViewFixture.hpp"
#include "localizations/Localizations.hpp"
#include "uicomponents/tests/PictureChecks.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace yacht {
namespace {

using namespace host::ui;
using platform::AIColor;
using platform::EmberwickAIConfiguration;
using Seat = platform::PlayerSlotState<Yacht>;

TEST(YachtPictures, EveryPictureShipsInTheGamesBundle) {
    ui::testing::expectEveryPictureShips(YachtAssets::all());
    EXPECT_EQ(themeImage(DiceTheme::woodGold).name, "Themes/Wood");
}

// The selector shows the first bot's difficulty (easy without bots); a choice reaches every bot
// and keeps its colour, and leaves seats without bots as they were.
TEST(YachtConfigUI, TheDifficultyIsTheFirstBotsAndAChoiceReachesEveryBot) {
    const auto easy = EmberwickAIConfiguration::easy(), medium = EmberwickAIConfiguration::medium(),
               hard = EmberwickAIConfiguration::hard();
    struct Case {
        const char* name;
        YachtSeatList seats;
        EmberwickAIConfiguration shown;
    };
    // The two bots differ, and the first is the stronger, so the expected medium rules out a
    // helper that takes the last bot or the weakest one.
    const Case cases[] = {
        {"no bot", {Seat::localSingleplayer(), Seat::empty()}, easy},
        {"bots of different strengths",
         {Seat::localSingleplayer(), Seat::ai(medium, AIColor::red), Seat::ai(easy, AIColor::blue)},
         medium},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(seatDifficulty(c.seats), c.shown);
        const YachtSeatList chosen = setSeatDifficulty(c.seats, hard);
        // Fatal on a mismatch, because the loop below indexes both lists with the same i.
        ASSERT_EQ(chosen.size(), c.seats.size());
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            // Only a bot's seat has a colour here. In the second case red and blue must come back
            // as hard bots in their own colours, while the local seat must equal its input.
            if (auto color = c.seats[i].aiColor())
                EXPECT_EQ(chosen[i], Seat::ai(hard, *color));
            else
                EXPECT_EQ(chosen[i], c.seats[i]);
        }
    }
}

using YachtConfigViewTest = ui::testing::ConfigViewFixture<Yacht>;

// Each look's tile sends that look; the difficulty row shows whenever the seats may change;
// the short form shows nothing.
TEST_F(YachtConfigViewTest, EachLookSendsOneThemeUpdate) {
    const YachtSeatList seats{Seat::localSingleplayer(),
                              Seat::ai(EmberwickAIConfiguration::medium(), AIColor::red)};
    ViewHost view(ZStack({Color(host::Rgba::hex(0x4F4138)),
                          YachtConfigUI::body(YachtGameConfiguration{}, update, seats, setSeats)}),
                  {700, 700});
    settle(view);
    // A picture is written only when the environment variable names a folder; the checks below
    // don't depend on it.
    if (const char* folder = std::getenv("PLAYDEN_PICTURES"))
        view.layer().writePng(std::filesystem::path(folder) / "yacht-config.png");
    EXPECT_TRUE(view.frameOf("menu.difficulty"));
    const std::pair<const char*, DiceTheme> looks[] = {{"classic", DiceTheme::classic},
                                                       {"woodGold", DiceTheme::woodGold},
                                                       {"gold", DiceTheme::gold},
                                                       {"red", DiceTheme::red}};
    for (const auto& [name, theme] : looks) {
        SCOPED_TRACE(name);
        // Cleared for each look, so the comparison below also proves that one click sends exactly
        // one update and not several.
        updates.clear();
        const auto tile = view.frameOf(std::string("yacht.theme.") + name);
        // Fatal when the tile is missing, since the click dereferences the optional frame.
        ASSERT_TRUE(tile);
        host::ui::testing::click(view, tile->center());
        settle(view);
        EXPECT_EQ(updates,
                  std::vector<YachtGameConfigurationUpdate>{YachtGameConfigurationUpdate::theme(theme)});
    }
    // Four clicks on looks must not have touched the seats.
    EXPECT_TRUE(seatChanges.empty());

    // The same seats, bot included, but no way to change them: the null setter alone must remove
    // the difficulty row, and the looks must stay.
    ViewHost withoutSeats(YachtConfigUI::body(YachtGameConfiguration{}, update, seats, nullptr), {700, 700});
    settle(withoutSeats);
    EXPECT_FALSE(withoutSeats.frameOf("menu.difficulty"));
    EXPECT_TRUE(withoutSeats.frameOf("yacht.config.theme"));

    // The setter is passed here, so a missing difficulty row comes from the short form itself and
    // not from locked seats.
    ViewHost shortForm(YachtShortConfigUI::body(YachtGameConfiguration{}, update, seats, setSeats),
                       {500, 200});
    settle(shortForm);
    EXPECT_FALSE(shortForm.frameOf("yacht.config.theme"));
    EXPECT_FALSE(shortForm.frameOf("menu.difficulty"));
}

} // namespace
} // namespace yacht
