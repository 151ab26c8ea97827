#include "games/backgammon/session/substates/BackgammonSubstates.hpp"

namespace backgammon {

namespace {

// Moving goes on while a move is left; otherwise the turn waits for its confirmation.
BackgammonVisualSubstateType movingOrSubmitting(const BackgammonGameState& state) {
    return state.possibleMoves.count() < 1 ? BackgammonVisualSubstateType::waitForSubmit()
                                           : BackgammonVisualSubstateType::waitForMove();
}

} // namespace

void BackgammonVisualParts::enqueueCall(std::function<void(BackgammonVisualParts&)> call) {
    // Held weakly: the animator that keeps the call belongs to these parts.
    animator.enqueue(
        platform::MetaRigList{platform::metaCall([weak = weak_from_this(), call = std::move(call)] {
            if (auto parts = weak.lock()) {
                call(*parts);
            }
        })});
}

void BackgammonVisualParts::setButton(BackgammonCustomButton button, bool enabled) const {
    if (buttons && buttons->isDisabled(button) == enabled) {
        buttons->setEnabled(button, enabled);
    }
}

void BackgammonVisualParts::showScoresOnly(const BackgammonGameState& state) const {
    if (table) {
        table->showTurnIndicator(std::nullopt);
        table->showBarIndicator(false);
        table->showScores(state);
    }
}

void BackgammonSubstateBase::handOver(BackgammonVisualSubstateType next, BackgammonGameState state) const {
    if (auto transitioner = transitioner_.lock()) {
        transitioner->transition(std::move(next), std::move(state));
    }
}

void BackgammonSubstateBase::enqueueTurnLook(bool local, bool localMove, bool animatedBar) const {
    parts_->enqueueCall([state = state_, local, localMove, animatedBar](BackgammonVisualParts& parts) {
        if (parts.table) {
            const bool onBar = !state.board.bar(state.currentTurn).empty();
            if (!localMove) {
                parts.table->showTurnIndicator(std::nullopt);
            } else if (!onBar) {
                parts.table->showTurnIndicator(state.currentTurn);
            }
            if (!animatedBar)
                parts.table->showBarIndicator(local && onBar);
        }
    });
}

// MARK: - Start positions and first roll

BackgammonAnimateToStartPositionsVisualSubstate::BackgammonAnimateToStartPositionsVisualSubstate(
    BackgammonVisualSubstateType next, BackgammonGameState state, BackgammonSharedParts parts,
    BackgammonSubstateLink link)
    : BackgammonSubstateBase(BackgammonVisualSubstateType::animateStartingPositions(next), std::move(state),
                             std::move(parts), std::move(link)),
      next_(std::move(next)) {}

void BackgammonAnimateToStartPositionsVisualSubstate::enter() {
    parts_->enqueueCall([state = state_](BackgammonVisualParts& parts) {
        parts.setButton(BackgammonCustomButton::autoBearOff, false);
        parts.showScoresOnly(state);
    });
    if (parts_->table) {
        parts_->table->playOpening(state_, parts_->animator);
    }
    handOver(next_, state_);
}

BackgammonFirstRollVisualSubstate::BackgammonFirstRollVisualSubstate(BackgammonGameState to,
                                                                     BackgammonSharedParts parts,
                                                                     BackgammonSubstateLink link)
    : BackgammonSubstateBase(BackgammonVisualSubstateType::executeFirstRoll(to), std::move(to),
                             std::move(parts), std::move(link)) {}

void BackgammonFirstRollVisualSubstate::enter() {
    // The toss is queued behind the opening layout.
    if (parts_->table) {
        parts_->table->playOpeningRoll(state_, parts_->animator);
    }
    handOver(BackgammonVisualSubstateType::waitForMove(), state_);
}

// MARK: - Rolls, moves and the cube

BackgammonExecuteDiceRollVisualSubstate::BackgammonExecuteDiceRollVisualSubstate(BackgammonGameState to,
                                                                                 BackgammonSharedParts parts,
                                                                                 BackgammonSubstateLink link)
    : BackgammonSubstateBase(BackgammonVisualSubstateType::executeDiceRoll(to), std::move(to),
                             std::move(parts), std::move(link)) {}

void BackgammonExecuteDiceRollVisualSubstate::enter() {
    if (parts_->table) {
        parts_->table->playRoll(state_, parts_->animator);
    }
    handOver(movingOrSubmitting(state_), state_);
}

BackgammonExecuteMoveVisualSubstate::BackgammonExecuteMoveVisualSubstate(
    const BackgammonVisualSubstateType& kind, BackgammonGameState before, BackgammonSharedParts parts,
    BackgammonSubstateLink link)
    : BackgammonSubstateBase(kind, *kind.to(), std::move(parts), std::move(link)),
      before_(std::move(before)) {}

void BackgammonExecuteMoveVisualSubstate::enter() {
    if (parts_->table) {
        parts_->table->playMoves(before_, type_.commands(), type_.animateEntireSequence(), state_,
                                 parts_->animator);
    }
    // Once the pieces have settled: the labels, and the turn indicators out until the next phase;
    // then the bar indicator grows while this device's player has pieces to bring in from the
    // bar, and shrinks away otherwise.
    parts_->enqueueCall([state = state_](BackgammonVisualParts& parts) {
        if (parts.table) {
            parts.table->showScores(state);
            parts.table->showTurnIndicator(std::nullopt);
        }
    });
    if (parts_->table) {
        const bool onBar = parts_->local(state_.currentTurn) && !state_.board.bar(state_.currentTurn).empty();
        if (auto step = parts_->table->barIndicatorStep(onBar)) {
            parts_->animator.enqueue(platform::MetaRigList{std::move(step)});
        } else {
            parts_->enqueueCall([onBar](BackgammonVisualParts& parts) {
                if (parts.table) {
                    parts.table->showBarIndicator(onBar);
                }
            });
        }
    }
    handOver(movingOrSubmitting(state_), state_);
}

BackgammonExecuteAcceptedDoublingVisualSubstate::BackgammonExecuteAcceptedDoublingVisualSubstate(
    BackgammonColor requester, BackgammonVisualSubstateType next, BackgammonGameState state,
    BackgammonSharedParts parts, BackgammonSubstateLink link)
    : BackgammonSubstateBase(BackgammonVisualSubstateType::doublingAccepted(requester), std::move(state),
                             std::move(parts), std::move(link)),
      next_(std::move(next)) {}

void BackgammonExecuteAcceptedDoublingVisualSubstate::enter() {
    if (parts_->table) {
        parts_->table->playCubeThrow(state_, parts_->animator);
    }
    handOver(next_, state_);
}

// MARK: - Hand-over, reset and undo

BackgammonPassVisualSubstate::BackgammonPassVisualSubstate(BackgammonGameState old, BackgammonGameState to,
                                                           BackgammonVisualSubstateType next,
                                                           BackgammonSharedParts parts,
                                                           BackgammonSubstateLink link)
    : BackgammonSubstateBase(BackgammonVisualSubstateType::executePass(to), std::move(to), std::move(parts),
                             std::move(link)),
      old_(std::move(old)), next_(std::move(next)) {}

void BackgammonPassVisualSubstate::enter() {
    parts_->enqueueCall([state = state_](BackgammonVisualParts& parts) {
        parts.setButton(BackgammonCustomButton::undo, false);
        parts.setButton(BackgammonCustomButton::autoBearOff, false);
        parts.showScoresOnly(state);
    });
    handOver(next_, state_);
}

BackgammonResetBoardVisualSubstate::BackgammonResetBoardVisualSubstate(BackgammonGameState state,
                                                                       BackgammonVisualSubstateType next,
                                                                       BackgammonSharedParts parts,
                                                                       BackgammonSubstateLink link)
    : BackgammonSubstateBase(BackgammonVisualSubstateType::resetBoard(), std::move(state), std::move(parts),
                             std::move(link)),
      next_(std::move(next)) {}

void BackgammonResetBoardVisualSubstate::enter() {
    parts_->enqueueCall([state = state_](BackgammonVisualParts& parts) { parts.showScoresOnly(state); });
    if (parts_->table) {
        parts_->table->playReset(state_, parts_->animator);
    }
    handOver(next_, state_);
}

BackgammonUndoVisualSubstate::BackgammonUndoVisualSubstate(BackgammonGameState old, BackgammonGameState to,
                                                           BackgammonSharedParts parts,
                                                           BackgammonSubstateLink link)
    : BackgammonSubstateBase(BackgammonVisualSubstateType::undo(to), std::move(to), std::move(parts),
                             std::move(link)),
      old_(std::move(old)) {}

void BackgammonUndoVisualSubstate::enter() {
    parts_->enqueueCall([state = state_](BackgammonVisualParts& parts) {
        parts.setButton(BackgammonCustomButton::undo, false);
        if (parts.table) {
            parts.table->showScores(state);
        }
    });
    if (parts_->table) {
        parts_->table->playReset(state_, parts_->animator);
    }
    handOver(BackgammonVisualSubstateType::waitForMove(), state_);
}

// MARK: - Round end

BackgammonShowRoundEndScreenVisualSubstate::BackgammonShowRoundEndScreenVisualSubstate(
    BackgammonGameState finished, BackgammonGameState to, BackgammonSharedParts parts,
    BackgammonSubstateLink link)
    : BackgammonSubstateBase(BackgammonVisualSubstateType::showRoundEndscreen(to), std::move(to),
                             std::move(parts), std::move(link)),
      finished_(std::move(finished)) {}

void BackgammonShowRoundEndScreenVisualSubstate::enter() {
    // The last move lands first; the winner's pieces hop and its score pops up; the totals change
    // with the page, and the table rests a second before the next round sets up.
    parts_->enqueueCall([](BackgammonVisualParts& parts) {
        if (parts.table) {
            parts.table->showTurnIndicator(std::nullopt);
            parts.table->showBarIndicator(false);
        }
    });
    if (parts_->table) {
        parts_->table->playRoundEnd(finished_, parts_->animator);
    }
    parts_->enqueueCall([finished = finished_](BackgammonVisualParts& parts) {
        if (parts.pages) {
            parts.pages->showRoundEnd(finished);
        }
    });
    parts_->animator.enqueue(platform::MetaRigList{platform::metaDelay(1.0)});
    handOver(BackgammonVisualSubstateType::animateStartingPositions(
                 BackgammonVisualSubstateType::executeFirstRoll(state_)),
             state_);
}

} // namespace backgammon
