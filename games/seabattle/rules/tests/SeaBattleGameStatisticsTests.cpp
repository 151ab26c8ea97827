/*
 * Checks the figures computed from the boards of a match. Shots are stored on the board they were
 * fired at, so the numbers of one seat come from the other seat's board: White is seat 0 and is
 * read from board 1.
 */
#include "games/seabattle/rules/SeaBattleGameStatistics.hpp"

#include "games/seabattle/rules/tests/SeaBattleTestBoards.hpp"

#include <gtest/gtest.h>

namespace seabattle {
namespace {

using Type = SeaBattleShipType;

TEST(SeaBattleGameStatistics, EachBoardCountsTheMissilesOfTheSeatFiringAtIt) {
    auto match = testing::fightingMatch();
    auto& seat1 = match.gameDataNetworked.board(1);
    // The repeated point counts as two hits and the point off the board as a miss, giving 3 fired,
    // 2 hit and 1 missed.
    seat1.attackPoints = {{0, 0}, {12, 0}, {0, 0}};
    const SeaBattleGameStatistics stats(match.gameDataNetworked.boards, 2);
    EXPECT_EQ(stats.missilesFiredWhite, 3);
    EXPECT_EQ(stats.missilesHitWhite, 2);
    EXPECT_EQ(stats.missilesMissedWhite, 1);
    EXPECT_EQ(stats.missilesFiredBlack, 0);
    EXPECT_EQ(stats.winnerIndex, -1);
    EXPECT_EQ(stats.winner, std::nullopt);
}

TEST(SeaBattleGameStatistics, TheSeatThatDestroysAFleetWins) {
    for (const std::int64_t loser : {0, 1}) {
        auto match = testing::fightingMatch();
        auto& board = match.gameDataNetworked.board(loser);
        for (const Type type : allShipTypes)
            testing::sinkShip(board, type);
        const SeaBattleGameStatistics stats(match.gameDataNetworked.boards, 2);
        // With two seats the winner is the other one: a loser of 0 gives 1, which is Black.
        EXPECT_EQ(stats.winnerIndex, 1 - loser);
        EXPECT_EQ(stats.winner, loser == 0 ? "Black" : "White");
        EXPECT_EQ(loser == 0 ? stats.shipsSunkBlack : stats.shipsSunkWhite, 5);
    }
}

TEST(SeaBattleGameStatistics, ABoardWithoutShipsNeverDecidesAndOddInputGivesFigures) {
    auto match = testing::newMatch();
    match.gameDataNetworked.board(0).attackPoints = {{1, 1}};
    SeaBattleGameStatistics stats(match.gameDataNetworked.boards, 2);
    // Board 0 was attacked but has no ships, so it cannot count as a destroyed fleet.
    EXPECT_EQ(stats.winnerIndex, -1);
    EXPECT_EQ(stats.missilesFiredBlack, 1);
    // Zero seats or no boards give the default figures instead of a failure.
    stats = SeaBattleGameStatistics(match.gameDataNetworked.boards, 0);
    EXPECT_EQ(stats, SeaBattleGameStatistics{});
    stats = SeaBattleGameStatistics({}, 2);
    EXPECT_EQ(stats, SeaBattleGameStatistics{});
}

} // namespace
} // namespace seabattle
