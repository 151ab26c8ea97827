#include "games/backgammon/session/substates/BackgammonSubstates.hpp"

#include "platform/animation/MetaRigs.hpp"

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

void BackgammonVisualParts::giveTurn(BackgammonColor color) const {
    if (setTurn) {
        setTurn(color, platform::TurnState::activeTurn);
        setTurn(opponent(color), platform::TurnState::notActiveTurn);
    }
}

void BackgammonVisualParts::endTurn(BackgammonColor color) const {
    if (setTurn) {
        setTurn(color, platform::TurnState::notActiveTurn);
    }
}

void BackgammonVisualParts::showScoresOnly(const BackgammonGameState& state) const {
    if (table) {
        table->showTurnIndicator(std::nullopt);
        table->showBarIndicator(false);
        table->showScores(state);
    }
}

void BackgammonSubstateBase::handOver(const std::weak_ptr<BackgammonSubstateTransitioner>& transitioner,
                                      BackgammonVisualSubstateType next, BackgammonGameState state) {
    if (auto live = transitioner.lock()) {
        live->transition(std::move(next), std::move(state));
    }
}

void BackgammonSubstateBase::enqueueTurnLook(bool local, bool localMove, bool animatedBar) const {
    parts_->enqueueCall([state = gameState_, local, localMove, animatedBar](BackgammonVisualParts& parts) {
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
    BackgammonSharedParts parts, platform::MetaAnimator& animator, BackgammonTablePart visualPositions,
    BackgammonSubstateLink transitioner, BackgammonSeatQuery playerSlots,
    BackgammonButtonController buttonController, BackgammonTablePart assets, BackgammonGameState state,
    BackgammonTablePart pieces, BackgammonTablePart points, BackgammonTablePart pips,
    BackgammonTablePart dice, BackgammonTablePart doublingCube, BackgammonTablePart board,
    BackgammonVisualSubstateType nextVisualState, double /*time*/)
    : BackgammonSubstateBase(BackgammonVisualSubstateType::animateStartingPositions(nextVisualState), state,
                             std::move(parts)),
      animator_(animator), visualPositions_(std::move(visualPositions)),
      transitioner_(std::move(transitioner)), playerSlots_(std::move(playerSlots)),
      buttonController_(std::move(buttonController)), assets_(std::move(assets)), state_(std::move(state)),
      pieces_(std::move(pieces)), points_(std::move(points)), pips_(std::move(pips)), dice_(std::move(dice)),
      doublingCube_(std::move(doublingCube)), board_(std::move(board)),
      nextVisualState_(std::move(nextVisualState)) {}

// Both turn indicators go out and the bear-off button off, then the opening layout, built when
// its turn in the queue comes; the next phase is asked for at once and queues behind it.
void BackgammonAnimateToStartPositionsVisualSubstate::enter() {
    // The board's labels take the state's scores and the bar indicator goes too, as the layout
    // starts.
    // Neither seat has the turn until the opening roll is decided.
    // One group: this call, then the layout.
    platform::MetaRigList lead{platform::metaCall(
        [board = board_, buttons = buttonController_, state = state_, parts = weakParts()] {
            if (auto live = parts.lock()) {
                live->endTurn(BackgammonColor::light);
                live->endTurn(BackgammonColor::dark);
            }
            if (board) {
                board->showTurnIndicator(std::nullopt);
                board->showBarIndicator(false);
                board->showScores(state);
            }
            for (const auto button : {BackgammonCustomButton::undo, BackgammonCustomButton::autoBearOff}) {
                if (buttons && !buttons->isDisabled(button)) {
                    buttons->setEnabled(button, false);
                }
            }
        })};
    if (pieces_) {
        pieces_->playOpening(state_, animator_, std::move(lead));
    } else {
        animator_.enqueue(std::move(lead));
    }
    handOver(transitioner_, nextVisualState_, state_);
}

BackgammonFirstRollVisualSubstate::BackgammonFirstRollVisualSubstate(
    BackgammonSharedParts parts, BackgammonGameState to, BackgammonTablePart assets,
    BackgammonTablePart visualPositions, BackgammonSeatQuery playerSlots, BackgammonTablePart dice,
    platform::MetaAnimator& animator, BackgammonTablePart board, BackgammonSubstateLink transitioner)
    : BackgammonSubstateBase(BackgammonVisualSubstateType::executeFirstRoll(to), std::move(to),
                             std::move(parts)),
      assets_(std::move(assets)), visualPositions_(std::move(visualPositions)),
      playerSlots_(std::move(playerSlots)), dice_(std::move(dice)), animator_(animator),
      board_(std::move(board)), transitioner_(std::move(transitioner)) {}

// Both turn indicators go out, a short pause, then the toss (which waits a second more before
// the dice fly), queued behind the opening layout; the first move's phase is asked for at once.
// Neither seat has the turn while the dice fly; the winner of the toss has it once they land.
void BackgammonFirstRollVisualSubstate::enter() {
    platform::MetaRigList lead{platform::metaCall([board = board_] {
                                   if (board) {
                                       board->showTurnIndicator(std::nullopt);
                                   }
                               }),
                               platform::metaDelay(pauseBeforeTossSeconds),
                               platform::metaCall([parts = weakParts()] {
                                   if (auto live = parts.lock()) {
                                       live->endTurn(BackgammonColor::dark);
                                       live->endTurn(BackgammonColor::light);
                                   }
                               })};
    if (dice_) {
        dice_->playOpeningRoll(gameState_, animator_, std::move(lead));
    } else {
        animator_.enqueue(std::move(lead));
    }
    animator_.enqueue(platform::MetaRigList{platform::metaCall([parts = weakParts(), state = gameState_] {
        if (auto live = parts.lock()) {
            live->endTurn(opponent(state.currentTurn));
            live->giveTurn(state.currentTurn);
        }
    })});
    handOver(transitioner_, BackgammonVisualSubstateType::waitForMove(), gameState_);
}

// MARK: - Rolls, moves and the cube

BackgammonExecuteDiceRollVisualSubstate::BackgammonExecuteDiceRollVisualSubstate(
    BackgammonSharedParts parts, BackgammonGameState to, BackgammonTablePart gameRoot,
    BackgammonTablePart assets, BackgammonSeatQuery playerSlots, platform::MetaAnimator& animator,
    BackgammonTablePart visualPositions, BackgammonTablePart dice, BackgammonSubstateLink transitioner)
    : BackgammonSubstateBase(BackgammonVisualSubstateType::executeDiceRoll(to), std::move(to),
                             std::move(parts)),
      gameRoot_(std::move(gameRoot)), assets_(std::move(assets)), playerSlots_(std::move(playerSlots)),
      animator_(animator), visualPositions_(std::move(visualPositions)), dice_(std::move(dice)),
      transitioner_(std::move(transitioner)) {}

void BackgammonExecuteDiceRollVisualSubstate::enter() {
    if (dice_) {
        dice_->playRoll(gameState_, animator_);
    }
    handOver(transitioner_, movingOrSubmitting(gameState_), gameState_);
}

BackgammonExecuteMoveVisualSubstate::BackgammonExecuteMoveVisualSubstate(
    const BackgammonVisualSubstateType& kind, BackgammonGameState before, BackgammonSharedParts parts,
    BackgammonSubstateLink link)
    : BackgammonSubstateBase(kind, *kind.to(), std::move(parts)), before_(std::move(before)),
      transitioner_(std::move(link)) {}

void BackgammonExecuteMoveVisualSubstate::enter() {
    if (parts_->table) {
        parts_->table->playMoves(type_.commands(), type_.animateEntireSequence(), gameState_,
                                 parts_->animator);
    }
    // Once the pieces have settled: the labels, and the turn indicators out until the next phase;
    // then the bar indicator grows while this device's player has pieces to bring in from the
    // bar, and shrinks away otherwise.
    parts_->enqueueCall([state = gameState_](BackgammonVisualParts& parts) {
        if (parts.table) {
            parts.table->showScores(state);
            parts.table->showTurnIndicator(std::nullopt);
        }
    });
    if (parts_->table) {
        const bool onBar =
            parts_->local(gameState_.currentTurn) && !gameState_.board.bar(gameState_.currentTurn).empty();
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
    handOver(transitioner_, movingOrSubmitting(gameState_), gameState_);
}

BackgammonExecuteAcceptedDoublingVisualSubstate::BackgammonExecuteAcceptedDoublingVisualSubstate(
    BackgammonSharedParts parts, BackgammonColor requester, BackgammonGameState state,
    platform::MetaAnimator& animator, BackgammonVisualSubstateType nextVisualState,
    BackgammonSubstateLink transitioner, BackgammonTablePart visualDoublingCube,
    BackgammonTablePart visualPositions, BackgammonTablePart assets, BackgammonSeatQuery playerSlots)
    : BackgammonSubstateBase(BackgammonVisualSubstateType::doublingAccepted(requester), std::move(state),
                             std::move(parts)),
      animator_(animator), nextVisualState_(std::move(nextVisualState)),
      transitioner_(std::move(transitioner)), visualDoublingCube_(std::move(visualDoublingCube)),
      visualPositions_(std::move(visualPositions)), assets_(std::move(assets)),
      playerSlots_(std::move(playerSlots)) {}

void BackgammonExecuteAcceptedDoublingVisualSubstate::enter() {
    if (visualDoublingCube_) {
        visualDoublingCube_->playCubeThrow(gameState_, animator_);
    }
    handOver(transitioner_, nextVisualState_, gameState_);
}

// MARK: - Hand-over, reset and undo

BackgammonPassVisualSubstate::BackgammonPassVisualSubstate(
    BackgammonSharedParts parts, BackgammonGameState oldState, BackgammonGameState newState,
    platform::MetaAnimator& animator, BackgammonButtonController buttonController,
    BackgammonSeatQuery playerSlots, BackgammonTablePart board, BackgammonSubstateLink transitioner,
    BackgammonVisualSubstateType nextVisualState)
    : BackgammonSubstateBase(BackgammonVisualSubstateType::executePass(newState), newState, std::move(parts)),
      oldState_(std::move(oldState)), animator_(animator), buttonController_(std::move(buttonController)),
      playerSlots_(std::move(playerSlots)), board_(std::move(board)), transitioner_(std::move(transitioner)),
      nextVisualState_(std::move(nextVisualState)) {}

// The bar's buttons go off and the turn indicators out when the call runs; the bar indicator,
// where it stands out now, collapses along the board in 0.1 s after it.
void BackgammonPassVisualSubstate::enter() {
    platform::MetaRigList group{platform::metaCall(
        [board = board_, buttons = buttonController_, parts = weakParts(), played = oldState_.currentTurn] {
            for (const auto button : {BackgammonCustomButton::undo, BackgammonCustomButton::autoBearOff}) {
                if (buttons && !buttons->isDisabled(button)) {
                    buttons->setEnabled(button, false);
                }
            }
            if (auto live = parts.lock()) {
                live->endTurn(played);
            }
            if (board) {
                board->showTurnIndicator(std::nullopt);
            }
        })};
    if (board_) {
        if (auto collapse = board_->barIndicatorStep(false, barCollapsesAbove)) {
            group.push_back(std::move(collapse));
        }
    }
    animator_.enqueue(std::move(group));
    handOver(transitioner_, nextVisualState_, gameState_);
}

BackgammonResetBoardVisualSubstate::BackgammonResetBoardVisualSubstate(
    BackgammonSharedParts parts, platform::MetaAnimator& animator, BackgammonTablePart visualPositions,
    BackgammonSubstateLink transitioner, BackgammonGameState state, BackgammonTablePart pieces,
    BackgammonTablePart points, BackgammonTablePart pips, double startTime, BackgammonTablePart nests,
    BackgammonTablePart board, BackgammonTablePart dice, BackgammonTablePart doublingCube,
    BackgammonSeatQuery playerSlots, BackgammonTablePart gameRoot,
    BackgammonButtonController buttonController, BackgammonVisualSubstateType nextVisualSubState)
    : BackgammonSubstateBase(BackgammonVisualSubstateType::resetBoard(), state, std::move(parts)),
      gameRoot_(std::move(gameRoot)), animator_(animator), visualPositions_(std::move(visualPositions)),
      transitioner_(std::move(transitioner)), state_(std::move(state)), pieces_(std::move(pieces)),
      points_(std::move(points)), pips_(std::move(pips)), nests_(std::move(nests)), board_(std::move(board)),
      dice_(std::move(dice)), doublingCube_(std::move(doublingCube)), playerSlots_(std::move(playerSlots)),
      buttonController_(std::move(buttonController)), startTime_(startTime),
      nextVisualSubState_(std::move(nextVisualSubState)) {}

// The repositioning (every piece, die and the cube, the glows out, the scores written) is built
// when its turn in the queue comes.
void BackgammonResetBoardVisualSubstate::enter() {
    enqueueRepositioning(pieces_);
    handOver(transitioner_, nextVisualSubState_, state_);
}

BackgammonUndoVisualSubstate::BackgammonUndoVisualSubstate(
    BackgammonSharedParts parts, platform::MetaAnimator& animator, BackgammonTablePart visualPositions,
    BackgammonSubstateLink transitioner, BackgammonGameState oldState, BackgammonGameState newState,
    BackgammonTablePart pieces, BackgammonTablePart points, BackgammonTablePart pips,
    BackgammonTablePart nests, BackgammonTablePart board, BackgammonTablePart dice,
    BackgammonTablePart doublingCube, BackgammonSeatQuery playerSlots,
    BackgammonButtonController buttonController, BackgammonTablePart gameRoot,
    BackgammonVisualSubstateType nextVisualSubState)
    : BackgammonSubstateBase(BackgammonVisualSubstateType::undo(newState), newState, std::move(parts)),
      gameRoot_(std::move(gameRoot)), animator_(animator), visualPositions_(std::move(visualPositions)),
      transitioner_(std::move(transitioner)), oldState_(std::move(oldState)), pieces_(std::move(pieces)),
      points_(std::move(points)), pips_(std::move(pips)), nests_(std::move(nests)), board_(std::move(board)),
      dice_(std::move(dice)), doublingCube_(std::move(doublingCube)), playerSlots_(std::move(playerSlots)),
      buttonController_(std::move(buttonController)), nextVisualSubState_(std::move(nextVisualSubState)) {}

// The undo button goes off once everything queued before has played, then the repositioning.
void BackgammonUndoVisualSubstate::enter() {
    animator_.enqueue(platform::MetaRigList{platform::metaCall([buttons = buttonController_] {
        if (buttons && !buttons->isDisabled(BackgammonCustomButton::undo)) {
            buttons->setEnabled(BackgammonCustomButton::undo, false);
        }
    })});
    enqueueRepositioning(pieces_);
    handOver(transitioner_, nextVisualSubState_, gameState_);
}

// As the pieces start for their places, neither seat has the turn and the undo button is on
// exactly when this device's player may take a move of the turn back.
void BackgammonSubstateBase::enqueueRepositioning(const std::shared_ptr<BackgammonTable>& pieces) const {
    parts_->enqueueCall([state = gameState_](BackgammonVisualParts& parts) {
        parts.endTurn(BackgammonColor::dark);
        parts.endTurn(BackgammonColor::light);
        parts.setButton(BackgammonCustomButton::undo, parts.local(state.currentTurn) && state.canUndo());
    });
    if (pieces) {
        pieces->playReset(gameState_, parts_->animator);
    }
}

// MARK: - Round end

BackgammonShowRoundEndScreenVisualSubstate::BackgammonShowRoundEndScreenVisualSubstate(
    BackgammonGameState finished, BackgammonGameState to, BackgammonSharedParts parts,
    BackgammonSubstateLink link)
    : BackgammonSubstateBase(BackgammonVisualSubstateType::showRoundEndscreen(to), std::move(to),
                             std::move(parts)),
      finished_(std::move(finished)), transitioner_(std::move(link)) {}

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
    handOver(transitioner_,
             BackgammonVisualSubstateType::animateStartingPositions(
                 BackgammonVisualSubstateType::executeFirstRoll(gameState_)),
             gameState_);
}

} // namespace backgammon
