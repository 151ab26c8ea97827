#include "games/checkers/game/CheckersGameType.hpp"
#include "games/checkers/session/tests/CheckersMatchFixture.hpp"

#include "platform/contract/tests/GameTypeAnswers.hpp"

#include <gtest/gtest.h>

namespace checkers {
namespace {

TEST(CheckersGameType, AnswersTheContractsStaticQuestions) {
    platform::testing::expectTheSharedStaticAnswers<Checkers>(platform::SessionType::checkers, "Checkers", 2);
    const CheckersGameConfiguration configuration = Checkers::defaultConfiguration();
    EXPECT_EQ(configuration.theme, CheckersTheme::wood);
    EXPECT_EQ(configuration.forcedCaptures, CheckersForcedCapture::mayCaptureIfPossible);
    const auto a = Checkers::newGameCreationData(configuration),
               b = Checkers::newGameCreationData(configuration);
    EXPECT_TRUE(std::holds_alternative<CheckersCreateSessionMessageData::newGame>(a.value));
    EXPECT_NE(a.matchId(), b.matchId());
    const auto r = Checkers::restartCreationData(configuration),
               s = Checkers::restartCreationData(configuration);
    EXPECT_TRUE(std::holds_alternative<CheckersCreateSessionMessageData::restart>(r.value));
    EXPECT_NE(r.matchId(), s.matchId());
}

TEST(CheckersGameType, TheReceiverSharesTheInstancesController) {
    testing::CheckersMatchFixture f;
    f.start(Checkers::newGameCreationData(Checkers::defaultConfiguration()));
    EXPECT_EQ(Checkers::makeNetworkReceiver(f.instance)->game, f.instance->game);
}

} // namespace
} // namespace checkers
