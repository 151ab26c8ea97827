#include "games/hearts/game/HeartsGameType.hpp"

#include "platform/contract/tests/GameTypeAnswers.hpp"

#include <gtest/gtest.h>

namespace hearts {
namespace {

TEST(HeartsGameType, AnswersTheContractsStaticQuestions) {
    platform::testing::expectTheSharedStaticAnswers<Hearts>(platform::SessionType::hearts, "Hearts", 4);
    const auto a = Hearts::newGameCreationData({}), b = Hearts::newGameCreationData({});
    EXPECT_TRUE(std::holds_alternative<HeartsCreateSessionMessageData::newGame>(a.value));
    EXPECT_NE(a.matchID(), b.matchID());
    EXPECT_TRUE(std::holds_alternative<HeartsCreateSessionMessageData::restart>(
        Hearts::restartCreationData({}).value));
}

} // namespace
} // namespace hearts
