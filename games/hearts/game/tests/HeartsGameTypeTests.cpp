#include "games/hearts/game/HeartsGameType.hpp"

#include <gtest/gtest.h>

namespace hearts {
namespace {

TEST(HeartsGameType, answersTheContractsStaticQuestions) {
    EXPECT_EQ(Hearts::sessionType, platform::SessionType::hearts);
    EXPECT_EQ(Hearts::metaData().saveSlotGameIdentifier, "Hearts");
    EXPECT_EQ(Hearts::defaultConfiguration().numberOfPlayerSlots(), 4);
    const auto seats = platform::defaultPlayerSlots<Hearts>();
    ASSERT_EQ(seats.size(), 4u);
    EXPECT_TRUE(seats[0].isPlayer());
    for (std::size_t seat = 1; seat < 4; ++seat) {
        EXPECT_TRUE(seats[seat].isAi());
    }
    const auto a = Hearts::newGameCreationData({}), b = Hearts::newGameCreationData({});
    EXPECT_TRUE(std::holds_alternative<HeartsCreateSessionMessageData::newGame>(a.value));
    EXPECT_NE(a.matchID(), b.matchID());
    EXPECT_TRUE(std::holds_alternative<HeartsCreateSessionMessageData::restart>(Hearts::restartCreationData({}).value));
}

} // namespace
} // namespace hearts
