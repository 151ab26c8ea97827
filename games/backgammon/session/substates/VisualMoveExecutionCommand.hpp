#pragma once

#include "games/backgammon/rules/BackgammonAction.hpp"
#include "games/backgammon/rules/BackgammonGameState.hpp"

#include <cstdint>
#include <variant>
#include <vector>

namespace backgammon {

// One piece's flight of a shown move: a step of the mover, a hit piece's way to the bar, or
// both at once. `from` is the place (with its stack index) the move leaves; every other stack
// index is the one the piece takes where it arrives. The game instance makes them as it applies
// a move list (BackgammonGameInstance::executeMoveSequence).
struct VisualMoveExecutionCommand {
    // `piece` is borne off from `from` into its colour's nest.
    struct nest {
        BackgammonPiece piece;
        BackgammonPosition from;
        BackgammonNestPosition to;
        std::int64_t positionInNest = 0;
        friend bool operator==(const nest&, const nest&) = default;
    };
    struct move {
        BackgammonPiece piece;
        BackgammonPosition from;
        BackgammonBoardPosition to = BackgammonBoardPosition::point1;
        std::int64_t positionInPoint = 0;
        friend bool operator==(const move&, const move&) = default;
    };
    // The hit `piece` goes to its bar.
    struct capture {
        BackgammonPiece piece;
        BackgammonPosition from;
        BackgammonBarPosition to;
        std::int64_t positionInBar = 0;
        friend bool operator==(const capture&, const capture&) = default;
    };
    // `with` moves from `from` onto `to` and hits `piece`, which goes to `capturedPieceTo`.
    struct moveAndCapture {
        BackgammonPiece piece;
        BackgammonPiece with;
        BackgammonPosition from;
        BackgammonBoardPosition to = BackgammonBoardPosition::point1;
        std::int64_t positionInPoint = 0;
        BackgammonBarPosition capturedPieceTo;
        std::int64_t positionInBar = 0;
        friend bool operator==(const moveAndCapture&, const moveAndCapture&) = default;
    };

    std::variant<nest, move, capture, moveAndCapture> value;
    friend bool operator==(const VisualMoveExecutionCommand&, const VisualMoveExecutionCommand&) = default;
};

} // namespace backgammon
