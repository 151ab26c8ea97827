/*
 * Presents the turn of a seat that this device does not play. The constructor works out which
 * pieces can move, registers a listener that ignores local touches, and queues the hints, the turn
 * start and the following of remote drags on the animator. When the other side's carry ends, the
 * listener asks the transitioner for a board reset that leads back to this kind of display.
 * Leaving the substate stops the following directly, without going through the queue.
 */
#include "games/checkers/session/CheckersRemoteMoveSubstate.hpp"

#include "localizations/QFStringKeys.hpp"
#include "platform/animation/MetaRigs.hpp"

#include <algorithm>

namespace checkers {

// The reset kind carries the kind to show after it, so the turn display returns once the pieces
// are back. The state passed is the copy taken when the listener was made, which still has the
// carried piece on its square.
void CheckersPickupSynchronizationListener::remoteCarryEnded() {
    // Whatever was let go, the whole board is put back.
    transitioner_.transition(
        CheckersVisualSubstateType::resettingBoard({CheckersVisualSubstateType::showAllAvailableMoves{}}),
        gameState_);
}

CheckersShowAllAvailableMovesForRemotePlayerVisualSubstate::
    CheckersShowAllAvailableMovesForRemotePlayerVisualSubstate(
        platform::MetaAnimator& animator, CheckersSubstateTransitioner& transitioner,
        const platform::GamePlayerSlots<Checkers>& playerSlots, std::shared_ptr<CheckersTable> table,
        const CheckersGameState& state, const CheckersHintboxes& hintboxes, double time)
    : gameState_(state), table_(std::move(table)), startTime_(time),
      syncronizerListener_(std::make_shared<CheckersPickupSynchronizationListener>(transitioner, state)) {
    // A piece with several moves appears once per move in the list, so its square is kept only the
    // first time: moves from A, A and B give A, B. The order of first appearance is preserved.
    for (const CheckersPieceMove& move : state.possiblePieceMoves()) {
        if (std::find(pickableSquares_.begin(), pickableSquares_.end(), move.from) == pickableSquares_.end())
            pickableSquares_.push_back(move.from);
    }
    // The table holds the listener weakly; this substate is its one owner.
    table_->setSquareListener(syncronizerListener_);
    // Worked out now and captured as a plain number, so the queued call does not depend on the
    // caller's state still existing when it runs.
    const int toMove = seat(state.currentTurn());
    animator.enqueue(
        platform::MetaRigList{platform::metaCall([playerSlots, hintboxes, toMove] {
                                  namespace Hintbox = loc::QFString::Checkers::Hintbox;
                                  for (int seat = 0; seat < 2; ++seat) {
                                      auto& box = hintboxes[seat];
                                      if (playerSlots.isLocalPlayerSlot(seat)) {
                                          box.header = Hintbox::TheirTurn();
                                          box.message = Hintbox::WaitingForOpponent();
                                      } else {
                                          // A seat not played on this device has no one here to
                                          // read a hint, so both texts are emptied and the refresh
                                          // hides its box.
                                          box.header.reset();
                                          box.message.reset();
                                      }
                                      box.refresh();
                                  }
                                  playerSlots.startTurn(toMove);
                              }),
                              // The glows fade and, from the start of the fade, the pickable pieces follow.
                              platform::metaCall([table = table_, squares = pickableSquares_] {
                                  // The call captures the table's shared pointer and a copy of the
                                  // squares instead of this substate, so it can run even if the
                                  // substate is gone by then.
                                  table->showHighlights({});
                                  table->followRemoteDrags(squares);
                              })});
}

void CheckersShowAllAvailableMovesForRemotePlayerVisualSubstate::exit() {
    table_->followRemoteDrags({});
}

} // namespace checkers
