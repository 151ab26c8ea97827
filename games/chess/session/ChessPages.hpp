#pragma once

#include "games/chess/rules/ChessGameEvents.hpp"

#include "platform/contract/PlayerSlotOccupant.hpp"

#include <functional>
#include <vector>

namespace chess {

// The in-game pages the network instance opens over the table.
class ChessPages {
public:
    virtual ~ChessPages() = default;
    // A pawn of `color` waits for its new type: the page calls `choose` once with one of the
    // choices and closes itself.
    virtual void showPromotion(ChessPieceColor color, const std::vector<ChessPieceType>& choices,
                               std::function<void(ChessPieceType)> choose) = 0;
    // The match is over. Occupants in seat order: white, then black.
    virtual void showWin(const std::vector<platform::PlayerSlotOccupant>& players,
                         const ChessGameSummary& summary) = 0;
    virtual void showStatistics() = 0;
    // Closes whatever page is showing.
    virtual void close() = 0;
};

} // namespace chess
