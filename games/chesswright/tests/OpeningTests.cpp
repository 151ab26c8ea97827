/*
 * Checks which opening move the book offers for a given board and seed. Boards are built by
 * playing plies from the new game position, and the answer is reduced to a pair of square indices,
 * counted from a1 as 0 along each rank, so e2 to e4 reads (12, 28). The cases cover the seed's
 * choice between entries, positions the book does not know, and positions reached by another order
 * of moves.
 */
#include "games/chesswright/Opening.hpp"
#include "games/chesswright/tests/TestBoards.hpp"

#include <gtest/gtest.h>

namespace chesswright {
namespace {

using namespace testing;

// No square has a negative index, so (-1, -1) stands for "no book move" without clashing with a
// real answer.
std::pair<int, int> pick(const std::vector<OpeningMove>& book, const Board& board, std::int64_t seed) {
    auto move = Opening::bookMove(book, board, seed);
    return move ? std::make_pair(move->first.index, move->second.index) : std::make_pair(-1, -1);
}

Board after(std::initializer_list<std::pair<GridPosition, GridPosition>> plies) {
    Board board(Board::InitialState::newGame);
    for (const auto& [from, to] : plies) {
        board.movePiece(sq(from), sq(to));
    }
    return board;
}

TEST(Opening, BookSizes) {
    EXPECT_EQ(Opening::allOpeningMoves(Color::white).size(), 11u);
    EXPECT_EQ(Opening::allOpeningMoves(Color::black).size(), 7u);
}

TEST(Opening, SeedRuleChoosesAmongMatchingEntries) {
    const auto white = Opening::allOpeningMoves(Color::white);
    const auto black = Opening::allOpeningMoves(Color::black);
    const Board start(Board::InitialState::newGame);
    // These seeds fit a choice by remainder of five: 3 and 8 both leave 3 and give d2 to d4, while
    // 9999999 leaves 4 and gives e2 to e4 like the rest.
    for (std::int64_t seed : {0, 1, 2, 4, 5, 9999999}) {
        EXPECT_EQ(pick(white, start, seed), std::make_pair(12, 28)) << seed;
    }
    EXPECT_EQ(pick(white, start, 3), std::make_pair(11, 27));
    EXPECT_EQ(pick(white, start, 8), std::make_pair(11, 27));

    const Board afterE4 = after({{e2, e4}});
    EXPECT_EQ(pick(black, afterE4, 0), std::make_pair(52, 36));
    EXPECT_EQ(pick(black, afterE4, 2), std::make_pair(50, 34));

    const Board e4e5 = after({{e2, e4}, {e7, e5}});
    EXPECT_EQ(pick(white, e4e5, 1), std::make_pair(6, 21));
    EXPECT_EQ(pick(white, e4e5, 2), std::make_pair(13, 29));

    const Board nc6 = after({{e2, e4}, {e7, e5}, {g1, f3}, {b8, c6}});
    EXPECT_EQ(pick(white, nc6, 10), std::make_pair(5, 33));
    EXPECT_EQ(pick(white, nc6, 11), std::make_pair(5, 26));

    // Having offered a move does not mean the book knows what follows: f2 to f4 is one of White's
    // choices above, but Black finds no reply to it.
    EXPECT_EQ(pick(white, after({{e2, e4}, {c7, c5}}), 0), std::make_pair(-1, -1));
    EXPECT_EQ(pick(black, after({{e2, e4}, {e7, e5}, {f2, f4}}), 0), std::make_pair(-1, -1));
}

TEST(Opening, TranspositionsStillMatch) {
    const auto white = Opening::allOpeningMoves(Color::white);
    // The knight went out and back: the same position as after 1. e4 e5.
    Board board = after({{g1, f3}, {e7, e5}, {f3, g1}, {b8, c6}, {e2, e4}, {c6, b8}});
    // The last ply here is a knight's return, not a pawn's double step, and both knights have
    // moved. A lookup that compared the move history or the last move would miss this entry.
    EXPECT_EQ(pick(white, board, 0), std::make_pair(6, 21));
}

} // namespace
} // namespace chesswright
