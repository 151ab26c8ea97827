#include "games/checkers/session/CheckersHints.hpp"

#include <algorithm>

namespace checkers {

namespace {

platform::QFString text(const char* key) {
    return platform::QFString::localized(key);
}

} // namespace

bool continuesCapture(const CheckersGameState& state) {
    return state.lastMoveColor() == state.currentTurn();
}

CheckersHint checkersHintFor(const CheckersGameState& state, int seat, const CheckersSeatHolder holders[2],
                             const std::optional<CheckersPosition>& held) {
    if (state.isOver() || seat < 0 || seat > 1 || holders[seat] != CheckersSeatHolder::localPlayer)
        return {};
    const int toMove = checkers::seat(state.currentTurn());
    if (toMove != seat) {
        if (holders[toMove] == CheckersSeatHolder::localPlayer)
            return {};
        return {text("Checkers.Hintbox.TheirTurn"), text("Checkers.Hintbox.WaitingForOpponent"),
                std::nullopt};
    }
    const auto& moves = state.possibleMoves();
    const bool captureFirst = !moves.empty() && moves.front().isCapture();
    const char* message = nullptr;
    if (!held) {
        if (continuesCapture(state))
            message = "Checkers.Hintbox.ContinueCapture";
        else if (captureFirst)
            message = "Checkers.Hintbox.SelectPieceToCaptureWith";
        else
            message = "Checkers.Hintbox.SelectAPieceToMove";
    } else {
        // What the picked piece itself may do: a plain step is told as one, even where another
        // piece could capture (captures being optional).
        const bool plainMove = std::any_of(moves.begin(), moves.end(), [&](const CheckersMove& move) {
            return move.from == *held && !move.isCapture();
        });
        const bool mustCapture =
            state.moveCalculator().config.forcedCaptures == CheckersForcedCapture::mustCaptureIfPossible;
        if (plainMove)
            message = "Checkers.Hintbox.SelectTileToJumpTo";
        else if (captureFirst && mustCapture && !continuesCapture(state))
            message = "Checkers.Hintbox.ForcedCaptureSelectEmptyTileToJumpToToCapture";
        else
            message = "Checkers.Hintbox.SelectEmptyTileToJumpToToCapture";
    }
    return {text("Checkers.Hintbox.YourTurn"), text(message), std::nullopt};
}

} // namespace checkers
