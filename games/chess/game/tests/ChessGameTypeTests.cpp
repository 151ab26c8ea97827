/*
 * Checks the fixed answers the chess game type gives without a running match, and that the
 * creation data it makes is accepted by the game itself.
 */
#include "games/chess/game/ChessGameType.hpp"

#include "platform/contract/tests/GameTypeAnswers.hpp"

#include <gtest/gtest.h>

namespace chess {
namespace {

TEST(ChessGameType, AnswersTheContractsStaticQuestions) {
    platform::testing::expectTheSharedStaticAnswers<Chess>(platform::SessionType::chess, "Chess", 2);
    EXPECT_EQ(Chess::metaData().persistedDataKey, "ChessPersistedData");
    EXPECT_EQ(Chess::metaData().playerSlotCountRange, (platform::ClosedRange{2, 2}));
    EXPECT_EQ(Chess::defaultConfiguration().cosmeticID, 3);
    // A restart gets a match id of its own instead of sharing one with a new game.
    const auto a = Chess::newGameCreationData({}), b = Chess::restartCreationData({});
    EXPECT_NE(a.matchId, b.matchId);
    // An empty optional means the data was not refused.
    EXPECT_FALSE(ChessGame::refusalOfCreationData(a).has_value());
    EXPECT_FALSE(ChessGame::refusalOfCreationData(b).has_value());
}

} // namespace
} // namespace chess
