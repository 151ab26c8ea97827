#pragma once

#include "games/chess/session/ChessGameEventQueue.hpp"
#include "games/chess/session/ChessInvalidMoveEvent.hpp"

#include "host/scene/Transform.hpp"
#include "platform/contract/GameTable.hpp"
#include "platform/contract/PlayerSlotOccupant.hpp"
#include "platform/contract/QFString.hpp"

#include <memory>
#include <optional>
#include <vector>

namespace chess {

// Told by the table when the local player handles a piece. Nothing is moved by the answer:
// a drop only sends a request, and the board changes when its execution comes back.
class ChessPieceListener {
public:
    virtual ~ChessPieceListener() = default;
    // Whether a local player may pick up the piece on this square now.
    virtual bool canPickUp(chesswright::BoardLocation from) const = 0;
    // The squares the piece on `from` may legally move to now; empty when none.
    virtual std::vector<chesswright::BoardLocation> legalTargets(chesswright::BoardLocation from) const = 0;
    // The squares the piece on `from` may legally move to now, whoever plays it; empty unless it
    // belongs to the side to move.
    virtual std::vector<chesswright::BoardLocation>
    targetsOfSideToMove(chesswright::BoardLocation from) const = 0;
    // The piece picked up on `from` was let go over the square `to`, with this transform
    // relative to the board (every device shows an illegal drop returning from there).
    virtual void pieceDropped(chesswright::BoardLocation from, chesswright::BoardLocation to,
                              const host::Transform& drop) = 0;
    // The piece was let go over its own square or off the board: it goes back.
    virtual void pieceReturned(int pieceId) = 0;
};

// What the network instance shows on the 3D table. The controller decides and queues events;
// the table turns them into animations and keeps no rules of its own. The board presentation
// implements it; headless matches use a silent one. Its tick moves the animations.
class ChessTable : public platform::GameTable {
public:
    // Pieces are reported to this listener, held weakly.
    virtual void setPieceListener(std::weak_ptr<ChessPieceListener> listener) = 0;
    // Which colours are played on this device: the board faces the first of them, and only
    // their pieces can be picked up.
    virtual void setLocalColors(bool white, bool black) = 0;
    // Removes every piece of the last match; the next SetState event places the new ones.
    virtual void resetBoard() = 0;
    // Takes every queued event, oldest first, and shows it.
    virtual void populateEvents(ChessGameEventQueue& queue) = 0;
    // Whether every event taken so far has finished showing.
    virtual bool isIdle() const = 0;

    virtual void setOccupants(const platform::PlayerSlotOccupant& white,
                              const platform::PlayerSlotOccupant& black) = 0;
    // The turn's hint: a header (none: the message alone) over the message.
    virtual void setHintMessage(const std::optional<platform::QFString>& header,
                                const platform::QFString& message) = 0;
    virtual void showHint() = 0;
    virtual void hideHint() = 0;
    // Marks the squares of the pieces that give check with a warning; none: the marks go.
    virtual void showCheck(const std::vector<chesswright::BoardLocation>& checkingSquares) = 0;
    // The pieces of this colour follow the drags of the player of another device (the side to
    // move, played elsewhere); none: no piece follows another device.
    virtual void followRemoteDrags(std::optional<ChessPieceColor> color) = 0;

    // Drops every registration with the input coordinator and the camera framing.
    void tearDown() override = 0;
};

} // namespace chess
