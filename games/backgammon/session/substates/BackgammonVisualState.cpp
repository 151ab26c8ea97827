/*
 * Keeps one current phase of the board and swaps it for another on request. `transition` leaves
 * the current phase, has `build` make the requested one and enters it. `substateType` works out
 * from a game state alone which phase it rests in, and `build` uses that to tell several passing
 * phases what follows them. `update` runs one clock that drives first the animator, whose queued
 * calls may switch phases, and then the current phase.
 */
#include "games/backgammon/session/substates/BackgammonVisualState.hpp"

#include "games/backgammon/session/substates/BackgammonSubstates.hpp"

#include "platform/foundation/Logging.hpp"

namespace backgammon {

using Kind = BackgammonVisualSubstateType;
using Case = BackgammonVisualSubstateType::Case;

// The object must be owned by a shared_ptr: `build` takes its links from weak_from_this and
// shared_from_this.
std::shared_ptr<BackgammonVisualState> BackgammonVisualState::make(BackgammonVisualParts parts,
                                                                   BackgammonGameState initial) {
    return std::shared_ptr<BackgammonVisualState>(new BackgammonVisualState(
        std::make_shared<BackgammonVisualParts>(std::move(parts)), std::move(initial)));
}

// The first phase is never entered, which is harmless as its enter does nothing. It reads the
// member `parts_`, the parameter being moved from by then, so `parts_` must be initialised before
// `subState_`.
BackgammonVisualState::BackgammonVisualState(std::shared_ptr<BackgammonVisualParts> parts,
                                             BackgammonGameState initial)
    : parts_(std::move(parts)),
      subState_(std::make_shared<BackgammonDoNothingVisualSubstate>(std::move(initial), parts_)) {}

// The order of the checks decides: a finished match wins over an open double, and an open double
// over moves still possible.
Kind BackgammonVisualState::substateType(const BackgammonGameState& s) {
    if (s.moves.empty()) {
        // The opening layout carries the first roll as its follower, so one request queues both.
        return Kind::animateStartingPositions(Kind::executeFirstRoll(s));
    }
    if (s.isMatchOver(s.endingReason)) {
        return Kind::showEndscreen();
    }
    if (s.doublingCube.state.kind == BackgammonDoublingCube::State::Kind::requestedBy) {
        return Kind::doublingRequested(s.doublingCube.state.player);
    }
    if (s.possibleMoves.count() > 0) {
        return Kind::waitForMove();
    }
    // The first check has ensured that there is a last move. With no move possible, a last action
    // of pass leads to the roll, while a roll that blocks every move falls through to the
    // confirmation.
    const auto last = s.moves.back().kind;
    if (last == BackgammonAction::Kind::pass || last == BackgammonAction::Kind::doublingAccepted) {
        return Kind::waitForRollDice();
    }
    return Kind::waitForSubmit();
}

// The state is taken by value, so it outlives the replaced phase even when it was copied from that
// phase's own state.
void BackgammonVisualState::transition(Kind to, BackgammonGameState s) {
    const Case requested = to.kind();
    const Case current = subState_->type().kind();
    if (requested == Case::showEndscreen && current == Case::showEndscreen) {
        return;
    }
    // A reset to the very state the end screen shows is dropped; otherwise the screen would close,
    // and the reset's follow-up would record the match again. A reset to a differing state goes
    // through.
    if (requested == Case::resetBoard && current == Case::showEndscreen &&
        substateType(s).kind() == Case::showEndscreen && subState_->gameState() == s) {
        return;
    }
    subState_->exit();
    if (requested != Case::showEndscreen && requested != Case::endGame) {
        printTransitionLog(subState_->type(), to);
    }
    // The end screen records the finished match, once: a second request for it is dropped above.
    if (requested == Case::showEndscreen && parts_->matchEnded) {
        parts_->matchEnded();
    }
    std::shared_ptr<BackgammonVisualSubstate> next = build(to, s);
    // Set before enter, because a phase may hand over from within it; the nested phase then stays
    // current. The local `next` keeps the outer phase alive until its enter returns.
    subState_ = next;
    next->enter();
}

void BackgammonVisualState::printTransitionLog(const Kind& from, const Kind& to) {
    platform::logGameMessage("transition from :" + from.debugDescription() + " to: " + to.debugDescription(),
                             platform::SessionType::backgammon);
}

// For a move, pass, undo or round end, `s` is the state before and `to` carries the state after.
// Kinds whose `to()` is dereferenced here must carry one.
std::shared_ptr<BackgammonVisualSubstate> BackgammonVisualState::build(const Kind& to,
                                                                       const BackgammonGameState& s) {
    // Weak, since this object owns the phase: a strong link would make the two keep each other
    // alive.
    std::weak_ptr<BackgammonSubstateTransitioner> link = weak_from_this();
    // Every entity, position and asset a phase refers to lives in the table.
    const BackgammonTablePart& table = parts_->table;
    switch (to.kind()) {
    case Case::executeMarkerMove:
        return std::make_shared<BackgammonExecuteMoveVisualSubstate>(to, s, parts_, link);
    case Case::executeDiceRoll:
        return std::make_shared<BackgammonExecuteDiceRollVisualSubstate>(
            parts_, *to.to(), table, table, parts_->isLocal, parts_->animator, table, table, link);
    case Case::executePass:
        return std::make_shared<BackgammonPassVisualSubstate>(parts_, s, *to.to(), parts_->animator,
                                                              parts_->buttons, parts_->isLocal, table, link,
                                                              substateType(*to.to()));
    case Case::executeFirstRoll:
        return std::make_shared<BackgammonFirstRollVisualSubstate>(
            parts_, *to.to(), table, table, parts_->isLocal, table, parts_->animator, table, link);
    case Case::showRoundEndscreen:
        return std::make_shared<BackgammonShowRoundEndScreenVisualSubstate>(s, *to.to(), parts_, link);
    case Case::animateStartingPositions:
        return std::make_shared<BackgammonAnimateToStartPositionsVisualSubstate>(
            parts_, parts_->animator, table, link, parts_->isLocal, parts_->buttons, table, s, table, table,
            table, table, table, table, to.nextVisualState(), time_);
    case Case::undo:
        return std::make_shared<BackgammonUndoVisualSubstate>(
            parts_, parts_->animator, table, link, s, *to.to(), table, table, table, table, table, table,
            table, parts_->isLocal, parts_->buttons, table, Kind::waitForMove());
    case Case::doublingRequested:
        // The requester's opponent has to answer, so the page with the choice appears only where
        // that seat is local.
        if (parts_->local(opponent(to.requester()))) {
            return std::make_shared<BackgammonWaitForDoublingVisualSubstate>(to.requester(), s, parts_);
        }
        return std::make_shared<BackgammonWaitForRemoteDoublingVisualSubstate>(to.requester(), s, parts_);
    case Case::doublingAccepted:
        return std::make_shared<BackgammonExecuteAcceptedDoublingVisualSubstate>(
            parts_, to.requester(), s, parts_->animator, substateType(s), link, table, table, table,
            parts_->isLocal);
    case Case::resetBoard:
        return std::make_shared<BackgammonResetBoardVisualSubstate>(
            parts_, parts_->animator, table, link, s, table, table, table, time_, table, table, table, table,
            parts_->isLocal, table, parts_->buttons, substateType(s));
    case Case::nothing:
        return std::make_shared<BackgammonDoNothingVisualSubstate>(s, parts_);
    case Case::waitForMove:
        if (parts_->local(s.currentTurn)) {
            return std::make_shared<BackgammonWaitForMoveVisualSubstate>(
                s, parts_, table, parts_->animator, table, parts_->pickupSynchronizer, parts_->isLocal,
                parts_->buttons, table, table, table, table, table, table, table);
        }
        return std::make_shared<BackgammonWaitForRemoteMoveVisualSubstate>(s, parts_);
    case Case::waitForSubmit:
        return std::make_shared<BackgammonWaitForSubmitVisualSubstate>(s, parts_);
    case Case::waitForRollDice:
        if (parts_->local(s.currentTurn)) {
            return std::make_shared<BackgammonWaitForRollDiceVisualSubstate>(s, parts_);
        }
        return std::make_shared<BackgammonWaitForRemoteRollDiceVisualSubstate>(s, parts_, time_);
    case Case::showEndscreen:
        return std::make_shared<BackgammonShowEndScreenVisualSubstate>(s, parts_);
    case Case::endGame:
        // This phase gets a strong reference, so the visual state lasts until the match's end has
        // been told.
        return std::make_shared<BackgammonEndGameVisualSubstate>(
            parts_, s, parts_->animator, shared_from_this(), parts_->trackMatchEnd, parts_->isLocal);
    }
    return std::make_shared<BackgammonDoNothingVisualSubstate>(s, parts_);
}

// The animator and the phase's update get the summed time, tick only the step: at 2.0 with a step
// of 0.5, they get 2.5 and tick gets 0.5.
void BackgammonVisualState::update(double deltaTime) {
    time_ += deltaTime;
    parts_->animator.update(time_);
    // A queued call may have switched phases: the one current now is the one ticked.
    std::shared_ptr<BackgammonVisualSubstate> current = subState_;
    // The local copy keeps this phase alive if its own update replaces it; tick then still goes to
    // the same phase.
    current->update(time_);
    current->tick(deltaTime);
}

} // namespace backgammon
