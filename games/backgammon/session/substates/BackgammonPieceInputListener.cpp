#include "games/backgammon/session/substates/BackgammonPieceInputListener.hpp"

#include "games/backgammon/rules/BackgammonLog.hpp"

namespace backgammon {

BackgammonPieceInputListener::BackgammonPieceInputListener(std::weak_ptr<BackgammonVisualParts> parts,
                                                           BackgammonGameState state)
    : parts_(std::move(parts)), state_(std::move(state)) {}

void BackgammonPieceInputListener::start() {
    if (isStarted_) {
        return;
    }
    isStarted_ = true;
    // A stopped listener never listens again.
    if (isStopped_) {
        return;
    }
    logGameMessage("Started Piece Input Listener");
    updateHighlights();
}

void BackgammonPieceInputListener::stop() {
    if (isStopped_) {
        return;
    }
    isStopped_ = true;
    if (!isStarted_) {
        return;
    }
    if (auto parts = parts_.lock(); parts && parts->table) {
        // The drag's cancel comes back as a drop, which sends the move of a piece held over a
        // place it may go; the choice's cancel lets the chosen piece go.
        parts->table->cancelHeldPiece();
        parts->table->cancelSelection();
    }
    logGameMessage("Stopped Piece Input Listener");
    isStarted_ = false;
    if (auto parts = parts_.lock(); parts && parts->refreshHighlights) {
        parts->refreshHighlights();
    }
}

void BackgammonPieceInputListener::updateHighlights() {
    if (!isStarted_) {
        return;
    }
    if (auto parts = parts_.lock(); parts && parts->refreshHighlights) {
        parts->refreshHighlights();
    }
}

} // namespace backgammon
