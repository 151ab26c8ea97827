/*
 * Works out hint texts purely from the match state, the seat holders and the held square, touching
 * neither table nor boxes. The caller copies the result into a box and refreshes it, and has to
 * ask again whenever the held piece changes.
 */
#include "games/checkers/session/CheckersHints.hpp"

#include "localizations/QFStringKeys.hpp"

#include <algorithm>

namespace checkers {

bool continuesCapture(const CheckersGameState& state) {
    return state.lastMoveColor() == state.currentTurn();
}

CheckersHint checkersHintFor(const CheckersGameState& state, int seat, const CheckersSeatHolder holders[2],
                             const std::optional<CheckersPosition>& held) {
    namespace Hintbox = loc::QFString::Checkers::Hintbox;
    // The range test stands before the array access, so a seat other than 0 or 1 gets an empty
    // hint instead of reading past `holders`.
    if (state.isOver() || seat < 0 || seat > 1 || holders[seat] != CheckersSeatHolder::localPlayer)
        return {};
    const int toMove = checkers::seat(state.currentTurn());
    if (toMove != seat) {
        // When both seats are played on this device, the waiting seat's box stays empty, since the
        // same device is already told what to do in the other one.
        if (holders[toMove] == CheckersSeatHolder::localPlayer)
            return {};
        return {Hintbox::TheirTurn(), Hintbox::WaitingForOpponent(), std::nullopt};
    }
    const auto& moves = state.possibleMoves();
    const bool captureFirst = !moves.empty() && moves.front().isCapture();
    platform::QFString message;
    if (!held) {
        if (continuesCapture(state))
            message = Hintbox::ContinueCapture();
        else if (captureFirst)
            message = Hintbox::SelectPieceToCaptureWith();
        else
            message = Hintbox::SelectAPieceToMove();
    } else {
        // What the picked piece itself may do: a plain step is told as one, even where another
        // piece could capture (captures being optional).
        const bool plainMove = std::any_of(moves.begin(), moves.end(), [&](const CheckersMove& move) {
            return move.from == *held && !move.isCapture();
        });
        const bool mustCapture =
            state.moveCalculator().config.forcedCaptures == CheckersForcedCapture::mustCaptureIfPossible;
        // A held piece with both a step and a capture gets the step text. The forced wording is
        // kept for the first capture of a turn under the mandatory rule; a continued capture, or
        // optional captures, gets the neutral capture text.
        if (plainMove)
            message = Hintbox::SelectTileToJumpTo();
        else if (captureFirst && mustCapture && !continuesCapture(state))
            message = Hintbox::ForcedCaptureSelectEmptyTileToJumpToToCapture();
        else
            message = Hintbox::SelectEmptyTileToJumpToToCapture();
    }
    return {Hintbox::YourTurn(), std::move(message), std::nullopt};
}

} // namespace checkers
