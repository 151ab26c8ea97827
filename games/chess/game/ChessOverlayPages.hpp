#pragma once

#include "games/chess/screens/ChessScreens.hpp"
#include "games/chess/session/Chess.hpp"
#include "games/chess/session/ChessPages.hpp"

#include "platform/ingame/OverlayGamePages.hpp"

#include <memory>

namespace chess {

// The instance's pages as the in-game overlay shows them: each call pushes its page on the
// match's page stack and has the overlay draw `ChessIngameUI` on that stack.
class ChessOverlayPages final
    : public platform::OverlayGamePages<Chess, ChessPages, ChessInGamePage::statistics> {
public:
    using OverlayGamePages::OverlayGamePages;

    // The panel answers once: the first choice among `choices` takes the page off the stack
    // and goes to `choose`; a press on a piece not offered, or any later press, does nothing.
    void showPromotion(ChessPieceColor color, const std::vector<ChessPieceType>& choices,
                       std::function<void(ChessPieceType)> choose) override;
    void showWin(const std::vector<platform::PlayerSlotOccupant>& players,
                 const ChessGameSummary& summary) override;
};

} // namespace chess
