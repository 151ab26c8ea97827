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

// ".none" or ".position((x, y))"
std::string toString(const CheckersCapture& capture);
// "((2, 5) -> (3, 4), captures: .none, crowns: false)"
std::string toString(const CheckersMove& move);

} // namespace checkers
