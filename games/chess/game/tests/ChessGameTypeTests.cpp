#include "games/chess/game/ChessGameType.hpp"

#include <gtest/gtest.h>

namespace chess {
namespace {

TEST(ChessGameType, answersTheContractsStaticQuestions) {
    EXPECT_EQ(Chess::sessionType, platform::SessionType::chess);
    EXPECT_EQ(Chess::metaData().saveSlotGameIdentifier, "Chess");
    EXPECT_EQ(Chess::metaData().persistedDataKey, "ChessPersistedData");
    EXPECT_EQ(Chess::metaData().playerSlotCountRange, (platform::ClosedRange{2, 2}));
    EXPECT_EQ(Chess::defaultConfiguration().cosmeticID, 3);
    const auto seats = platform::defaultPlayerSlots<Chess>();
    ASSERT_EQ(seats.size(), 2u);
    EXPECT_TRUE(seats[0].isPlayer());
    EXPECT_TRUE(seats[1].isAi());
    const auto a = Chess::newGameCreationData({}), b = Chess::restartCreationData({});
    EXPECT_NE(a.matchId, b.matchId);
    EXPECT_FALSE(ChessGame::refusalOfCreationData(a).has_value());
    EXPECT_FALSE(ChessGame::refusalOfCreationData(b).has_value());
}

} // namespace
} // namespace chess
