#include "games/checkers/session/CheckersHints.hpp"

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
                             bool holdingPiece) {
    if (state.isOver() || seat < 0 || seat > 1 || holders[seat] != CheckersSeatHolder::localPlayer)
        return {};
    const int toMove = checkers::seat(state.currentTurn());
    if (toMove != seat) {
        if (holders[toMove] == CheckersSeatHolder::localPlayer)
            return {};
        return {text("Checkers.Hintbox.TheirTurn"), text("Checkers.Hintbox.WaitingForOpponent"),
                std::nullopt};
    }
    const bool captureFirst = !state.possibleMoves().empty() && state.possibleMoves().front().isCapture();
    const char* message = nullptr;
    if (continuesCapture(state))
        message = holdingPiece ? "Checkers.Hintbox.SelectEmptyTileToJumpToToCapture"
                               : "Checkers.Hintbox.ContinueCapture";
    else if (captureFirst)
        message = holdingPiece ? "Checkers.Hintbox.ForcedCaptureSelectEmptyTileToJumpToToCapture"
                               : "Checkers.Hintbox.SelectPieceToCaptureWith";
    else
        message =
            holdingPiece ? "Checkers.Hintbox.SelectTileToJumpTo" : "Checkers.Hintbox.SelectAPieceToMove";
    return {text("Checkers.Hintbox.YourTurn"), text(message), std::nullopt};
}

} // namespace checkers
