/*
 * Plays the scripted stretches of a match: the opening, one move, a board reset and the win
 * screen. The first three do their work in the constructor by queueing steps on the animator, with
 * a transition as the last step, so the next substate starts only when the animation before it has
 * played. The win screen queues nothing and acts at once. Queued calls hold copies of the states
 * and seats they need, but refer to the transitioner by reference, so it must outlive the queue.
 */
#include "games/checkers/session/CheckersScriptedSubstates.hpp"

#include "platform/analytics/AchievementManager.hpp"
#include "platform/animation/MetaRigs.hpp"

namespace checkers {

namespace {

using platform::AchievementIdentifier;
using Type = CheckersVisualSubstateType;

// Wraps one rig in a list of its own, so that each enqueue below adds a separate step.
platform::MetaRigList single(platform::MetaRigPtr rig) {
    return platform::MetaRigList{std::move(rig)};
}

} // namespace

CheckersAnimateToStartPositionsVisualSubstate::CheckersAnimateToStartPositionsVisualSubstate(
    platform::MetaAnimator& animator, CheckersSubstateTransitioner& transitioner,
    const platform::GamePlayerSlots<Checkers>& playerSlots, CheckersTable& table,
    const CheckersGameState& state, const CheckersHintboxes& hintboxes, double time)
    : CheckersHeldSubstate({Type::animateStartingPositions{}}, state), startTime_(time) {
    // First both seats lose the turn and the hints clear; then the table drops the pieces.
    animator.enqueue(single(platform::metaCall([playerSlots, hintboxes] {
        // Done inside the queue and not at construction, so whatever was queued earlier plays out
        // before the seats lose the turn.
        for (int seat = 0; seat < 2; ++seat)
            playerSlots.endTurn(seat);
        hintboxes.clearMessages();
    })));
    table.playStart(state, animator);
    // Queued after the table's own animation, since the turn display must not begin while pieces
    // are still dropping.
    animator.enqueue(single(platform::metaCall(
        [&transitioner, state] { transitioner.transition({Type::showAllAvailableMoves{}}, state); })));
}

// The order of the enqueue calls is the order of the show: hints, move, achievements, turn end,
// next substate. Both states are needed, because the old one tells who moved and the new one tells
// who goes on.
CheckersExecuteMoveVisualSubstate::CheckersExecuteMoveVisualSubstate(
    const std::shared_ptr<platform::AchievementManager>& achievementManager, platform::MetaAnimator& animator,
    CheckersSubstateTransitioner& transitioner, const platform::GamePlayerSlots<Checkers>& playerSlots,
    CheckersTable& table, const CheckersGameState& oldState, const CheckersGameState& newState,
    const CheckersMove& move, const CheckersHintboxes& hintboxes)
    : CheckersHeldSubstate(Type::executing(move, newState), newState) {
    // Flagged now, reported once the move has played.
    const auto achievements = captureAchievements(newState, playerSlots);
    // As the move starts the hints clear, unless the mover goes on capturing.
    if (newState.lastMoveColor() != newState.currentTurn())
        animator.enqueue(single(platform::metaCall([hintboxes] { hintboxes.clearMessages(); })));
    // The mover travels (and crowns), then the victim flies to its boneyard slot.
    table.playMove(oldState, move, newState, animator);
    animator.enqueue(single(platform::metaCall([achievementManager, achievements] {
        // Without a manager the step does nothing, and the steps after it still run.
        if (!achievementManager)
            return;
        for (const auto identifier : achievements)
            achievementManager->report(identifier, 1);
    })));
    // In the middle of a multiple jump the same colour stays on move, so its turn is not ended
    // between captures.
    if (oldState.currentTurn() != newState.currentTurn()) {
        // The seat comes from the old state, because the new state already names the opponent once
        // the turn has passed.
        const int moverSeat = seat(oldState.currentTurn());
        animator.enqueue(
            single(platform::metaCall([playerSlots, moverSeat] { playerSlots.endTurn(moverSeat); })));
    }
    // The ending is tested on the captured new state, so a move that finishes the match leads to
    // the end and not to another turn display.
    animator.enqueue(single(platform::metaCall([&transitioner, newState] {
        if (newState.isOver())
            transitioner.transition({Type::endGame{}}, newState);
        else
            transitioner.transition({Type::showAllAvailableMoves{}}, newState);
    })));
}

// Looks only at the newest record, so it must be called once per move. In a jump of three captures
// the first flags just the hundred-captures count, the second adds the double and the third adds
// the triple without flagging the double again. A fifth capture, with index 4, flags the count
// alone.
std::vector<AchievementIdentifier> CheckersExecuteMoveVisualSubstate::captureAchievements(
    const CheckersGameState& newState, const platform::GamePlayerSlots<Checkers>& playerSlots) {
    std::vector<AchievementIdentifier> flagged;
    const auto records = newState.moveRecords();
    // A state without moves has no last record to read, and back() on an empty list is undefined.
    if (records.empty())
        return flagged;
    const CheckersMoveRecord& record = records.back();
    // Plain moves earn nothing here, and neither do captures by a seat that is not played on this
    // device.
    if (!record.isCapture || !playerSlots.isLocalPlayerSlot(seat(record.color)))
        return flagged;
    flagged.push_back(AchievementIdentifier::checkers100Captures);
    // By how many captures of the same colour directly precede this one in the jump.
    if (record.jumpIndex == 1)
        flagged.push_back(AchievementIdentifier::checkersDoubleCapture);
    if (record.jumpIndex == 2)
        flagged.push_back(AchievementIdentifier::checkersTripleCapture);
    if (record.jumpIndex == 3)
        flagged.push_back(AchievementIdentifier::checkersQuadrupleCapture);
    return flagged;
}

CheckersResetBoardVisualSubstate::CheckersResetBoardVisualSubstate(platform::MetaAnimator& animator,
                                                                   CheckersSubstateTransitioner& transitioner,
                                                                   CheckersTable& table,
                                                                   const CheckersGameState& state,
                                                                   const CheckersVisualSubstateType& next)
    : CheckersHeldSubstate({Type::nothing{}}, state) {
    table.playReset(state, animator);
    // The following kind is copied into the call, since the caller's reference may be gone by the
    // time the slide has finished.
    animator.enqueue(
        single(platform::metaCall([&transitioner, next, state] { transitioner.transition(next, state); })));
}

CheckersShowEndScreenVisualSubstate::CheckersShowEndScreenVisualSubstate(
    std::shared_ptr<CheckersPages> pages, const platform::GamePlayerSlots<Checkers>& playerSlots,
    const CheckersGameState& state)
    : CheckersHeldSubstate({Type::showEndscreen{}}, state), pages_(std::move(pages)) {
    // Neither seat holds the turn once the match is over.
    for (int seat = 0; seat < 2; ++seat)
        playerSlots.endTurn(seat);
    // The pages are optional: without them the turns still end and no screen opens.
    if (pages_)
        pages_->showWin(matchEnd(state, playerSlots));
}

void CheckersShowEndScreenVisualSubstate::exit() {
    if (pages_)
        pages_->close();
}

// Static and free of side effects, so the page's data can be built from a state and the seats
// alone.
CheckersMatchEnd
CheckersShowEndScreenVisualSubstate::matchEnd(const CheckersGameState& state,
                                              const platform::GamePlayerSlots<Checkers>& playerSlots) {
    CheckersMatchEnd end;
    end.reason = state.endingReason();
    // Seat 0 is white and seat 1 is black; the winner choice below relies on these positions.
    end.players = {playerSlots.occupant(0), playerSlots.occupant(1)};
    // A draw names both seats as winners, black's first.
    const auto winner = winnerText(end.reason);
    // Compares the text for the reason: "White" gives the occupant of seat 0, "Black" that of seat
    // 1. Any text other than the three leaves the winners empty.
    if (winner == "White")
        end.winners = {end.players[0]};
    else if (winner == "Black")
        end.winners = {end.players[1]};
    else if (winner == "Draw")
        end.winners = {end.players[1], end.players[0]};
    end.statistics = state.statistics();
    return end;
}

} // namespace checkers
