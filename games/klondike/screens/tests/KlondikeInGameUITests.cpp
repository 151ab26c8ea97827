#include "games/klondike/screens/KlondikeButtonLayout.hpp"
#include "games/klondike/screens/KlondikeScreens.hpp"
#include "games/klondike/screens/KlondikeWinScreen.hpp"
#include "games/klondike/session/Klondike.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"
#include "host/ui/tests/TestSupport.hpp"
#include "uicomponents/tests/InGamePageFixture.hpp"
#include "localizations/Localizations.hpp"
#include "platform/ingame/GameButtonController.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"
#include "runner/overlay/GameOverlay.hpp"
#include "runner/overlay/InGameControls.hpp"
#include "uicomponents/menus/InGameOptionsMenu.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace klondike {
namespace {

using namespace host::ui;

// The page host and the options buttons over a recording event sink, as the in-game overlay
// draws them.
struct KlondikeInGameUITest : ui::testing::InGamePageStackFixture<Klondike, KlondikeInGamePage> {
    std::vector<KlondikeCreateSessionMessageData> restarts;
    KlondikeCreateSessionMessageData running{
        KlondikeCreateSessionMessageData::newGame{host::UUID::random(), 6466}};

    // Klondike's restart carries the deal to start again from: kept to compare seeds.
    std::shared_ptr<platform::InGameUIDependencies<Klondike>> dependencies(KlondikeDifficulty difficulty) {
        KlondikeGameConfiguration configuration = Klondike::defaultConfiguration();
        configuration.initialDifficulty = difficulty;
        return recordingDependencies(
            configuration, platform::AppDatabase::inMemory({}), [this] { return running; },
            [this](const Event& e) -> std::string {
                const auto* restart = std::get_if<Event::restart>(&e.value);
                if (!restart)
                    return "other";
                restarts.push_back(restart->state);
                return "restart";
            });
    }
    static KlondikeInGamePage win() {
        return {KlondikeInGamePage::winscreen{winScreenData(KlondikeStatistics{2, 120, 300.0}, 12345)}};
    }
    static std::int64_t seedOf(const KlondikeCreateSessionMessageData& data) {
        const auto* restart = std::get_if<KlondikeCreateSessionMessageData::restart>(&data.value);
        return restart ? restart->seed : -1;
    }
};

// After a custom game the win page offers a new deck: the sheet is told to close, the match
// restarts with a seed of the same difficulty under a new identity, and the page leaves the
// stack. After a daily challenge it shows the score and offers no new deck.
TEST_F(KlondikeInGameUITest, TheWinPageOffersANewDeckOnlyOutsideTheDailyChallenge) {
    {
        stack->setStack({win()});
        ViewHost view(KlondikeInGameUI{stack}.body(dependencies({KlondikeDifficulty::hard{}})), {1280, 800});
        settle(view);
        EXPECT_TRUE(view.frameOf("klondike.win.custom"));
        EXPECT_FALSE(view.frameOf("klondike.win.score"));
        ASSERT_TRUE(tap(view, "klondike.win.newdeck"));
        EXPECT_TRUE(stack->stack().empty());
        EXPECT_EQ(events, (std::vector<std::string>{"dismissMenu", "restart", "dismissMenu"}));
        ASSERT_EQ(restarts.size(), 1u);
        const auto hardSeeds = seedsFor({KlondikeDifficulty::hard{}}, KlondikeGameMode::oneCardDraw);
        EXPECT_NE(std::find(hardSeeds.begin(), hardSeeds.end(), seedOf(restarts[0])), hardSeeds.end());
        EXPECT_NE(restarts[0].matchID(), running.matchID());
    }
    {
        events.clear();
        stack->setStack({win()});
        ViewHost view(KlondikeInGameUI{stack}.body(dependencies(KlondikeDifficulty::makeDaily(20801))),
                      {1280, 800});
        settle(view);
        EXPECT_TRUE(view.frameOf("klondike.win.daily"));
        EXPECT_TRUE(view.frameOf("klondike.win.score"));
        EXPECT_FALSE(view.frameOf("klondike.win.newdeck"));
        ASSERT_TRUE(tap(view, "klondike.win.home"));
        EXPECT_EQ(events, (std::vector<std::string>{"quit", "dismissMenu"}));
    }
}

// A page with another under it leaves without closing the sheet; the last one closes it.
TEST_F(KlondikeInGameUITest, OnlyTheLastPageToLeaveClosesTheSheet) {
    stack->setStack({{KlondikeInGamePage::statistics{KlondikeStatisticsPath::custom}}, win()});
    ViewHost view(KlondikeInGameUI{stack}.body(dependencies({KlondikeDifficulty::easy{}})), {1280, 800});
    settle(view);
    stack->popWithoutAnimation();
    settle(view);
    EXPECT_TRUE(view.frameOf("klondike.statistics.custom"));
    EXPECT_TRUE(events.empty());
    stack->pop();
    settle(view);
    EXPECT_FALSE(view.frameOf("klondike.statistics.custom"));
    EXPECT_EQ(events, std::vector<std::string>{"dismissMenu"});
}

// The daily statistics are short enough not to scroll: a wheel over them is still theirs, and
// the table behind does not zoom.
TEST_F(KlondikeInGameUITest, AWheelOverTheStatisticsPageIsThePagesWhetherOrNotItScrolls) {
    stack->setStack({{KlondikeInGamePage::statistics{KlondikeStatisticsPath::daily}}});
    ViewHost view(KlondikeInGameUI{stack}.body(dependencies(KlondikeDifficulty::makeDaily(20801))),
                  {1280, 800});
    settle(view);
    const auto page = view.frameOf("klondike.statistics.daily");
    ASSERT_TRUE(page);
    host::ScrollEvent wheel;
    wheel.x = static_cast<float>(page->x + page->width / 2);
    wheel.y = static_cast<float>(page->y + page->height / 2);
    wheel.dy = -40;
    EXPECT_TRUE(view.handle(wheel));
    settle(view);
    EXPECT_EQ(view.frameOf("klondike.statistics.daily")->y, page->y) << "nothing to scroll";
}

// Restart deals the running match's seed again under a new identity (a running state gives its
// current seed); a daily challenge offers no new deck.
TEST_F(KlondikeInGameUITest, TheOptionsRestartTheSameDealAndOfferANewDeckOutsideTheDaily) {
    KlondikeGameStateData state;
    state.currentSeed = 812;
    running = {KlondikeCreateSessionMessageData::runningGame{host::UUID::random(), state}};
    for (const bool daily : {false, true}) {
        SCOPED_TRACE(daily ? "daily" : "custom");
        events.clear();
        restarts.clear();
        auto deps = dependencies(daily ? KlondikeDifficulty::makeDaily(20801)
                                       : KlondikeDifficulty{KlondikeDifficulty::easy{}});
        ViewHost view(KlondikeInGameOptionsUI::buttons(deps), {1280, 800});
        settle(view);
        EXPECT_EQ(view.frameOf("klondike.options.newdeck").has_value(), !daily);
        ASSERT_TRUE(tap(view, "klondike.options.restart"));
        EXPECT_EQ(events, (std::vector<std::string>{"dismissMenu", "restart"}));
        ASSERT_EQ(restarts.size(), 1u);
        EXPECT_EQ(seedOf(restarts[0]), 812);
        EXPECT_NE(restarts[0].matchID(), running.matchID());
    }
}

TEST_F(KlondikeInGameUITest, TheDailyDealsOptionsCarryTheDailyTitle) {
    EXPECT_EQ(
        KlondikeInGameOptionsUI::title(dependencies(KlondikeDifficulty::makeDaily(20801))->gameConfiguration)
            .key,
        "Klondike.Daily.Title");
    EXPECT_EQ(KlondikeInGameOptionsUI::title(
                  dependencies(KlondikeDifficulty{KlondikeDifficulty::easy{}})->gameConfiguration),
              Klondike::metaData().title);
}

// The height of the light lettering in the title row under a bar button (its lowest 25 points).
int titleHeight(const ViewHost& view, const Rect& button) {
    int top = -1, bottom = -1;
    for (int y = static_cast<int>(button.y + button.height) - 25;
         y < static_cast<int>(button.y + button.height); ++y) {
        for (int x = static_cast<int>(button.x); x < static_cast<int>(button.x + button.width); ++x) {
            const host::Rgba p = view.layer().pixel(x, y);
            if (p.a > 0.5f && p.r > 0.8f && p.g > 0.8f && p.b > 0.7f) {
                top = top < 0 ? y : top;
                bottom = y;
                break;
            }
        }
    }
    return top < 0 ? 0 : bottom - top + 1;
}

// The side bar of a daily deal in a 1280 x 800 window: the short titles ("RANK", "UNDO", "MORE")
// read as large as the long one ("STATISTICS"), none larger.
TEST_F(KlondikeInGameUITest, EveryTitleOfTheSideBarReadsAtOneSize) {
    auto buttons = KlondikeButtonLayout::buttons(std::make_shared<platform::GameButtonController<Klondike>>(),
                                                 dependencies(KlondikeDifficulty::makeDaily(20400)));
    buttons.insert(buttons.begin(), ui::InGameOptionsButton([] {}));
    ViewHost view(runner::HomeAndBar(std::move(buttons), [] {}), {1280, 800});
    settle(view);
    host::ui::testing::keepPicture(view, "klondike-bar.png");
    std::vector<int> heights;
    for (const char* id :
         {"klondike.bar.statistics", "klondike.bar.rank", "klondike.bar.undo", "ingame.more"}) {
        const auto frame = view.frameOf(id);
        ASSERT_TRUE(frame) << id;
        heights.push_back(titleHeight(view, *frame));
        EXPECT_GT(heights.back(), 5) << id;
    }
    const auto [low, high] = std::minmax_element(heights.begin(), heights.end());
    EXPECT_LE(*high - *low, 2) << "statistics " << heights[0] << ", rank " << heights[1] << ", undo "
                               << heights[2] << ", more " << heights[3];
}

// The options menu carries the game's icon by its title.
TEST_F(KlondikeInGameUITest, TheOptionsMenuShowsTheGamesIconByItsTitle) {
    host::ui::ViewHost view(runner::GameOverlayParts<Klondike>::titleImage(), {200, 200});
    view.render();
    EXPECT_TRUE(view.frameOf("klondike.icon"));
}

} // namespace
} // namespace klondike
