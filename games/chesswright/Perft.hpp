#pragma once

#include "games/chesswright/Board.hpp"

#include <cstdint>
#include <optional>
#include <string_view>

namespace chesswright {

// Counts the positions reachable in `depth` plies by the engine's own legal moves, castling
// included and each pawn promotion counted once per piece it may become. Agreement with the
// published counts proves the move rules.
std::uint64_t perft(const Board& board, Color sideToMove, int depth);

// A position in Forsyth-Edwards notation, for tests and benchmarks: the board and the side to
// move. Castling rights become the hasMoved flags of kings and rooks, the en-passant square
// the flag of the pawn that passed it. Nothing for text that is not a position.
struct FenPosition {
    Board board;
    Color sideToMove = Color::white;
};
std::optional<FenPosition> boardFromFen(std::string_view fen);

} // namespace chesswright
