/*
 * Runs the shared contract checks against the Hearts type: its static answers first, then fresh
 * matches made through the newGame and restart cases of its creation data.
 */
#include "games/hearts/game/HeartsGameType.hpp"

#include "platform/contract/tests/GameTypeAnswers.hpp"

#include <gtest/gtest.h>

namespace hearts {
namespace {

TEST(HeartsGameType, AnswersTheContractsStaticQuestions) {
    platform::testing::expectTheSharedStaticAnswers<Hearts>(platform::SessionType::hearts, "Hearts", 4);
    platform::testing::expectFreshMatchesOfTheirCases<Hearts, HeartsCreateSessionMessageData::newGame,
                                                      HeartsCreateSessionMessageData::restart>({});
}

} // namespace
} // namespace hearts
