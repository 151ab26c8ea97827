#include "games/chess/game/ChessGameType.hpp"
#include "games/chess/game/ChessOverlayPages.hpp"

#include "host/async/TestMainLoop.hpp"

#include <gtest/gtest.h>

namespace chess {
namespace {

using Showing = platform::InGameUI<Chess>::Showing;

struct ChessOverlayPagesTest : ::testing::Test {
    host::TestMainLoop loop;
    std::shared_ptr<platform::InGameUI<Chess>> inGameUI = std::make_shared<platform::InGameUI<Chess>>(
        platform::InGameUI<Chess>::AssetMode{}, nullptr, nullptr, nullptr);
    ChessOverlayPages pages{inGameUI};

    std::function<void(ChessPawnPromotionEvent)> panelSend() {
        for (const auto& page : pages.stack->stack()) {
            if (const auto* promotion = std::get_if<ChessInGamePage::pawnPromotion>(&page.value))
                return promotion->send;
        }
        return nullptr;
    }
};

// Pages reach the overlay on the match's one stack; closing empties it and takes the page off
// the table.
TEST_F(ChessOverlayPagesTest, PagesArePushedOnTheOverlayAndCloseTakesThemOff) {
    ChessGameSummary summary;
    summary.endType = {ChessEndType::forfeit{ChessPieceColor::black}};
    pages.showStatistics();
    pages.showWin({platform::PlayerSlotOccupant::none(), platform::PlayerSlotOccupant::none()}, summary);
    ASSERT_EQ(pages.stack->stack().size(), 2u);
    const auto* shown = std::get_if<Showing::inGameUi>(&inGameUI->showing().value);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->page.navigation, pages.stack);
    const auto top = pages.stack->current();
    const auto* win = std::get_if<ChessInGamePage::winscreen>(&top->value);
    ASSERT_NE(win, nullptr);
    EXPECT_TRUE(std::holds_alternative<ChessWinScreenResult::winForfeit>(win->result.value));
    EXPECT_EQ(win->statistics.size(), 5u);

    pages.close();
    loop.runUntilIdle();
    EXPECT_TRUE(pages.stack->stack().empty());
    EXPECT_TRUE(inGameUI->showing().is<Showing::none>());
}

// The panel answers once: a piece that was not offered is ignored, the first offered choice
// takes the panel off the stack (the statistics page opened over it stays) and reaches the
// match, and every later press is dropped.
TEST_F(ChessOverlayPagesTest, ThePromotionPanelAnswersOnceAndLeavesTheStack) {
    std::vector<ChessPieceType> chosen;
    pages.showPromotion(ChessPieceColor::white,
                        {ChessPieceType::queen, ChessPieceType::rook, ChessPieceType::knight},
                        [&chosen](ChessPieceType type) { chosen.push_back(type); });
    pages.showStatistics();
    auto send = panelSend();
    ASSERT_TRUE(send);
    send(ChessPawnPromotionEvent::didPressBishop);
    EXPECT_TRUE(chosen.empty()) << "a bishop was not offered";
    send(ChessPawnPromotionEvent::didPressRook);
    send(ChessPawnPromotionEvent::didPressQueen);
    EXPECT_EQ(chosen, std::vector<ChessPieceType>{ChessPieceType::rook});
    ASSERT_EQ(pages.stack->stack().size(), 1u);
    EXPECT_TRUE(std::holds_alternative<ChessInGamePage::statistics>(pages.stack->current()->value));
}

} // namespace
} // namespace chess
