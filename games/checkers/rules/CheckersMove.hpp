#pragma once

#include "games/checkers/rules/CheckersColor.hpp"
#include "games/checkers/rules/CheckersPosition.hpp"

#include <optional>
#include <string>

namespace checkers {

// The square of the piece a move captures, or nothing for a step.
using CheckersCapture = std::optional<CheckersPosition>;

// One step or one single jump. A multiple jump is played as several moves by the same player.
struct CheckersMove {
    CheckersPosition from;
    CheckersPosition to;
    CheckersCapture captures;
    bool crowns = false;

    bool isCapture() const { return captures.has_value(); }

    friend bool operator==(const CheckersMove&, const CheckersMove&) = default;
};

// A candidate step: the piece's square and the square it steps to.
struct CheckersJump {
    CheckersPosition from;
    CheckersPosition to;
    friend bool operator==(const CheckersJump&, const CheckersJump&) = default;
};

// A candidate capture: the jumping piece's square, the square jumped over and the landing square.
struct CheckersCaptureJump {
    CheckersPosition from;
    CheckersPosition over;
    CheckersPosition to;
    friend bool operator==(const CheckersCaptureJump&, const CheckersCaptureJump&) = default;
};

// A legal move as seen from the piece that makes it.
struct CheckersPieceMove {
    CheckersPieceId pieceId{};
    CheckersColor color = CheckersColor::white;
    CheckersPosition from;
    CheckersPosition to;
    friend bool operator==(const CheckersPieceMove&, const CheckersPieceMove&) = default;
};

// ".none" or ".position((x, y))"
std::string toString(const CheckersCapture& capture);
// "((2, 5) -> (3, 4), captures: .none, crowns: false)"
std::string toString(const CheckersMove& move);

} // namespace checkers
