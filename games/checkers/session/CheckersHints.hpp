#pragma once

#include "games/checkers/session/CheckersTable.hpp"

namespace checkers {

// Who sits in a seat, as the hint boxes need it.
enum class CheckersSeatHolder { localPlayer, other };

// The hint box text of `seat` for a running match: the seat to move, when it is this device's,
// is told what to do (`held`: the square of the piece it picked, whose own moves the hint
// speaks of); every other seat of this device is told to wait while someone else moves;
// anything else shows nothing.
CheckersHint checkersHintFor(const CheckersGameState& state, int seat, const CheckersSeatHolder holders[2],
                             const std::optional<CheckersPosition>& held);

// Whether the side to move continues a capture: the last move's piece is its own.
bool continuesCapture(const CheckersGameState& state);

} // namespace checkers
