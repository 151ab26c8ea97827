/*
 * Tests the path from word list to checked database, stage by stage. Small hand-made lists
 * exercise reading and generating, and a temporary database with one deliberately bad puzzle
 * exercises the writer and the checker together. A further test runs the checker on the game's own
 * database, so a faulty data file fails the test run as well.
 */
#include "tools/puzzlebuilder/PuzzleChecker.hpp"
#include "tools/puzzlebuilder/PuzzleDatabaseWriter.hpp"
#include "tools/puzzlebuilder/PuzzleGenerator.hpp"
#include "tools/puzzlebuilder/WordList.hpp"

#include "games/wordgamecore/Letters.hpp"
#include "games/wordgamecore/database/PuzzleDatabase.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <unistd.h>

using namespace wordgamecore;
using namespace puzzlebuilder;

namespace {

// Reduces the result to its texts, so expectations can be written as plain string lists.
template <Letter L> std::vector<std::string> playable(const std::string& list) {
    std::istringstream lines(list);
    std::vector<std::string> texts;
    for (const auto& word : readPlayableWords<L>(lines))
        texts.push_back(word.text);
    return texts;
}

// A database file in a folder removed when the test program ends.
std::filesystem::path tempFile(const std::string& name) {
    static const host::testing::TemporaryFolder folder{"playden-puzzlebuilder"};
    return folder / (name + ".db");
}

} // namespace

// The database the game ships with: every puzzle of every language follows the rules.
TEST(CommittedPuzzleDatabase, EveryPuzzlePassesTheRules) {
    const auto reports = checkPuzzleDatabase(PuzzleDatabase::databaseFile(), {}, 366);
    // An assertion rather than an expectation: with languages missing, the loop below would pass
    // without looking at them.
    ASSERT_EQ(reports.size(), 6u);
    for (const auto& report : reports) {
        EXPECT_GE(report.puzzleCount, 366) << languageCode(report.language);
        EXPECT_GE(report.fewestWords, 15u) << languageCode(report.language);
        EXPECT_LE(report.mostWords, 60u) << languageCode(report.language);
        // Each problem becomes its own failure, so one run shows all that were reported.
        for (const auto& problem : report.problems)
            ADD_FAILURE() << languageCode(report.language) << ": " << problem;
    }
}

// The list mixes reasons for dropping a word: capitals, apostrophes, digits, a hyphen, a repeat,
// and length. "yes" has 3 letters, under the minimum of 4, and the last entry has 28, over the
// maximum of 22.
TEST(WordList, KeepsOnlyPlainLowerCaseWordsOfTheLanguage) {
    const std::string list =
        "Paris\nit's\nABCs\ndon't\ncafé\nnaïve\nhello\nhello\nab12\nwell-known\nttys\nrhythm\n"
        "word\nyes\nstraße\nniño\ncanción\nextraordinarilyextralongword\n";
    // "ttys" and "rhythm" drop out here because y does not count as a vowel in English.
    EXPECT_EQ(playable<EnglishLetter>(list), (std::vector<std::string>{"hello", "word"}));
    // Outside English y is a vowel; Spanish has no w.
    EXPECT_EQ(playable<FrenchLetter>(list),
              (std::vector<std::string>{"caf\u00e9", "hello", "na\u00efve", "rhythm", "ttys", "word"}));
    // The ñ is a letter of its own here but ó is not accepted, so "niño" stays and "canción" goes.
    EXPECT_EQ(playable<SpanishLetter>(list),
              (std::vector<std::string>{"hello", "ni\u00f1o", "rhythm", "ttys"}));
    // "straße" is missing because ß is not among the accepted letters.
    EXPECT_EQ(playable<GermanLetter>(list), (std::vector<std::string>{"hello", "rhythm", "ttys", "word"}));
    // Combining accents are composed first.
    EXPECT_EQ(playable<FrenchLetter>("cafe\u0301\n"), (std::vector<std::string>{"caf\u00e9"}));
}

TEST(PuzzleGenerator, IsReproducibleAndFollowsTheRules) {
    std::istringstream lines(
        "planets\nplane\nplanet\nplant\nslant\nleapt\nlapse\npastel\npetals\nplates\nstaple\n"
        "panel\nsnap\npane\npens\nnest\nlest\nstep\npest\nsent\ntens\nslept\nspent\n");
    const auto words = readPlayableWords<EnglishLetter>(lines);
    // The limits are 3 to 40 words instead of the default 15 to 60, so this list of 23 words can
    // fill a puzzle whichever letter becomes the must-use one.
    const PuzzleRules rules{7, 3, 40};
    const auto first = generatePuzzles<EnglishLetter>(words, 1, 42, rules);
    const auto second = generatePuzzles<EnglishLetter>(words, 1, 42, rules);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].mustUseLetters, second[0].mustUseLetters);
    EXPECT_EQ(first[0].normalLetters, second[0].normalLetters);
    EXPECT_EQ(first[0].words, second[0].words);
    // Counting bytes works because plain English letters take one byte each in UTF-8.
    EXPECT_EQ(first[0].mustUseLetters.size() + first[0].normalLetters.size(), 7u);
    for (const std::string& word : first[0].words)
        EXPECT_NE(word.find_first_of(first[0].mustUseLetters), std::string::npos) << word;
    // "planets" is the one word with seven different letters, so there is a single candidate set
    // and a second puzzle cannot be made.
    EXPECT_THROW(generatePuzzles<EnglishLetter>(words, 2, 42, rules), std::runtime_error);
}

TEST(PuzzleChecker, ReportsPuzzlesThatBreakTheRules) {
    const auto file = tempFile("wordgame-checker");
    GeneratedPuzzle good{"p", "lanets", {"planets", "plane", "plant"}};
    GeneratedPuzzle bad{"p", "lanets", {"planets", "slant", "pla"}}; // no must-use letter; too short
    std::map<LetterLanguage, std::vector<GeneratedPuzzle>> puzzles;
    // The checker visits every language and is asked for at least one puzzle in each, so all of
    // them need an entry.
    for (LetterLanguage language : allLetterLanguages)
        puzzles[language] = {good};
    // The bad puzzle comes second and is therefore day 1. Its "planets" uses all seven letters and
    // its three words meet the minimum, which leaves just the two intended problems.
    puzzles[LetterLanguage::english] = {good, bad};
    writePuzzleDatabase(file, puzzles);
    const auto reports = checkPuzzleDatabase(file, PuzzleRules{7, 3, 40}, 1);
    EXPECT_TRUE(reports[1].problems.empty());
    ASSERT_EQ(reports[0].problems.size(), 2u);
    EXPECT_EQ(reports[0].problems[0], "day 1: word slant has no must-use letter");
    EXPECT_EQ(reports[0].problems[1], "day 1: word pla has an unplayable length");
}
