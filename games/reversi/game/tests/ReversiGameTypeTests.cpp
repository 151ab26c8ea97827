#include "games/reversi/game/ReversiGameType.hpp"

#include "platform/contract/tests/GameTypeAnswers.hpp"

#include <gtest/gtest.h>

namespace reversi {
namespace {

using Update = ReversiStateUpdateMessageData;

TEST(ReversiGameType, AnswersTheContractsStaticQuestions) {
    platform::testing::expectTheSharedStaticAnswers<Reversi>(platform::SessionType::reversi, "Reversi", 2);
    const auto a = Reversi::newGameCreationData({}), b = Reversi::newGameCreationData({});
    EXPECT_TRUE(std::holds_alternative<ReversiGameCreationData::newGame>(a.value));
    EXPECT_NE(a.matchId(), b.matchId());
    const auto r = Reversi::restartCreationData({}), s = Reversi::restartCreationData({});
    EXPECT_TRUE(std::holds_alternative<ReversiGameCreationData::restartGame>(r.value));
    EXPECT_NE(r.matchId(), s.matchId());
}

TEST(ReversiGameType, EveryUpdateActsForTheSeatItNames) {
    EXPECT_EQ(Reversi::requestingSeat({Update::placeDisk{1, 19}}), 1);
    EXPECT_EQ(Reversi::requestingSeat({Update::pass{0}}), 0);
    EXPECT_EQ(Reversi::requestingSeat({Update::placeDisk{7, 19}}), 7) << "the seat table refuses it";
}

} // namespace
} // namespace reversi
