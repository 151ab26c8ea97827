/*
 * Checks the fixed answers `Checkers` gives as a game type, its default configuration included,
 * and that a network receiver made for a started match works on that match's own controller.
 */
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
    platform::testing::expectFreshMatchesOfTheirCases<Checkers, CheckersCreateSessionMessageData::newGame,
                                                      CheckersCreateSessionMessageData::restart>(
        configuration);
}

TEST(CheckersGameType, TheReceiverSharesTheInstancesController) {
    testing::CheckersMatchFixture f;
    f.start(Checkers::newGameCreationData(Checkers::defaultConfiguration()));
    // A receiver with a controller of its own would apply incoming messages to a match that the
    // instance never sees, so both must hold the same one.
    EXPECT_EQ(Checkers::makeNetworkReceiver(f.instance)->game, f.instance->game);
}

} // namespace
} // namespace checkers
