#pragma once

#include "games/checkers/rules/CheckersGameState.hpp"

#include "platform/animation/MetaAnimator.hpp"
#include "platform/contract/GameTable.hpp"
#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/contract/QFString.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace checkers {

// Told by the table when the local player points at, presses or drags onto a square. A press
// on a piece is a press on its square.
class CheckersSquareListener {
public:
    virtual ~CheckersSquareListener() = default;
    // Whether the square may be hovered and pressed now: a piece that may be picked, or a
    // square the picked piece may move to.
    virtual bool acceptsSquare(const CheckersPosition& square) const = 0;
    virtual void squarePressed(const CheckersPosition& square) = 0;
    // Whether the piece on this square may be picked up and dragged now.
    virtual bool acceptsPickup(const CheckersPosition& square) const = 0;
    // The piece of this square was picked up: it is the picked piece while it is held.
    virtual void piecePickedUp(const CheckersPosition& square) = 0;
    // A dragged piece was let go over `to` (nothing: off the board), or its drag was cut short
    // there. Answers whether the piece stays where it was let go; when not, the table slides it
    // back to its square.
    virtual bool pieceDropped(const CheckersPosition& from, const std::optional<CheckersPosition>& to) = 0;
    // Another device's player let go of what they carried, or left while carrying it.
    virtual void remoteCarryEnded() {}
};

// What the table lights for the local player's turn. Empty lists light nothing.
struct CheckersTurnHighlights {
    // Squares of the pieces that may be picked.
    std::vector<CheckersPosition> pickable;
    // The picked piece, and the squares it may move to.
    std::optional<CheckersPosition> selected;
    std::vector<CheckersPosition> destinations;
    friend bool operator==(const CheckersTurnHighlights&, const CheckersTurnHighlights&) = default;
};

// The header and message of one seat's hint box; nothing in either hides the box. An
// override, when set, is shown alone instead.
struct CheckersHint {
    std::optional<platform::QFString> header;
    std::optional<platform::QFString> message;
    std::optional<platform::QFString> overrideMessage;
    bool isShown() const { return overrideMessage || (header && message); }
    friend bool operator==(const CheckersHint&, const CheckersHint&) = default;
};

// What the checkers controller shows on the 3D table. The controller decides and the table
// shows: it keeps no rules and no turn of its own. The board presentation implements it;
// headless matches and tests use a silent one. Its tick moves glows, hint boxes and shadows.
class CheckersTable : public platform::GameTable {
public:
    // Squares are reported to this listener, held weakly.
    virtual void setSquareListener(std::weak_ptr<CheckersSquareListener> listener) = 0;

    // Every piece at rest where the state puts it, at once: a start, a resume, or the end of
    // a move cut short by the next one.
    virtual void showState(const CheckersGameState& state) = 0;
    // Queues the opening of a new match on the animator: the glows fade and every piece drops
    // onto its square, one after the other.
    virtual void playStart(const CheckersGameState& state, platform::MetaAnimator& animator) = 0;
    // Queues the move's animation on the animator, after whatever is queued before it: the
    // piece travels in a low arc, a crowned man hops and turns over, then a captured piece
    // flies to its boneyard slot. `after` is `before` applying `move`.
    virtual void playMove(const CheckersGameState& before, const CheckersMove& move,
                          const CheckersGameState& after, platform::MetaAnimator& animator) = 0;
    // Queues putting the board back as the state has it: every piece slides to its resting
    // place in 0.1 s while the glows fade.
    virtual void playReset(const CheckersGameState& state, platform::MetaAnimator& animator) = 0;

    virtual void showHighlights(const CheckersTurnHighlights& highlights) = 0;
    // Cuts the local player's drag short, if one is open: it ends as a drop where the piece is
    // now, told to the square listener like any other.
    virtual void cancelCarry() {}
    // The pieces on these squares follow what another device's player carries (the pieces
    // that may move while that player is to move), from now on, as the other side's turn starts
    // the glows' half-second fade; nothing: no piece does.
    virtual void followRemoteDrags(const std::vector<CheckersPosition>& squares) = 0;
    // A choice the rules refuse: the square shows the warning glow for a moment.
    virtual void warnAt(const CheckersPosition& square) = 0;
    // The hint box of seat 0 (white) or 1 (black).
    virtual void setHint(int seat, const CheckersHint& hint) = 0;
    // Every frame: the hint boxes finish growing and shrinking.
    virtual void updateHintBoxes(double deltaTime) { (void)deltaTime; }

    // Removes the camera framing and the input registrations.
    void tearDown() override = 0;
};

// A finished match as its end page shows it.
struct CheckersMatchEnd {
    CheckersEndingReason reason = CheckersEndingReason::none;
    // The seat that won, or nobody after a draw.
    std::vector<platform::PlayerSlotOccupant> winners;
    // Both seats in seat order: white, then black.
    std::vector<platform::PlayerSlotOccupant> players;
    // The per-match figures, one row per figure with the white and black counts.
    std::vector<CheckersStatistic> statistics;
};

// The in-game pages the controller opens over the table.
class CheckersPages {
public:
    virtual ~CheckersPages() = default;
    // The match is over.
    virtual void showWin(const CheckersMatchEnd& end) = 0;
    virtual void showStatistics() = 0;
    // Closes whatever page is showing (a restart, a new match).
    virtual void close() = 0;
};

} // namespace checkers
