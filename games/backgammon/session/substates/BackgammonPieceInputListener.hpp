#pragma once

#include "games/backgammon/session/substates/BackgammonVisualSubstate.hpp"

#include <memory>

namespace backgammon {

// The local player's moves of one waiting phase, made with a copy of that phase's state and
// never refreshed: the next phase makes its own. The table's input listener takes pieces, and
// the game instance lights what may move and where, only while the current phase's listener is
// started. Created, started once (when the phase's queued preparation plays) and stopped once
// (when its queued stop plays); a start after the stop does not take input again, though
// `updateHighlights` draws again.
class BackgammonPieceInputListener final : public BackgammonPhaseInputListener {
public:
    BackgammonPieceInputListener(std::weak_ptr<BackgammonVisualParts> parts, BackgammonGameState state);

    bool isStarted() const override { return isStarted_; }
    bool isStopped() const { return isStopped_; }
    // Whether the table's pieces take input for this phase now.
    bool takesInput() const { return isStarted_ && !isStopped_; }
    void start() override;
    // A piece still held is let go first, as a drop where it is (over a place it may go, its
    // move is sent), and a chosen piece is let go; then the pieces show no highlight.
    void stop() override;
    // Every frame while the phase lasts: the pieces that may move, the places the held or chosen
    // piece may reach and the dice a drop would use are lit afresh, only while started.
    void updateHighlights();

    const BackgammonGameState& state() const { return state_; }
    const BackgammonAvailableActions& possibleMoves() const { return state_.possibleMoves; }

private:
    std::weak_ptr<BackgammonVisualParts> parts_;
    BackgammonGameState state_;
    bool isStarted_ = false;
    bool isStopped_ = false;
};

} // namespace backgammon
