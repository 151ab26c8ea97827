#include "games/wordgame/rules/WordGameStartStates.hpp"

#include "games/wordgamecore/StartStates.hpp"

#include "host/sql/Database.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

using namespace wordgame;

TEST(WordGameStartStates, PuzzleIndexCountsFromTheOriginDayAndWraps) {
    EXPECT_EQ(WordGameStartStates::puzzleIndex(20073, 366), 0);
    EXPECT_EQ(WordGameStartStates::puzzleIndex(20073 + 366, 366), 0);
    EXPECT_EQ(WordGameStartStates::puzzleIndex(20073 + 367, 366), 1);
    // Days before the origin day still have a puzzle: the list runs backwards from its end.
    EXPECT_EQ(WordGameStartStates::puzzleIndex(20072, 366), 365);
    EXPECT_EQ(WordGameStartStates::puzzleIndex(0, 366), (0 - 20073 % 366 + 366) % 366);
    EXPECT_EQ(WordGameStartStates::puzzleIndex(INT64_MIN, 366) >= 0, true);
    EXPECT_THROW(WordGameStartStates::puzzleIndex(20073, 0), wordgamecore::PuzzleDatabaseError);
}

TEST(WordGameStartStates, HintsUnlockFiveElevenAndEighteenHoursIntoTheDay) {
    const auto reveals = WordGameStartStates::hintRevealTimes(20073);
    // 2024-12-16T13:00Z, 19:00Z and 2024-12-17T02:00Z.
    EXPECT_EQ(reveals[0], host::Date::fromUnixSeconds(1734354000));
    EXPECT_EQ(reveals[1], host::Date::fromUnixSeconds(1734375600));
    EXPECT_EQ(reveals[2], host::Date::fromUnixSeconds(1734400800));
}

TEST(WordGameStartStates, StartStateOfTheShippedPuzzles) {
    const auto french = WordGameStartStates::startState(Language::french, 20073);
    ASSERT_EQ(french.language(), Language::french);
    const auto& state = std::get<CreateMessage::french>(french.value)._0;
    const auto puzzle = wordgamecore::StartStates::loadPuzzle<wordgamecore::FrenchLetter>(0);
    EXPECT_EQ(state.scoringWords, puzzle.scoringWords);
    EXPECT_EQ(state.mustUseLetters, puzzle.mustUseLetters);
    EXPECT_EQ(state.points, 0);
    EXPECT_TRUE(state.foundWords.empty());
    EXPECT_TRUE(state.pendingWord.empty());
    EXPECT_EQ(state.usedHints, 0);
    EXPECT_FALSE(state.showingPanel);
    EXPECT_FALSE(state.endingReason);
    EXPECT_EQ(state.highestLevel, state.levels.front());
    EXPECT_EQ(state.hintRevealTimes.size(), 3u);
    // Same day, same start state; another language has the same reveal times.
    EXPECT_EQ(WordGameStartStates::startState(Language::french, 20073), french);
    const auto english = WordGameStartStates::startState(Language::americanEnglish, 20073);
    EXPECT_EQ(english.allLanguageState().hintRevealTimes, french.allLanguageState().hintRevealTimes);
    // A day long before the origin gets a puzzle too.
    EXPECT_EQ(WordGameStartStates::startState(Language::swedish, 100).language(), Language::swedish);
}

TEST(WordGameStartStates, ALanguageWithoutPuzzlesIsAClearError) {
    const auto file =
        std::filesystem::temp_directory_path() / ("wordgame-empty-" + std::to_string(::getpid()) + ".db");
    std::filesystem::remove(file);
    {
        auto db = host::Database::open(file);
        db.execute("CREATE TABLE puzzle (id INTEGER PRIMARY KEY, language TEXT, must_use_letters TEXT,"
                   " normal_letters TEXT, day_number INTEGER);"
                   "CREATE TABLE word (id INTEGER PRIMARY KEY, value TEXT);"
                   "CREATE TABLE puzzle_word (puzzle_id INTEGER, word_id INTEGER);");
    }
    EXPECT_THROW(WordGameStartStates::startState(Language::german, 20073, file),
                 wordgamecore::PuzzleDatabaseError);
    std::filesystem::remove(file);
}
