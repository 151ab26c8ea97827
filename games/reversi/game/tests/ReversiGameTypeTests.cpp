#include "games/reversi/game/ReversiGameType.hpp"

#include <gtest/gtest.h>

namespace reversi {
namespace {

using Update = ReversiStateUpdateMessageData;

TEST(ReversiGameType, answersTheContractsStaticQuestions) {
    EXPECT_EQ(Reversi::sessionType, platform::SessionType::reversi);
    EXPECT_EQ(Reversi::metaData().saveSlotGameIdentifier, "Reversi");
    EXPECT_EQ(Reversi::defaultConfiguration().numberOfPlayerSlots(), 2);
    const auto seats = platform::defaultPlayerSlots<Reversi>();
    ASSERT_EQ(seats.size(), 2u);
    EXPECT_TRUE(seats[0].isPlayer());
    EXPECT_TRUE(seats[1].isAi());
    const auto a = Reversi::newGameCreationData({}), b = Reversi::newGameCreationData({});
    EXPECT_TRUE(std::holds_alternative<ReversiGameCreationData::newGame>(a.value));
    EXPECT_NE(a.matchId(), b.matchId());
    const auto r = Reversi::restartCreationData({}), s = Reversi::restartCreationData({});
    EXPECT_TRUE(std::holds_alternative<ReversiGameCreationData::restartGame>(r.value));
    EXPECT_NE(r.matchId(), s.matchId());
}

TEST(ReversiGameType, everyUpdateActsForTheSeatItNames) {
    EXPECT_EQ(Reversi::requestingSeat({Update::placeDisk{1, 19}}), 1);
    EXPECT_EQ(Reversi::requestingSeat({Update::pass{0}}), 0);
    EXPECT_EQ(Reversi::requestingSeat({Update::placeDisk{7, 19}}), 7) << "the seat table refuses it";
}

} // namespace
} // namespace reversi
