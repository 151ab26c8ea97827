/*
 * Folds a capture into the newest queued move instead of queuing a separate event.
 */
#include "games/chess/session/ChessGameEventQueue.hpp"

namespace chess {

bool completeLastMoveWithCapture(ChessGameEventQueue& queue, std::optional<int> capturedTag,
                                 bool isEnPassantCapture) {
    const auto move = eventAs<GameDidMovePiece>(queue.last().value_or(nullptr));
    if (!move) {
        return false;
    }
    // The queue holds shared pointers, so these writes reach the event already waiting there.
    move->capturePieceID = capturedTag;
    move->isEnPassantCapture = isEnPassantCapture;
    return true;
}

} // namespace chess
