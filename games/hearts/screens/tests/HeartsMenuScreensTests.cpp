#include "games/hearts/screens/HeartsAssets.hpp"
#include "games/hearts/screens/HeartsScreens.hpp"
#include "games/hearts/session/Hearts.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "uicomponents/tests/ConfigViewFixture.hpp"
#include "localizations/Localizations.hpp"
#include "platform/contract/SeatDifficulty.hpp"
#include "uicomponents/menus/GameMenu.hpp"
#include "uicomponents/tests/PictureChecks.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

namespace hearts {
namespace {

using namespace host::ui;
using platform::AIColor;
using platform::EmberwickAIConfiguration;
using Seat = platform::PlayerSlotState<Hearts>;
using Theme = cards::CardAssetDatabase::Theme;

TEST(HeartsPictures, EveryPictureShipsInTheGamesBundle) {
    ui::testing::expectEveryPictureShips(HeartsAssets::all());
}

// The menu pages' head pictures show cards where the page shows them: a band of 110 points across
// the menu card, the picture filling it from its middle. (The hands of the play-against-bots and
// play-together pictures once lay below that band, and the panel showed only the cloth.)
TEST(HeartsPictures, TheMenuPagesHeadPicturesShowCardsInTheirPanel) {
    host::TestMainLoop loop;
    const std::pair<const char*, View> heads[] = {
        {"against bots", HeartsMainMenu::singleplayerCoverImage()},
        {"together", HeartsMainMenu::multiplayerCoverImage()},
    };
    for (const auto& [name, head] : heads) {
        SCOPED_TRACE(name);
        ViewHost view(ui::gamemenu::page(head, {}), {600, 200});
        view.render();
        int paper = 0, opaque = 0, panel = 0;
        for (int y = 0; y < 110; ++y) {
            for (int x = 16; x < 584; ++x) {
                const host::Rgba p = view.layer().pixel(x, y);
                ++panel;
                opaque += p.a > 0.9f ? 1 : 0;
                paper += p.a > 0.9f && std::min({p.r, p.g, p.b}) > 0.85f ? 1 : 0;
            }
        }
        ASSERT_GT(opaque, panel * 3 / 4) << "the picture fills its panel";
        EXPECT_GT(paper, panel / 25) << "card paper in the panel";
    }
}

using HeartsConfigViewTest = ui::testing::ConfigViewFixture<Hearts>;

// The difficulty shown is the first bot's; a choice gives every bot that difficulty and keeps
// each bot's colour and seat. Without a bot, or with seats that may not change, there is no
// difficulty row, while the titles and the theme picker stay.
TEST_F(HeartsConfigViewTest, TheDifficultyRowFollowsTheBotsAndReachesEveryBot) {
    const auto easy = EmberwickAIConfiguration::easy(), hard = EmberwickAIConfiguration::hard();
    struct Case {
        const char* name;
        HeartsSeats seats;
        bool changeable;
        bool shown;
    };
    const Case cases[] = {
        {"bots of different strengths",
         {Seat::localSingleplayer(), Seat::ai(hard, AIColor::red), Seat::ai(easy, AIColor::blue),
          Seat::ai(easy, AIColor::yellow)},
         true,
         true},
        {"no bot", {Seat::localSingleplayer(), Seat::empty(), Seat::empty(), Seat::empty()}, true, false},
        {"seats that may not change",
         {Seat::localSingleplayer(), Seat::ai(hard, AIColor::red), Seat::empty(), Seat::empty()},
         false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        seatChanges.clear();
        ViewHost view(HeartsConfigUI::body(HeartsGameConfiguration{}, update, c.seats,
                                           c.changeable ? setSeats : nullptr),
                      {700, 900});
        settle(view);
        EXPECT_TRUE(view.frameOf("hearts.config.theme"));
        EXPECT_EQ(view.frameOf("menu.difficulty").has_value(), c.shown);
        if (!c.shown)
            continue;
        // The first bot plays hard: its segment is the selected one, and choosing easy reaches all.
        host::ui::testing::click(view, view.frameOf("menu.difficulty.0")->center());
        settle(view);
        ASSERT_EQ(seatChanges.size(), 1u);
        const HeartsSeats& chosen = seatChanges.front();
        ASSERT_EQ(chosen.size(), c.seats.size());
        for (std::size_t i = 0; i < chosen.size(); ++i) {
            if (auto color = c.seats[i].aiColor())
                EXPECT_EQ(chosen[i], Seat::ai(easy, *color));
            else
                EXPECT_EQ(chosen[i], c.seats[i]);
        }
    }
    EXPECT_EQ(platform::firstBotDifficulty(cases[0].seats), hard);
    EXPECT_TRUE(updates.empty());
}

// Every selectable deck shows its preview; a tile sends exactly that theme and nothing else.
TEST_F(HeartsConfigViewTest, ADeckTileSendsOneThemeUpdate) {
    const HeartsSeats seats{Seat::localSingleplayer(),
                            Seat::ai(EmberwickAIConfiguration::medium(), AIColor::red),
                            Seat::ai(EmberwickAIConfiguration::medium(), AIColor::blue),
                            Seat::ai(EmberwickAIConfiguration::medium(), AIColor::yellow)};
    ViewHost view(ZStack({Color(host::Rgba::hex(0x4F4138)),
                          HeartsConfigUI::body(HeartsGameConfiguration{}, update, seats, setSeats)}),
                  {700, 900});
    settle(view);
    if (const char* folder = std::getenv("PLAYDEN_PICTURES"))
        view.layer().writePng(std::filesystem::path(folder) / "hearts-config.png");
    for (Theme theme : cards::CardAssetDatabase::selectableThemes) {
        SCOPED_TRACE(std::string(cards::caseName(theme)));
        updates.clear();
        const auto tile = view.frameOf("cards.theme." + std::string(cards::caseName(theme)));
        ASSERT_TRUE(tile);
        host::ui::testing::click(view, tile->center());
        settle(view);
        EXPECT_EQ(updates,
                  std::vector<HeartsGameConfigurationUpdate>{HeartsGameConfigurationUpdate::theme(theme)});
    }
    EXPECT_TRUE(seatChanges.empty());

    ViewHost shortForm(HeartsShortConfigUI::body(HeartsGameConfiguration{}, update, seats, setSeats),
                       {500, 200});
    settle(shortForm);
    EXPECT_FALSE(shortForm.frameOf("hearts.config.theme"));
    EXPECT_FALSE(shortForm.frameOf("menu.difficulty"));
}

} // namespace
} // namespace hearts
