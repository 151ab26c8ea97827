#pragma once

#include "games/chess/rules/ChessGameEvents.hpp"
#include "host/scene/Transform.hpp"

namespace chess {

// A person's move was refused: the piece goes back from where it was dropped to its square `to`.
class GameInvalidMovePiece final : public ChessGameEvent<ChessGameEventEnum::gameInvalidMovePiece> {
public:
    GameInvalidMovePiece(EngineGame game, int pieceID, host::Transform from, chesswright::BoardLocation to,
                         InvalidChessMoveReason reason)
        : game(std::move(game)), pieceID(pieceID), from(from), to(to), reason(reason) {}
    const EngineGame game;
    const int pieceID;
    const host::Transform from;
    const chesswright::BoardLocation to;
    const InvalidChessMoveReason reason;
};

} // namespace chess
