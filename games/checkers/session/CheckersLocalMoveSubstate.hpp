#pragma once

#include "games/checkers/session/Checkers.hpp"
#include "games/checkers/session/CheckersHintboxes.hpp"
#include "games/checkers/session/CheckersNetworkSender.hpp"
#include "games/checkers/session/CheckersTable.hpp"
#include "games/checkers/session/CheckersVisualSubstate.hpp"

#include "platform/animation/MetaAnimator.hpp"
#include "platform/contract/PlayerSlots.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace checkers {

// How this device's player moves a piece of the state: drag a movable piece onto a square, or tap
// it and then tap a lit square. It lights the movable pieces and the held or selected piece's
// targets, writes the turn hints and sends the chosen move; it never changes the state itself.
// Made stopped; started and stopped from the animator's queue.
class CheckersPieceInputListener final : public CheckersSquareListener,
                                         public std::enable_shared_from_this<CheckersPieceInputListener> {
public:
    CheckersPieceInputListener(std::shared_ptr<CheckersTable> table,
                               CheckersNetworkSender<Checkers> networkSender, CheckersHintboxes hintboxes,
                               platform::GamePlayerSlots<Checkers> playerSlots, CheckersGameState state);

    // Takes the table's touches, lights the movable pieces and shows the choose-piece hints.
    void start();
    // Lets a held piece go where it is (a drop, told back through `pieceDropped`), ends the
    // selection, gives the touches up and puts the lights out.
    void stop();
    bool isStarted() const { return isStarted_; }

    // Squares of the pieces with a legal move, while nothing is held or selected.
    std::vector<CheckersPosition> movablePiecePositions() const;
    // Where the held or selected piece may go, in the order of the state's moves.
    std::vector<CheckersPosition> targetPositions() const;
    const std::optional<CheckersPosition>& pickedUpPiecePosition() const { return pickedUp_; }
    const std::optional<CheckersPosition>& selectedPiecePosition() const { return selected_; }

    bool acceptsSquare(const CheckersPosition& square) const override;
    void squarePressed(const CheckersPosition& square) override;
    bool acceptsPickup(const CheckersPosition& square) const override;
    void piecePickedUp(const CheckersPosition& square) override;
    bool pieceDropped(const CheckersPosition& from, const std::optional<CheckersPosition>& to) override;

private:
    void showChoosePieceHints();
    void showChooseTargetHints();
    void showHints();
    void showHighlights();
    // The touches count only while started and until a legal move of this turn has been sent.
    bool takesInput() const { return isStarted_ && !moveSent_; }
    bool hasMoveFrom(const CheckersPosition& square) const;
    void sendMove(const CheckersPosition& from, const CheckersPosition& to);

    std::shared_ptr<CheckersTable> table_;
    CheckersNetworkSender<Checkers> networkSender_;
    CheckersHintboxes hintboxes_;
    platform::GamePlayerSlots<Checkers> playerSlots_;
    CheckersGameState state_;
    std::vector<CheckersPieceMove> possibleMoves_;
    std::optional<CheckersPosition> pickedUp_;
    std::optional<CheckersPosition> selected_;
    bool isStarted_ = false;
    bool moveSent_ = false;
};

// The seat to move is this device's player's: the listener starts once what was queued before has
// played, then the seat takes the turn; leaving stops the listener the same way.
class CheckersShowAllAvailableMovesForLocalPlayerVisualSubstate final : public CheckersVisualSubstate {
public:
    CheckersShowAllAvailableMovesForLocalPlayerVisualSubstate(
        platform::MetaAnimator& animator, std::shared_ptr<CheckersTable> table,
        const platform::GamePlayerSlots<Checkers>& playerSlots, CheckersNetworkSender<Checkers> networkSender,
        const CheckersGameState& state, const CheckersHintboxes& hintboxes);

    void exit() override;
    const CheckersGameState& gameState() const override { return gameState_; }
    const CheckersVisualSubstateType& type() const override { return type_; }
    const std::shared_ptr<CheckersPieceInputListener>& listener() const { return listener_; }

private:
    CheckersVisualSubstateType type_{CheckersVisualSubstateType::showAllAvailableMoves{}};
    std::shared_ptr<CheckersPieceInputListener> listener_;
    CheckersGameState gameState_;
    platform::MetaAnimator& animator_;
};

} // namespace checkers
