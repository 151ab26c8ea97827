#pragma once

#include "games/backgammon/rules/BackgammonGameState.hpp"
#include "games/backgammon/session/substates/VisualMoveExecutionCommand.hpp"

#include "platform/animation/MetaAnimator.hpp"
#include "platform/contract/GameTable.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace backgammon {

// Told by the table when the local player points at, presses or drags something. A place is a
// point, a bar or a nest, its stack index ignored.
class BackgammonTableListener {
public:
    virtual ~BackgammonTableListener() = default;
    // Whether the piece may be picked (pressed or dragged) now.
    virtual bool acceptsPiece(BackgammonPieceId piece) const = 0;
    virtual void piecePressed(BackgammonPieceId piece) = 0;
    // Whether the picked piece may go to the place now.
    virtual bool acceptsPlace(const BackgammonPosition& place) const = 0;
    virtual void placePressed(const BackgammonPosition& place) = 0;
    // A dragged piece was let go over the place (nothing: off the board). Answers whether its
    // move was sent; when not, the table puts the piece back.
    // (The table has told "droped pickup" and released the piece before it asks.)
    virtual bool pieceDropped(BackgammonPieceId piece, const std::optional<BackgammonPosition>& place) = 0;
    // The chosen piece was let go (a tap elsewhere, a drag, a tap on it again).
    virtual void selectionCleared() {}
    // Whether this device's player rolls now (what the dice listener of the roll phase stands
    // for); `dicePressed` sends the roll request at once, without a check of its own: only the
    // dice of the colour on turn are registered while a roll is awaited.
    virtual bool acceptsDice() const = 0;
    virtual void dicePressed() = 0;
    // Whether this device's player may offer a double now; `cubePressed` asks on the doubling
    // panel's confirm page, whose confirm requests the double for the colour on turn.
    virtual bool acceptsCube() const = 0;
    virtual void cubePressed() = 0;
    // Whether the colour's seat holds this device's player.
    virtual bool isLocalSeat(BackgammonColor) const { return false; }
    // The done button of the colour ends its turn once every move is played.
    virtual void donePressed(BackgammonColor) {}
    // The check mark beside a double offered to this device brings its answer back.
    virtual void backToDoublingPressed() {}
    // The dice the held piece's move to the place would use; none when it may not go there.
    virtual std::vector<BackgammonDiceId> diceForDrop(BackgammonPieceId, const BackgammonPosition&) const {
        return {};
    }
};

// An input listener that a waiting phase makes for one turn with a copy of its state, starts
// (it registers its entities at the input coordinator) and stops again.
class BackgammonPhaseInputListener {
public:
    virtual ~BackgammonPhaseInputListener() = default;
    virtual bool isStarted() const = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
};

// What the table lights for the local player. Empty lists light nothing.
struct BackgammonTurnHighlights {
    std::vector<BackgammonPieceId> pickable;
    std::optional<BackgammonPieceId> selected;
    // Places (points and nests) the selected piece may go to; those of them one die reaches.
    std::vector<BackgammonPosition> destinations;
    std::vector<BackgammonPosition> oneDieDestinations;
    // The dice wait for a press: a roll, or the end of the turn.
    bool diceActive = false;
    bool cubeActive = false;
    friend bool operator==(const BackgammonTurnHighlights&, const BackgammonTurnHighlights&) = default;
};

// What the backgammon controller shows on the 3D table. The controller decides and the table
// shows: it keeps no rules of its own. The board presentation implements it; headless matches
// and tests use a silent one. Its tick moves glows and pieces gliding home.
class BackgammonTable : public platform::GameTable {
public:
    // Presses and drags are reported to this listener, held weakly.
    virtual void setListener(std::weak_ptr<BackgammonTableListener> listener) = 0;
    // Every piece, die and the cube at rest as the state has them, at once.
    virtual void showState(const BackgammonGameState& state) = 0;
    // Only the dice and the cube as the state has them: the pieces keep moving where they go.
    virtual void showTurn(const BackgammonGameState& state) = 0;
    // Queues the moves' animation on the animator: each command's piece flies to its place, a
    // hit piece to its bar, then every piece settles onto its place in `after`. With
    // `animateEntireSequence` the commands (one a move) fly in turn, each from the place it
    // leaves; without (a drag, already standing where it went on the mover's table: one command
    // a piece, its last step) they fly all together, each from where its piece stands.
    virtual void playMoves(const std::vector<VisualMoveExecutionCommand>& commands,
                           bool animateEntireSequence, const BackgammonGameState& after,
                           platform::MetaAnimator& animator) = 0;
    // Queues the dice of the colour on turn coming up for its roll: its two pop up at their
    // places, every other die shrinks away. The cube stands as the state has it.
    virtual void presentDiceForRoll(const BackgammonGameState& state, platform::MetaAnimator&) {
        showTurn(state);
    }
    // Queues a throw of the dice showing the roll of `after`; the dice change when it starts.
    virtual void playRoll(const BackgammonGameState& after, platform::MetaAnimator& animator) = 0;
    virtual void showHighlights(const BackgammonTurnHighlights& highlights) = 0;
    // Queues the opening layout: the pieces fly one after another to their places. `lead`: the
    // caller's steps, played first in the same group.
    virtual void playOpening(const BackgammonGameState& state, platform::MetaAnimator& animator,
                             platform::MetaRigList lead = {}) {
        animator.enqueue(std::move(lead));
        showState(state);
    }
    // Queues the opening roll of a round: one die each, the higher starts with both values.
    // `lead`: the caller's steps, played first in the same group.
    virtual void playOpeningRoll(const BackgammonGameState& after, platform::MetaAnimator& animator,
                                 platform::MetaRigList lead = {}) {
        animator.enqueue(std::move(lead));
        playRoll(after, animator);
    }
    // Queues the cube's throw to the side that took the double, showing the new stake.
    virtual void playCubeThrow(const BackgammonGameState& after, platform::MetaAnimator&) { showTurn(after); }
    // Queues a short slide of every piece, die and the cube to where the state has them.
    virtual void playReset(const BackgammonGameState& state, platform::MetaAnimator&) { showState(state); }
    // Queues a round's end: the winner's borne-off pieces hop, its score pops up, and the scores
    // of the finished round are written.
    virtual void playRoundEnd(const BackgammonGameState& finished, platform::MetaAnimator&) {
        showScores(finished);
    }
    // The done button of the colour, showing the turn's dice (those no move used crossed out);
    // none hides both.
    virtual void showDoneButton(std::optional<BackgammonColor>, const BackgammonGameState&) {}
    // Queues the confirmation of the turn of the colour on turn: every die shrinks away (0.2 s),
    // then that colour's done button appears laid out for the turn and grows to its size (0.15 s).
    virtual void presentConfirmation(const BackgammonGameState& state, platform::MetaAnimator&) {
        showDoneButton(state.currentTurn, state);
    }
    // Queues the done button of the state's colour on turn shrinking away (0.15 s) and going.
    virtual void dismissConfirmation(const BackgammonGameState& state, platform::MetaAnimator&) {
        showDoneButton(std::nullopt, state);
    }
    // The check mark that brings back the answer to a double, on the answering colour's side.
    virtual void showBackToDoublingButton(std::optional<BackgammonColor>) {}
    // The turn indicator on the side of the colour on turn; none puts both out.
    virtual void showTurnIndicator(std::optional<BackgammonColor>) {}
    // The bar indicator: pieces of this device's player wait on the bar and come in first.
    virtual void showBarIndicator(bool) {}
    // The bar indicator's step into or out of sight (it grows or shrinks along the board in
    // 0.1 s), decided from where it stands now. Shrinking is queued only while its length is
    // above `shrinksAbove` (a negative value queues it whatever the length); none otherwise.
    static constexpr float barShrinksWhenShown = 0.01f;
    static constexpr float barShrinksAlways = -1.0f;
    virtual platform::MetaRigPtr barIndicatorStep(bool /*shown*/,
                                                  float /*shrinksAbove*/ = barShrinksWhenShown) {
        return nullptr;
    }
    // The match score of both colours and their pip counts.
    virtual void showScores(const BackgammonGameState&) {}
    // The colour this device's player plays, if any: the labels and the cube's stake read from
    // its side. With none, each colour's labels read from that colour's side.
    virtual void setViewer(std::optional<BackgammonColor>) {}
    // While on, the pieces follow the drags another device relays (its player's move is
    // awaited); off, relayed drags are not shown.
    virtual void followRemoteDrags(bool) {}
    // Steps that fade every glow of the points, pips and trays out over the time, none rising.
    virtual platform::MetaRigList glowFadeSteps(double /*seconds*/) { return {}; }
    // While on, the dice follow the transforms another device relays for them (its player's roll
    // is awaited); off, they are not shown.
    virtual void followRemoteDice(bool) {}
    // Queues the pieces' glide back to their places (a relayed drag let go without a move), one
    // after another. A piece this device's player holds stays in hand.
    virtual void returnPieces(const std::vector<BackgammonPieceId>&, platform::MetaAnimator&) {}
    // The phase of this device's move ends: a piece still held is let go where it is, as a drop
    // (over a place it may go, its move is sent).
    virtual void cancelHeldPiece() {}
    // A piece chosen by a tap is let go.
    virtual void cancelSelection() {}

    // The listeners of a turn waiting for its roll: the dice of the colour on turn roll, the cube
    // offers a double. None on a table that takes no input.
    virtual std::shared_ptr<BackgammonPhaseInputListener> makeDiceInputListener(const BackgammonGameState&) {
        return nullptr;
    }
    virtual std::shared_ptr<BackgammonPhaseInputListener>
    makeDoublingCubeInputListener(const BackgammonGameState&) {
        return nullptr;
    }

    // Removes the camera framing, the input registrations and the shadows.
    void tearDown() override = 0;
};

// What the player of this device is asked to do now.
enum class BackgammonHint {
    none,
    rollDice,
    // Pieces wait on the bar: they come in first.
    enterFromBar,
    pickPiece,
    pickPlace,
    endTurn,
    noMoves,
    // A double offered to this device waits for its answer.
    answerDouble,
    opponentsTurn,
};

// The in-game pages the controller opens over the table.
class BackgammonPages {
public:
    virtual ~BackgammonPages() = default;
    // The hint for the player of this device; `none` hides it.
    virtual void showHint(BackgammonHint hint) = 0;
    // A round ended and the match goes on: how it ended and the totals.
    virtual void showRoundEnd(const BackgammonGameState& finishedRound) = 0;
    // The match is over.
    virtual void showWin(const BackgammonGameState& finalState) = 0;
    // A double offered to a seat of this device, waiting for its answer: `accept` takes it,
    // `forfeit` gives the round up.
    virtual void showDoubleOffer(BackgammonColor requester, std::function<void()> accept,
                                 std::function<void()> forfeit) = 0;
    // The player of this device pressed the cube: the confirm page asks before `confirm` offers
    // the double. Pages that show nothing confirm at once.
    virtual void confirmDouble(std::function<void()> confirm) { confirm(); }
    // A double of this device waits for the other side's answer.
    virtual void showWaitingForDoubleAnswer() {}
    // The answer came: the overlay goes and the top page (the waiting page) leaves the stack.
    virtual void closeWaitingForDoubleAnswer() {}
    virtual void showStatistics() = 0;
    // Closes whatever page is showing (a restart, a new match, an answered offer).
    virtual void close() = 0;
    // Advances what moves by itself by one frame.
    virtual void tick(double) {}
    // When tick is next needed (see host::FrameDue): pages that move nothing never are.
    virtual host::FrameDue secondsUntilDue() const { return host::notDue; }
};

} // namespace backgammon
