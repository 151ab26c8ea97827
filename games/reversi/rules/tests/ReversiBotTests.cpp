/*
 * Checks the bot's move search on small boards whose scores can be worked out by hand. Each test
 * wraps a shared board in a RuleKeeper and hands that to the bot. moveScore rates a single
 * placement, minimaxForOneTurn rates and plays one greedy reply, and scoreMoves and chooseMove
 * rank the moves under a plan. The last two must leave the keeper's board as it was, whereas
 * minimaxForOneTurn changes it.
 */
#include "games/reversi/rules/ReversiBot.hpp"
#include "games/reversi/rules/ReversiPerft.hpp"
#include "games/reversi/rules/tests/BoardText.hpp"

#include <gtest/gtest.h>

namespace reversi {
namespace {

using testing::boardFromText;
using Scores = std::vector<std::pair<int, int>>;

// A plan with the scores expected from it, as pairs of tile and score in ascending tile order.
struct OpeningCase {
    const char* name;
    ReversiBotPlan plan;
    Scores scores;
};

class ReversiBotOpening : public ::testing::TestWithParam<OpeningCase> {};

// From the opening black's four moves each flip one disc; every difficulty picks 19.
TEST_P(ReversiBotOpening, ScoresTheFourOpeningMovesAndChoosesNineteen) {
    const OpeningCase& c = GetParam();
    RuleKeeper keeper(std::make_shared<BoardModel>(openingBoard()));
    ReversiBot bot;
    EXPECT_EQ(bot.scoreMoves(keeper, 0, c.plan), c.scores);
    // Under the easy and mediumLevel plans all four scores are equal, so the tie has to go to the
    // first tile; under the hard plan 19 wins by 2 to 0.
    EXPECT_EQ(bot.chooseMove(keeper, 0, c.plan), 19);
    EXPECT_EQ(*keeper.boardModel, openingBoard()) << "the bot plays on copies only";
}

INSTANTIATE_TEST_SUITE_P(
    Plans, ReversiBotOpening,
    ::testing::Values(OpeningCase{"easy", {1, true, false}, {{19, 0}, {26, 0}, {37, 0}, {44, 0}}},
                      OpeningCase{"mediumLevel", {0, false, true}, {{19, 1}, {26, 1}, {37, 1}, {44, 1}}},
                      OpeningCase{"hard", {5, false, true}, {{19, 2}, {26, 0}, {37, 0}, {44, 0}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReversiBot, MoveScoreAddsCornerBonusAndPenalty) {
    auto board = boardFromText(".WB....."
                               "WW......"
                               "B.B....."
                               "........"
                               "........"
                               "........"
                               "......W."
                               ".......B");
    RuleKeeper keeper(board);
    // Tile 0 flips 1 (right), 8.. down flips 8, diagonal flips 9: three flips plus the corner.
    EXPECT_EQ(ReversiBot::moveScore(0, 0, keeper, true), 103);
    // Without corner scoring the three flips remain, so the other 100 points are the corner bonus.
    EXPECT_EQ(ReversiBot::moveScore(0, 0, keeper, false), 3);
    // Tile 54 is next to corner 63, which is taken: no penalty.
    EXPECT_EQ(ReversiBot::moveScore(1, 54, keeper, true), 0);
}

TEST(ReversiBot, GreedyReplyIsNeverNegativeWhenTheSeatCanMove) {
    // Black's only move is 1, next to the empty corner 0: it scores 1 - 50 = -49.
    auto board = boardFromText("..WB....");
    RuleKeeper keeper(board);
    EXPECT_EQ(ReversiBot::moveScore(0, 1, keeper, true), -49);
    ReversiBot bot;
    // The reply is worth -49 but the result is 0, so a bad forced move does not count against the
    // seat.
    EXPECT_EQ(bot.minimaxForOneTurn(0, keeper, true), 0);
    EXPECT_EQ(board->boardState[1], TileDiskState::black) << "the chosen reply is played";
    EXPECT_EQ(board->boardState[2], TileDiskState::black);
}

TEST(ReversiBot, GreedyReplyWithoutMovesScoresTheBoard) {
    std::vector<std::string> logged;
    ReversiBot bot([&](std::string_view line) { logged.emplace_back(line); });
    auto even = std::make_shared<BoardModel>();
    for (std::size_t i = 0; i < 64; ++i)
        even->boardState[i] = i < 32 ? TileDiskState::black : TileDiskState::white;
    // The keeper shares `even`, so the later change to tile 40 reaches it without building a new
    // keeper.
    RuleKeeper evenKeeper(even);
    EXPECT_EQ(bot.minimaxForOneTurn(0, evenKeeper, true), -75) << "32 to 32 is not winning";
    // One more black disc makes it 33 to 31, and that narrow lead already earns the full winning
    // score.
    even->boardState[40] = TileDiskState::black;
    EXPECT_EQ(bot.minimaxForOneTurn(0, evenKeeper, true), 5000);
    RuleKeeper empty(std::make_shared<BoardModel>());
    EXPECT_EQ(bot.minimaxForOneTurn(1, empty, false), -75);
    ASSERT_EQ(logged.size(), 3u);
    EXPECT_EQ(logged[0], "[REVERSI] Seat 0 is running out of moves in minimax");
    EXPECT_EQ(logged[1], "[REVERSI] Seat 0 is winning in minimax");
}

TEST(ReversiBot, NoMoveMeansNoChoice) {
    // Without discs nothing can be captured, so no tile is possible.
    RuleKeeper empty(std::make_shared<BoardModel>());
    EXPECT_EQ(ReversiBot().chooseMove(empty, 0, {5, false, true}), std::nullopt);
}

} // namespace
} // namespace reversi
