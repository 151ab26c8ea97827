/*
 * Turns a request for a promotion choice or a match result into a page pushed on the match's page
 * stack. The promotion page carries a callback that checks the answer, takes the page away and
 * then passes the choice on.
 */
#include "games/chess/game/ChessOverlayPages.hpp"

#include <algorithm>

namespace chess {

void ChessOverlayPages::showPromotion(ChessPieceColor, const std::vector<ChessPieceType>& choices,
                                      std::function<void(ChessPieceType)> choose) {
    // Shared because std::function may copy the callback: every copy must see the same answer.
    auto answered = std::make_shared<bool>(false);
    // Weak because the stack holds the page that holds this callback; a strong pointer would keep
    // the stack alive in a cycle.
    std::weak_ptr<ChessPageStack> weak = stack;
    auto send = [choices, choose, answered, weak](ChessPawnPromotionEvent event) {
        const ChessPieceType type = promotedPieceType(event);
        if (*answered || std::find(choices.begin(), choices.end(), type) == choices.end())
            return;
        *answered = true;
        // The panel leaves the stack before the choice goes out: a page opened later never
        // uncovers a stale panel.
        if (auto s = weak.lock()) {
            auto pages = s->stack();
            pages.erase(std::remove_if(pages.begin(), pages.end(),
                                       [](const ChessInGamePage& p) {
                                           return std::holds_alternative<ChessInGamePage::pawnPromotion>(
                                               p.value);
                                       }),
                        pages.end());
            s->setStack(std::move(pages));
        }
        // Reached even when the stack is already gone, so the choice still goes out.
        if (choose)
            choose(type);
    };
    push({ChessInGamePage::pawnPromotion{std::move(send)}});
}

void ChessOverlayPages::showWin(const std::vector<platform::PlayerSlotOccupant>& players,
                                const ChessGameSummary& summary) {
    push({ChessInGamePage::winscreen{ChessWinScreenResult::make(summary.endType, players),
                                     chessWinScreenStatistics(summary)}});
}

} // namespace chess
