#pragma once

#include "games/checkers/session/Checkers.hpp"
#include "games/checkers/session/CheckersHintboxes.hpp"
#include "games/checkers/session/CheckersTable.hpp"
#include "games/checkers/session/CheckersVisualSubstate.hpp"

#include "platform/animation/MetaAnimator.hpp"
#include "platform/contract/PlayerSlots.hpp"

#include <memory>
#include <vector>

namespace checkers {

// Hears when another device's player lets go of what they carried, or leaves carrying it: the
// board is put back as the stored state has it and the other side's turn is shown again. Takes
// no touches of this device.
class CheckersPickupSynchronizationListener final : public CheckersSquareListener {
public:
    CheckersPickupSynchronizationListener(CheckersSubstateTransitioner& transitioner,
                                          CheckersGameState gameState)
        : transitioner_(transitioner), gameState_(std::move(gameState)) {}

    bool acceptsSquare(const CheckersPosition&) const override { return false; }
    void squarePressed(const CheckersPosition&) override {}
    bool acceptsPickup(const CheckersPosition&) const override { return false; }
    void piecePickedUp(const CheckersPosition&) override {}
    bool pieceDropped(const CheckersPosition&, const std::optional<CheckersPosition>&) override {
        return false;
    }
    void remoteCarryEnded() override;

private:
    CheckersSubstateTransitioner& transitioner_;
    CheckersGameState gameState_;
};

// Another device's player or a bot is to move: nothing here takes input, the glows fade over
// 0.5 s, this device's seats are told to wait, and the pieces that may move follow what the other
// side carries from the start of the fade until the substate is left.
class CheckersShowAllAvailableMovesForRemotePlayerVisualSubstate final : public CheckersVisualSubstate {
public:
    CheckersShowAllAvailableMovesForRemotePlayerVisualSubstate(
        platform::MetaAnimator& animator, CheckersSubstateTransitioner& transitioner,
        const platform::GamePlayerSlots<Checkers>& playerSlots, std::shared_ptr<CheckersTable> table,
        const CheckersGameState& state, const CheckersHintboxes& hintboxes, double time);

    // The pieces stop following at once.
    void exit() override;
    const CheckersGameState& gameState() const override { return gameState_; }
    const CheckersVisualSubstateType& type() const override { return type_; }
    // The squares of the pieces that have a possible move, in board order.
    const std::vector<CheckersPosition>& pickableSquares() const { return pickableSquares_; }
    double startTime() const { return startTime_; }

private:
    CheckersGameState gameState_;
    std::vector<CheckersPosition> pickableSquares_;
    std::shared_ptr<CheckersTable> table_;
    double startTime_;
    std::shared_ptr<CheckersPickupSynchronizationListener> syncronizerListener_;
    CheckersVisualSubstateType type_{CheckersVisualSubstateType::showAllAvailableMoves{}};
};

} // namespace checkers
