/*
 * Replays match records into ReversiGameStatistics and checks the disc counts and the winner. The
 * winner stays empty until the match is over, either on a full board or when neither seat can
 * move.
 */
#include "games/reversi/rules/ReversiGameStatistics.hpp"
#include "games/reversi/rules/tests/MoveRecords.hpp"

#include <gtest/gtest.h>

namespace reversi {
namespace {

using testing::withOpening;

ReversiGameStatistics replayed(const std::vector<PlayerMoveData>& moves) {
    ReversiGameStatistics stats;
    stats.replay(moves);
    return stats;
}

TEST(ReversiGameStatistics, OpeningAloneCountsTwoDiscsEachAndNoWinner) {
    EXPECT_EQ(replayed({}), ReversiGameStatistics{});
    EXPECT_EQ(replayed(withOpening({})), (ReversiGameStatistics{2, 2, 0, 0, std::nullopt}));
    // Black's 19 turns tile 27, so white drops from 2 discs to 1 and black rises from 2 to 4.
    EXPECT_EQ(replayed(withOpening({{0, 19}})), (ReversiGameStatistics{1, 4, 0, 1, std::nullopt}));
}

TEST(ReversiGameStatistics, FullBoardIsDecidedByTheCounts) {
    // Black fills the left half first, then white the right half: nothing is ever flipped.
    std::vector<PlayerMoveData> record;
    // The record has no opening and the seats do not alternate. The statistics replay entries as
    // given, while the referee would refuse this record.
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 4; ++column)
            record.push_back({0, row * 8 + column});
    for (int row = 0; row < 8; ++row)
        for (int column = 4; column < 8; ++column)
            record.push_back({1, row * 8 + column});
    const ReversiGameStatistics stats = replayed(record);
    EXPECT_EQ(stats.scoreBlack, 32);
    EXPECT_EQ(stats.scoreWhite, 32);
    EXPECT_EQ(stats.winner, "Draw");
}

TEST(ReversiGameStatistics, AMatchThatEndsWithEmptySquaresIsDecided) {
    // Black takes every white disc with its ninth move.
    const ReversiGameStatistics stats = replayed(
        withOpening({{0, 19}, {1, 18}, {0, 17}, {1, 11}, {0, 4}, {1, 43}, {0, 51}, {1, 20}, {0, 29}}));
    // Four opening discs and nine moves make 13 discs, all black at the end.
    EXPECT_EQ(stats.scoreBlack, 13);
    EXPECT_EQ(stats.scoreWhite, 0);
    EXPECT_EQ(stats.winner, "Black");
}

} // namespace
} // namespace reversi
