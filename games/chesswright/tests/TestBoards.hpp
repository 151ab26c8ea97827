#pragma once

#include "games/chesswright/Board.hpp"
#include "games/chesswright/Perft.hpp"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string_view>
#include <vector>

namespace chesswright::testing {

// The tests' shorthand: squares and piece types by name (a1, rook), and the two colours.
using enum GridPosition;
using enum PieceType;
inline constexpr Color W = Color::white;
inline constexpr Color B = Color::black;

inline BoardLocation sq(GridPosition position) {
    return BoardLocation(position);
}

inline Board fenBoard(std::string_view fen) {
    auto position = boardFromFen(fen);
    EXPECT_TRUE(position.has_value()) << fen;
    return position ? position->board : Board();
}

inline std::vector<int> indices(const std::vector<BoardLocation>& locations) {
    std::vector<int> result;
    for (BoardLocation location : locations) {
        result.push_back(location.index);
    }
    return result;
}

// A board with the pieces placed, each tagged in placement order.
struct Placement {
    PieceType type;
    Color color;
    GridPosition at;
};
inline Board boardWith(const std::vector<Placement>& pieces) {
    Board board;
    int tag = 0;
    for (const Placement& p : pieces) {
        board.setPiece(Piece(p.type, p.color, ++tag), BoardLocation(p.at));
    }
    board.lastAssignedPieceTag = tag;
    return board;
}

} // namespace chesswright::testing
