#include "games/klondike/game/KlondikeOverlayPages.hpp"
#include "games/klondike/game/KlondikeGameType.hpp"

#include "host/async/TestMainLoop.hpp"
#include "platform/ingame/GameButtonController.hpp"
#include "platform/ingame/InGameUIDependencies.hpp"

#include <gtest/gtest.h>

namespace klondike {
namespace {

using Showing = platform::InGameUI<Klondike>::Showing;
using Dependencies = std::shared_ptr<platform::InGameUIDependencies<Klondike>>;
using Controller = std::shared_ptr<platform::GameButtonController<Klondike>>;

// The in-game overlay finds Klondike's own bar buttons, pages and options buttons (it falls back
// to nothing, or to a lone restart, where a member does not fit).
static_assert(requires(const Controller& c, const Dependencies& d) {
    Klondike::GameButtonLayout::buttons(c, d);
});
static_assert(requires(const Klondike::InGameUIType& page, const Dependencies& d) { page.body(d); });
static_assert(requires(const Dependencies& d) { Klondike::InGameOptionsUIType::buttons(d); });
static_assert(requires { Klondike::InGameOptionsUIType::rulesBundle; });

// The controller's pages reach the in-game overlay on one stack: the win page with the match's
// score and lines, the statistics of the kind of match being played; closing empties the stack
// and takes the page off the table.
TEST(KlondikeOverlayPages, PagesArePushedOnTheOverlayAndCloseTakesThemOff) {
    host::TestMainLoop loop;
    for (const bool daily : {false, true}) {
        SCOPED_TRACE(daily ? "daily" : "custom");
        auto inGameUI = std::make_shared<platform::InGameUI<Klondike>>(
            platform::InGameUI<Klondike>::AssetMode{}, nullptr, nullptr, nullptr);
        KlondikeGameConfiguration configuration = Klondike::defaultConfiguration();
        if (daily) {
            configuration.initialDifficulty = KlondikeDifficulty::makeDaily(20801);
        }
        KlondikeOverlayPages pages(inGameUI, configuration);
        pages.showStatistics();
        pages.showWin(KlondikeStatistics{3, 97, 200.0},
                      daily ? std::optional<std::int64_t>(640) : std::nullopt);
        ASSERT_EQ(pages.stack->stack().size(), 2u);
        const auto* shown = std::get_if<Showing::inGameUi>(&inGameUI->showing().value);
        ASSERT_NE(shown, nullptr);
        EXPECT_EQ(shown->page.navigation, pages.stack) << "the overlay draws the controller's own stack";
        const auto& statistics = std::get<KlondikeInGamePage::statistics>(pages.stack->stack().front().value);
        EXPECT_EQ(statistics.path, daily ? KlondikeStatisticsPath::daily : KlondikeStatisticsPath::custom);
        const KlondikeInGamePage top = *pages.stack->current();
        const auto& win = std::get<KlondikeInGamePage::winscreen>(top.value);
        EXPECT_EQ(win.data.score, daily ? 640 : 0);
        ASSERT_EQ(win.data.gameStatistics.size(), 2u);
        EXPECT_EQ(win.data.gameStatistics[0].name.front().key, "Klondike.EndResult.Moves");
        EXPECT_EQ(win.data.gameStatistics[1].name.front().key, "Klondike.EndResult.DeckFlips");

        pages.close();
        loop.runUntilIdle();
        EXPECT_TRUE(pages.stack->stack().empty());
        EXPECT_TRUE(inGameUI->showing().is<Showing::none>());
    }
}

} // namespace
} // namespace klondike
