/*
 * Checks move generation by counting the positions reached at a fixed depth and comparing the
 * totals with known values. Each table row becomes its own test, which parses the FEN, takes the
 * side to move from it and runs the count. A second test feeds the parser texts that it must
 * refuse.
 */
#include "games/chesswright/Perft.hpp"

#include <gtest/gtest.h>

namespace chesswright {
namespace {

// One row of the table: the name becomes the test's suffix, and nodes is the number of leaf
// positions after exactly depth plies. From the start position that is 20 for one ply and 20 times
// 20, or 400, for two.
struct PerftCase {
    const char* name;
    const char* fen;
    int depth;
    std::uint64_t nodes;
};

// Published counts: the start position, "Kiwipete" (castling, en passant, promotions, pins)
// and the sparse endgame of test position 3 (en passant and discovered checks).
const PerftCase perftCases[] = {
    {"start d1", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 1, 20},
    {"start d2", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 2, 400},
    {"start d3", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 3, 8902},
    {"start d4", "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1", 4, 197281},
    {"kiwipete d1", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 1, 48},
    {"kiwipete d2", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 2, 2039},
    {"kiwipete d3", "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1", 3, 97862},
    {"position3 d4", "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1", 4, 43238},
    {"position4 d3", "r3k2r/Pppp1ppp/1b3nbN/nP6/BBP1P3/q4N2/Pp1P2PP/R2Q1RK1 w kq - 0 1", 3, 9467},
    {"position5 d2", "rnbq1k1r/pp1Pbppp/2p5/8/2B5/8/PPP1NnPP/RNBQK2R w KQ - 1 8", 2, 1486},
};

class PerftCounts : public ::testing::TestWithParam<PerftCase> {};

TEST_P(PerftCounts, AgreeWithPublishedValues) {
    const PerftCase& c = GetParam();
    auto position = boardFromFen(c.fen);
    // Must be an ASSERT: it leaves the test before the next line dereferences an empty result.
    ASSERT_TRUE(position);
    EXPECT_EQ(perft(position->board, position->sideToMove, c.depth), c.nodes);
}

INSTANTIATE_TEST_SUITE_P(Positions, PerftCounts, ::testing::ValuesIn(perftCases),
                         [](const ::testing::TestParamInfo<PerftCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in
                             // parameter names and requires them to be unique, so "start d1"
                             // becomes "start_d1". Two rows whose names differ only in punctuation
                             // would collide.
                             std::string name = info.param.name;
                             for (char& c : name) {
                                 // The cast matters because std::isalnum is undefined for negative
                                 // values, which a plain char may hold.
                                 if (!std::isalnum(static_cast<unsigned char>(c))) {
                                     c = '_';
                                 }
                             }
                             return name;
                         });

TEST(Fen, RefusesMalformedText) {
    EXPECT_FALSE(boardFromFen(""));
    // Three ranks instead of eight.
    EXPECT_FALSE(boardFromFen("8/8/8 w"));
    // A rank has eight squares, so a run of 9 empty ones cannot fit.
    EXPECT_FALSE(boardFromFen("rnbqkbnr/pppppppp/9/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1"));
    // The board part is valid here; the side to move must be w or b.
    EXPECT_FALSE(boardFromFen("rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR x KQkq - 0 1"));
}

} // namespace
} // namespace chesswright
