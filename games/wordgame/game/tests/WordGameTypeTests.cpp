/*
 * Checks that the game type offers one seat and no AI players, and that a day's configuration
 * yields a playable puzzle.
 */
#include "games/wordgame/game/WordGameSessionFactory.hpp"

#include "games/wordgame/visuals/WordGameTypewriter.hpp"

#include "platform/foundation/DailyPeriods.hpp"

#include <gtest/gtest.h>

namespace wordgame {
namespace {

TEST(WordGameType, OneSeatForThePlayerAndTheDaysPuzzleEitherWay) {
    const auto slots = platform::defaultPlayerSlots<WordGame>();
    ASSERT_EQ(slots.size(), 1u);
    EXPECT_EQ(WordGame::metaData().maxNumberOfAis, 0);
    EXPECT_EQ(WordGame::metaData().saveSlotGameIdentifier, "WordGame");

    const Configuration german =
        dailyConfiguration(Language::german, platform::DailyPeriods::dayStart(20250));
    // Starting and restarting must give equal messages for one configuration, so the puzzle may
    // depend on nothing that differs between the two calls.
    const CreateMessage created = WordGame::newGameCreationData(german);
    EXPECT_EQ(created, WordGame::restartCreationData(german));
    EXPECT_EQ(created.language(), Language::german);
    EXPECT_GT(created.totalWordCount(), 0);
}

} // namespace
} // namespace wordgame
