#pragma once

#include "games/backgammon/rules/BackgammonAction.hpp"
#include "games/backgammon/rules/BackgammonGameState.hpp"

#include <cstdint>
#include <variant>
#include <vector>

namespace backgammon {

// One piece's flight of a shown move: a step of the mover, a hit piece's way to the bar, or
// both at once. `from` is the place (with its stack index) the piece leaves; every stack index
// is the one the piece takes in the state after the moves.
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

// The flights that show `moves` played from `before`. The whole sequence gives one command per
// move, in playing order. Otherwise (a drag, whose piece already stands where it was let go)
// each piece the moves touched gets one command, its last step, a hit split into the mover's
// move and the hit piece's capture, ordered by that last touch. `moves` are moves the rules
// applied to `before`.
std::vector<VisualMoveExecutionCommand>
visualMoveExecutionCommands(const BackgammonGameState& before, const std::vector<BackgammonMoveAction>& moves,
                            bool animateEntireSequence);

} // namespace backgammon
