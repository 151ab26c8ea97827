/*
 * Checks the answers the Reversi type gives without a running match: its session type, name and
 * player count, the fresh match cases, and the seat behind each update.
 */
#include "games/reversi/game/ReversiGameType.hpp"

#include "platform/contract/tests/GameTypeAnswers.hpp"

#include <gtest/gtest.h>

namespace reversi {
namespace {

using Update = ReversiStateUpdateMessageData;

TEST(ReversiGameType, AnswersTheContractsStaticQuestions) {
    platform::testing::expectTheSharedStaticAnswers<Reversi>(platform::SessionType::reversi, "Reversi", 2);
    platform::testing::expectFreshMatchesOfTheirCases<Reversi, ReversiGameCreationData::newGame,
                                                      ReversiGameCreationData::restartGame>({});
}

TEST(ReversiGameType, EveryUpdateActsForTheSeatItNames) {
    EXPECT_EQ(Reversi::requestingSeat({Update::placeDisk{1, 19}}), 1);
    EXPECT_EQ(Reversi::requestingSeat({Update::pass{0}}), 0);
    // requestingSeat returns the seat unchanged, even 7 in a two-seat game, and leaves the range
    // check to others.
    EXPECT_EQ(Reversi::requestingSeat({Update::placeDisk{7, 19}}), 7) << "the seat table refuses it";
}

} // namespace
} // namespace reversi
