/*
 * Decides which substate presents the match and swaps one for another. Callers hand in a state,
 * from which a kind is chosen; advanceSubstate then leaves the current substate and builds the
 * next around the shared animator, table, seats and hint boxes. Substates come back in through
 * transition, so queued animations and outside updates take the same path. The end screen has its
 * own route, because asking for it twice must have no effect. The frame tick drives it all from
 * one accumulated clock.
 */
#include "games/checkers/session/CheckersVisualState.hpp"

#include "games/checkers/session/CheckersLocalMoveSubstate.hpp"
#include "games/checkers/session/CheckersRemoteMoveSubstate.hpp"
#include "games/checkers/session/CheckersScriptedSubstates.hpp"

#include "platform/animation/MetaRigs.hpp"

namespace checkers {

namespace {

using Type = CheckersVisualSubstateType;

// The seat that won by this ending, or nothing for a draw and a running match.
std::optional<int> winningSeat(CheckersEndingReason reason) {
    // The match is on the exact words, which makes White seat 0 and Black seat 1; any other text
    // gives no seat, so reportMatchEnd stays silent.
    const auto winner = winnerText(reason);
    if (winner == "White")
        return 0;
    if (winner == "Black")
        return 1;
    return std::nullopt;
}

} // namespace

// The do-nothing substate means subState_ is never null, so the first updateGameState already has
// a state to compare with. The hint boxes read parts_.table, which works because parts_ is
// declared, and so initialised, before them.
CheckersVisualState::CheckersVisualState(CheckersInstanceParts parts, const CheckersGameState& firstState)
    : parts_(std::move(parts)), hintboxes_({std::make_shared<CheckersHintbox>(0, parts_.table),
                                            std::make_shared<CheckersHintbox>(1, parts_.table)}),
      subState_(std::make_unique<CheckersDoNothingVisualSubstate>(firstState)) {
    // Both boxes start hidden.
    for (const auto& box : hintboxes_.hintboxes) {
        box->message.reset();
        box->header.reset();
        box->refresh();
    }
}

void CheckersVisualState::updateGameState(const CheckersGameState& state) {
    // The end is tested before the moves, since a finished match usually has moves too and would
    // otherwise be shown as one still to be played.
    if (state.isOver()) {
        advanceSubstate({Type::showEndscreen{}}, state);
        return;
    }
    if (!state.moves().empty()) {
        advanceSubstate({Type::showAllAvailableMoves{}}, state);
        return;
    }
    // From here on the new state has no moves. If the table shows three moves and a blank match
    // arrives, the lists differ and the opening plays again.
    if (!showsSameBoard(subState_->gameState(), state)) {
        advanceSubstate({Type::animateStartingPositions{}}, state);
        return;
    }
    // Same blank board: an idle table starts the opening, and one past it rebuilds the turn
    // display, which decides afresh whether the seat to move is local.
    const auto& current = subState_->type();
    if (current.is<Type::nothing>())
        advanceSubstate({Type::animateStartingPositions{}}, state);
    else if (!current.is<Type::animateStartingPositions>())
        advanceSubstate({Type::showAllAvailableMoves{}}, state);
    // Else the opening plays already.
}

void CheckersVisualState::resetToGameState(const CheckersGameState& state) {
    // Must come before the new substate is made: substates queue their animations on construction,
    // and cancelling later would drop those as well.
    animator_.cancelAll();
    Type next{Type::animateStartingPositions{}};
    if (state.isOver())
        next = {Type::showEndscreen{}};
    else if (!state.moves().empty())
        next = {Type::showAllAvailableMoves{}};
    // The chosen kind travels inside the reset: a running match with ten moves becomes a reset
    // followed by showAllAvailableMoves.
    advanceSubstate(Type::resettingBoard(next), state);
}

void CheckersVisualState::advanceSubstate(const CheckersVisualSubstateType& type,
                                          const CheckersGameState& state) {
    // Handled before exit() below, because showEndscreen may leave the current substate in place,
    // and that one must not be told to exit.
    if (type.is<Type::showEndscreen>()) {
        showEndscreen(state);
        return;
    }
    // The old substate has exited but still exists while its successor is constructed; the
    // assignment to subState_ destroys it.
    subState_->exit();
    auto& table = *parts_.table;
    if (const auto* move = std::get_if<Type::execute>(&type.value)) {
        subState_ = std::make_unique<CheckersExecuteMoveVisualSubstate>(
            parts_.achievementManager, animator_, *this, parts_.playerSlots, table, state, *move->newState,
            move->move, hintboxes_);
    } else if (const auto* reset = std::get_if<Type::resetBoard>(&type.value)) {
        subState_ = std::make_unique<CheckersResetBoardVisualSubstate>(animator_, *this, table, state,
                                                                       *reset->nextState);
    } else if (type.is<Type::nothing>()) {
        subState_ = std::make_unique<CheckersDoNothingVisualSubstate>(state);
    } else if (type.is<Type::animateStartingPositions>()) {
        subState_ = std::make_unique<CheckersAnimateToStartPositionsVisualSubstate>(
            animator_, *this, parts_.playerSlots, table, state, hintboxes_, time_);
    } else if (type.is<Type::showAllAvailableMoves>()) {
        // A bot's seat is not this device's player's: bots are shown as another device's player.
        if (parts_.playerSlots.isLocalPlayerSlot(seat(state.currentTurn())))
            subState_ = std::make_unique<CheckersShowAllAvailableMovesForLocalPlayerVisualSubstate>(
                animator_, parts_.table, parts_.playerSlots, parts_.networkSender, state, hintboxes_);
        else
            subState_ = std::make_unique<CheckersShowAllAvailableMovesForRemotePlayerVisualSubstate>(
                animator_, *this, parts_.playerSlots, parts_.table, state, hintboxes_, time_);
    } else if (type.is<Type::endGame>()) {
        endGame(state);
    }
}

void CheckersVisualState::showEndscreen(const CheckersGameState& state) {
    // Asked for again, it changes nothing: the save service hears of the end once.
    if (subState_->type().is<Type::showEndscreen>())
        return;
    // The save service is optional.
    if (parts_.gameSaveService)
        parts_.gameSaveService->finish();
    subState_->exit();
    subState_ =
        std::make_unique<CheckersShowEndScreenVisualSubstate>(parts_.pages, parts_.playerSlots, state);
}

void CheckersVisualState::endGame(const CheckersGameState& state) {
    // The call runs later, so it holds its own copy of the state. It also holds `this`, so this
    // object must outlive the queue. If resetToGameState cancels the queue first, neither the
    // report nor this transition happens.
    animator_.enqueue(platform::MetaRigList{platform::metaCall([this, state] {
        reportMatchEnd(state);
        transition({Type::showEndscreen{}}, state);
    })});
    subState_ = std::make_unique<CheckersEndGameVisualSubstate>(state);
}

void CheckersVisualState::reportMatchEnd(const CheckersGameState& state) const {
    // A draw has no winning seat and therefore reports nothing, as does a match without a
    // trackMatchEnd callback.
    const auto winner = winningSeat(state.endingReason());
    if (!parts_.trackMatchEnd || !winner)
        return;
    // A device that holds no seat neither won nor lost.
    if (!parts_.playerSlots.isLocalPlayerSlot(0) && !parts_.playerSlots.isLocalPlayerSlot(1))
        return;
    // If White wins, a device holding only seat 1 reports a loss; one holding both seats reports a
    // win.
    parts_.trackMatchEnd(parts_.playerSlots.isLocalPlayerSlot(*winner) ? platform::Analytics::Result::win
                                                                       : platform::Analytics::Result::lose);
}

void CheckersVisualState::tearDown() {
    // The table removes every piece's shadow with its registrations.
    animator_.cancelAll();
}

void CheckersVisualState::tick(double deltaTime) {
    time_ += deltaTime;
    // The animator runs before the substate's update, so a substate entered by a call played here
    // gets its first update in the same frame, with the same time.
    animator_.update(time_);
    hintboxes_.update(deltaTime);
    parts_.table->tick(deltaTime);
    subState_->update(time_);
}

} // namespace checkers
