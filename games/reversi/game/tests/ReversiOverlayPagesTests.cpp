#include "games/reversi/game/ReversiOverlayPages.hpp"
#include "games/reversi/game/ReversiGameType.hpp"

#include "host/async/TestMainLoop.hpp"

#include <gtest/gtest.h>

namespace reversi {
namespace {

using Showing = platform::InGameUI<Reversi>::Showing;

// The instance's pages reach the in-game overlay on one stack; closing empties the stack and
// takes the page off the table, and leaves an options menu the player opened alone.
TEST(ReversiOverlayPages, PagesArePushedOnTheOverlayAndCloseTakesThemOff) {
    host::TestMainLoop loop;
    auto inGameUI = std::make_shared<platform::InGameUI<Reversi>>(platform::InGameUI<Reversi>::AssetMode{},
                                                                  nullptr, nullptr, nullptr);
    ReversiOverlayPages pages(inGameUI);
    int passes = 0;
    pages.showPass([&passes] { ++passes; });
    pages.showWin({platform::PlayerSlotOccupant::none(), platform::PlayerSlotOccupant::none()}, {});
    ASSERT_EQ(pages.stack->stack().size(), 2u);
    const auto* shown = std::get_if<Showing::inGameUi>(&inGameUI->showing().value);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->page.navigation, pages.stack) << "the overlay draws the instance's own stack";
    EXPECT_TRUE(std::holds_alternative<ReversiInGamePage::win>(pages.stack->current()->value));
    std::get<ReversiInGamePage::pass>(pages.stack->stack().front().value).passTurnCall();
    EXPECT_EQ(passes, 1);

    pages.close();
    loop.runUntilIdle();
    EXPECT_TRUE(pages.stack->stack().empty());
    EXPECT_TRUE(inGameUI->showing().is<Showing::none>());

    inGameUI->showIngameHamburger();
    pages.close();
    EXPECT_TRUE(inGameUI->isShowingIngameHamburger()) << "nothing of the game's was showing";
}

} // namespace
} // namespace reversi
