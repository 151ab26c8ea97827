#pragma once

#include "games/reversi/rules/BoardModel.hpp"

#include <cstdint>

namespace reversi {

// Counts the positions `depth` plies after `board` with `seat` to move. A forced pass counts
// as a ply, and a finished match (neither seat can move) continues with one pass per ply, so
// it counts once at the horizon. From the opening these are the published reversi node
// counts, the proof of the move generation.
std::uint64_t perft(const BoardModel& board, int seat, int depth);

// The position after the four opening placements (black to move).
BoardModel openingBoard();

} // namespace reversi
