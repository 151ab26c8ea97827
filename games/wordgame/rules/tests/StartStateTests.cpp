/*
 * Checks the choice of the day's puzzle, the times its hints open and the state built from a
 * stored row. The index tests cover the origin day, both directions around it, the extreme day
 * number and an empty list.
 */
#include "games/wordgame/rules/WordGameStartStates.hpp"

#include "games/wordgamecore/Letters.hpp"
#include "games/wordgamecore/StartStates.hpp"

#include <gtest/gtest.h>

using namespace wordgame;

TEST(WordGameStartStates, PuzzleIndexCountsFromTheOriginDayAndWraps) {
    EXPECT_EQ(WordGameStartStates::puzzleIndex(20073, 366), 0);
    EXPECT_EQ(WordGameStartStates::puzzleIndex(20073 + 366, 366), 0);
    EXPECT_EQ(WordGameStartStates::puzzleIndex(20073 + 367, 366), 1);
    // Days before the origin day still have a puzzle: the list runs backwards from its end.
    EXPECT_EQ(WordGameStartStates::puzzleIndex(20072, 366), 365);
    // 20073 % 366 is 309, so day 0 lands on puzzle 366 - 309 = 57.
    EXPECT_EQ(WordGameStartStates::puzzleIndex(0, 366), (0 - 20073 % 366 + 366) % 366);
    // Subtracting the origin day from this value would overflow, so it goes through the other way
    // of computing the offset.
    EXPECT_EQ(WordGameStartStates::puzzleIndex(INT64_MIN, 366) >= 0, true);
    EXPECT_THROW(WordGameStartStates::puzzleIndex(20073, 0), wordgamecore::PuzzleDatabaseError);
}

TEST(WordGameStartStates, HintsUnlockFiveElevenAndEighteenHoursIntoTheDay) {
    // The day starts at 1734336000; adding 18000, 39600 and 64800 seconds gives the three times
    // below.
    const auto reveals = WordGameStartStates::hintRevealTimes(20073);
    // 2024-12-16T13:00Z, 19:00Z and 2024-12-17T02:00Z.
    EXPECT_EQ(reveals[0], host::Date::fromUnixSeconds(1734354000));
    EXPECT_EQ(reveals[1], host::Date::fromUnixSeconds(1734375600));
    EXPECT_EQ(reveals[2], host::Date::fromUnixSeconds(1734400800));
}

TEST(WordGameStartStates, StartStateOfAStoredRow) {
    const wordgamecore::StoredPuzzle row{7, "fr", "e", "abcdf", {"abbe", "bebe"}};
    const auto french = WordGameStartStates::startState(Language::french, 20073, row);
    ASSERT_EQ(french.language(), Language::french);
    const auto& state = std::get<CreateMessage::french>(french.value)._0;
    EXPECT_EQ(state.scoringWords,
              wordgamecore::StartStates::readPuzzle<wordgamecore::FrenchLetter>(row).scoringWords);
    EXPECT_EQ(state.points, 0);
    EXPECT_TRUE(state.foundWords.empty());
    EXPECT_EQ(state.hintRevealTimes.size(), 3u);
    // The reveal times come from the day number, not the current time, so a second call gives an
    // equal message.
    EXPECT_EQ(WordGameStartStates::startState(Language::french, 20073, row), french);
}
