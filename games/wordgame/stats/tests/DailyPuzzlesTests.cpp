/*
 * Checks how a language and a day lead to a start state: which puzzle it holds, that its progress
 * is untouched, that asking twice gives the same state, and that a puzzle database without rows
 * ends in an error.
 */
#include "games/wordgame/stats/WordGameDailyPuzzles.hpp"

#include "games/wordgamecore/database/PuzzleDatabase.hpp"

#include "host/sql/Database.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace wordgame;

TEST(WordGameDailyPuzzles, StartStateOfTheShippedPuzzles) {
    const auto french = WordGameDailyPuzzles::startState(Language::french, 20073);
    ASSERT_EQ(french.language(), Language::french);
    const auto& state = std::get<CreateMessage::french>(french.value)._0;
    // Ties day 20073 to what `loadPuzzle` gives for 0, so a change in how days map to puzzles
    // shows up here.
    const auto puzzle = wordgamecore::PuzzleDatabase::loadPuzzle<wordgamecore::FrenchLetter>(0);
    EXPECT_EQ(state.scoringWords, puzzle.scoringWords);
    EXPECT_EQ(state.mustUseLetters, puzzle.mustUseLetters);
    EXPECT_EQ(state.points, 0);
    EXPECT_TRUE(state.foundWords.empty());
    EXPECT_TRUE(state.pendingWord.empty());
    EXPECT_EQ(state.usedHints, 0);
    EXPECT_FALSE(state.showingPanel);
    EXPECT_FALSE(state.endingReason);
    // Even with 0 points a level is reached: the first of the list.
    EXPECT_EQ(state.highestLevel, state.levels.front());
    EXPECT_EQ(state.hintRevealTimes.size(), 3u);
    // Same day, same start state; another language has the same reveal times.
    EXPECT_EQ(WordGameDailyPuzzles::startState(Language::french, 20073), french);
    // The two languages hold states of different letter types, so the reveal times are compared
    // through the common `allLanguageState` form.
    const auto english = WordGameDailyPuzzles::startState(Language::americanEnglish, 20073);
    EXPECT_EQ(english.allLanguageState().hintRevealTimes, french.allLanguageState().hintRevealTimes);
    // A day long before the origin gets a puzzle too.
    EXPECT_EQ(WordGameDailyPuzzles::startState(Language::swedish, 100).language(), Language::swedish);
}

TEST(WordGameDailyPuzzles, ALanguageWithoutPuzzlesIsAClearError) {
    const host::testing::TemporaryFolder folder{"playden-wordgame"};
    const auto file = folder / "empty.db";
    {
        // The inner block ends the life of this connection before `startState` is given the same
        // file.
        auto db = host::Database::open(file);
        // The tables exist but stay empty, so it is the missing puzzle that is put to the test and
        // not a missing table.
        db.execute("CREATE TABLE puzzle (id INTEGER PRIMARY KEY, language TEXT, must_use_letters TEXT,"
                   " normal_letters TEXT, day_number INTEGER);"
                   "CREATE TABLE word (id INTEGER PRIMARY KEY, value TEXT);"
                   "CREATE TABLE puzzle_word (puzzle_id INTEGER, word_id INTEGER);");
    }
    EXPECT_THROW(WordGameDailyPuzzles::startState(Language::german, 20073, file),
                 wordgamecore::PuzzleDatabaseError);
}
