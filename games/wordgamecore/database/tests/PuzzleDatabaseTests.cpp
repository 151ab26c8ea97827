/*
 * Tests the puzzle reader against small databases built in a temporary folder, and once against
 * the shipped file. The fixture creates empty tables before each test, addPuzzle fills them, and
 * the reader is then given the path or an opened database. Between them the tests cover how text
 * becomes letters, how language and day select a row, and which error each kind of failure gives.
 */
#include "games/wordgamecore/Letters.hpp"
#include "games/wordgamecore/database/PuzzleDatabase.hpp"

#include "host/sql/Database.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <unistd.h>

using namespace wordgamecore;

namespace {

// A small puzzle database written row by row, so that odd rows can be stored too.
struct PuzzleFile : ::testing::Test {
    host::testing::TemporaryFolder folder{"playden-puzzles"};
    std::filesystem::path file = folder / "puzzles.db";

    // Called again by tests that start over with a fresh file.
    void SetUp() override {
        // The tables are created without IF NOT EXISTS, so the old file has to go first or a
        // second call would fail on them.
        std::filesystem::remove(file);
        auto db = host::Database::open(file);
        db.execute("CREATE TABLE puzzle (id INTEGER PRIMARY KEY, language TEXT NOT NULL, must_use_letters "
                   "TEXT NOT NULL,"
                   " normal_letters TEXT NOT NULL, day_number INTEGER NOT NULL);"
                   "CREATE TABLE word (id INTEGER PRIMARY KEY, value TEXT NOT NULL);"
                   "CREATE TABLE puzzle_word (puzzle_id INTEGER NOT NULL, word_id INTEGER NOT NULL);");
    }

    // The day is the third argument here but the last column in the INSERT, so the bound values
    // are in a different order from the parameters.
    void addPuzzle(std::int64_t id, const std::string& language, std::int64_t day, const std::string& mustUse,
                   const std::string& normal, const std::vector<std::string>& words) {
        auto db = host::Database::open(file);
        db.execute("INSERT INTO puzzle (id, language, must_use_letters, normal_letters, day_number) VALUES "
                   "(?, ?, ?, ?, ?)",
                   {id, language, mustUse, normal, day});
        for (const std::string& value : words) {
            db.execute("INSERT INTO word (value) VALUES (?)", {value});
            // The new word's id is read straight after its insert; another insert in between would
            // link the puzzle to the wrong row. A repeated value gets a row of its own each time.
            db.execute("INSERT INTO puzzle_word (puzzle_id, word_id) VALUES (?, ?)",
                       {id, db.lastInsertedRowId()});
        }
    }
};

// Gives a plain vector, so that the comparisons check the order of the letters as well as which
// ones are there.
template <Letter L> std::vector<L> lettersOf(const OrderedSet<L>& set) {
    return set.elements();
}

} // namespace

TEST_F(PuzzleFile, ReadsLettersInTextOrderSkippingWhatIsNoLetter) {
    using E = EnglishLetter;
    // In "abca" the second a is dropped as a duplicate. In "aB1c" the capital and the digit are
    // skipped, which leaves a and c, even though both are also must-use letters. Among the words
    // the two "plane" rows become one, "café" loses the é that English lacks, and "123" becomes
    // the empty word.
    addPuzzle(1, "en", 0, "abca", "aB1c", {"plane", "plane", "caf\u00e9", "123"});
    // Empty letter columns and no words are a valid puzzle, read as empty sets.
    addPuzzle(2, "en", 1, "", "", {});
    const auto puzzle = PuzzleDatabase::loadPuzzle<E>(0, file);
    EXPECT_EQ(puzzle.language, "en");
    EXPECT_EQ(lettersOf(puzzle.mustUseLetters), (std::vector<E>{E::a, E::b, E::c}));
    EXPECT_EQ(lettersOf(puzzle.normalLetters), (std::vector<E>{E::a, E::c}));
    EXPECT_EQ(puzzle.scoringWords,
              (std::set<Word<E>>{Word<E>::fromText("plane"), Word<E>::fromText("caf"), Word<E>{}}));
    const auto empty = PuzzleDatabase::loadPuzzle<E>(1, file);
    EXPECT_TRUE(empty.mustUseLetters.empty());
    EXPECT_TRUE(empty.normalLetters.empty());
    EXPECT_TRUE(empty.scoringWords.empty());
}

// Day 0 is stored for German and for Swedish, so the day alone does not pick a row. No row has the
// code "en", so the English load at the end throws.
TEST_F(PuzzleFile, SelectsByLanguageCode) {
    // The must-use letter is written as a followed by a combining diaeresis, two code points that
    // have to be read as the single letter ä.
    addPuzzle(1, "de", 0, "a\u0308", "xyz", {"h\u00e4user"});
    addPuzzle(2, "sv", 0, "\u00e5", "abc", {"\u00e5ska"});
    addPuzzle(3, "sv", 1, "b", "abc", {});
    EXPECT_EQ(PuzzleDatabase::puzzleCount(LetterLanguage::swedish, file), 2);
    EXPECT_EQ(PuzzleDatabase::puzzleCount(LetterLanguage::german, file), 1);
    EXPECT_EQ(PuzzleDatabase::puzzleCount(LetterLanguage::italian, file), 0);
    EXPECT_EQ(lettersOf(PuzzleDatabase::loadPuzzle<GermanLetter>(0, file).mustUseLetters),
              (std::vector<GermanLetter>{GermanLetter::aDiaeresis}));
    EXPECT_EQ(PuzzleDatabase::loadPuzzle<SwedishLetter>(0, file).language, "sv");
    // In English the composed ä is no letter and is skipped.
    EXPECT_THROW(PuzzleDatabase::loadPuzzle<EnglishLetter>(0, file), PuzzleDatabaseError);
}

TEST_F(PuzzleFile, MissingThingsAreClearErrors) {
    addPuzzle(1, "en", 0, "a", "b", {});
    try {
        // The language exists but has day 0 alone, so the failure comes from the day number.
        PuzzleDatabase::loadPuzzle<EnglishLetter>(5, file);
        // FAIL() records the failure and returns from the test, so a call that does not throw
        // cannot pass unnoticed.
        FAIL();
    } catch (const PuzzleDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Could not find puzzle");
    }
    try {
        // The name in the message is fixed, so it reads the same although another path was asked
        // for.
        PuzzleDatabase::puzzleCount(LetterLanguage::english, file.string() + ".missing");
        FAIL();
    } catch (const PuzzleDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Could not find word_game_data.db");
    }
}

TEST_F(PuzzleFile, ADamagedDatabaseIsAPuzzleDatabaseError) {
    const struct {
        const char* name;
        const char* damage;
    } cases[] = {
        {"no word table", "DROP TABLE puzzle_word; DROP TABLE word"},
        {"a blob where letters belong",
         "INSERT INTO puzzle (id, language, must_use_letters, normal_letters, day_number) VALUES (1, 'en', "
         "x'00ff', 'b', 0)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts each case with a fresh file, as the damage done by the one before would otherwise
        // remain.
        SetUp();
        addPuzzle(2, "en", 0, "a", "b", {"ab"});
        host::Database::open(file).execute(c.damage);
        // The intact puzzle has the same language and day as the damaged row. It is removed so
        // that the query can find nothing but the damaged one.
        if (std::string(c.name) == "a blob where letters belong")
            host::Database::open(file).execute("DELETE FROM puzzle WHERE id = 2");
        EXPECT_THROW(PuzzleDatabase::loadPuzzle<EnglishLetter>(0, file), PuzzleDatabaseError);
    }
}

TEST_F(PuzzleFile, OneOpenedDatabaseServesEveryRead) {
    addPuzzle(1, "en", 0, "a", "bc", {"cab"});
    addPuzzle(2, "de", 0, "d", "ef", {});
    addPuzzle(3, "de", 1, "g", "hi", {});
    const auto database = PuzzleDatabase::open(file);
    EXPECT_EQ(PuzzleDatabase::puzzleCount(LetterLanguage::german, *database), 2);
    EXPECT_EQ(PuzzleDatabase::loadPuzzle<GermanLetter>(1, *database).language, "de");
    EXPECT_EQ(PuzzleDatabase::loadStoredPuzzle(LetterLanguage::english, 0, *database).words,
              (std::vector<std::string>{"cab"}));
    // A failed read leaves the database open for the next one.
    EXPECT_THROW(PuzzleDatabase::loadPuzzle<EnglishLetter>(7, *database), PuzzleDatabaseError);
    // Also shows that the count is per language: the two German rows are not in it.
    EXPECT_EQ(PuzzleDatabase::puzzleCount(LetterLanguage::english, *database), 1);
}

TEST_F(PuzzleFile, AFileThatIsNoDatabaseIsRefusedWhenOpened) {
    std::filesystem::remove(file);
    {
        // The inner block closes the stream, which writes the bytes out before the file is opened
        // as a database.
        std::ofstream bytes(file, std::ios::binary);
        // The file exists, so the check for a regular file passes and the refusal has to come from
        // opening it. That is why the message differs from the one for a missing file.
        bytes << std::string(4096, 'x');
    }
    try {
        PuzzleDatabase::open(file);
        FAIL();
    } catch (const PuzzleDatabaseError& e) {
        EXPECT_STREQ(e.what(), "Unable to open database word_game_data.db");
    }
}

// Uses no fixture: the calls without a path read the database from the resource bundle, so this
// test needs that bundle in place.
TEST(ShippedPuzzleDatabase, HasAYearOfPuzzlesInEveryLanguage) {
    for (LetterLanguage language : allLetterLanguages)
        EXPECT_GE(PuzzleDatabase::puzzleCount(language), 366) << languageCode(language);
    const auto puzzle = PuzzleDatabase::loadPuzzle<ItalianLetter>(0);
    EXPECT_EQ(puzzle.language, "it");
    // These sizes are taken after reading, so a repeated character or one that is no Italian
    // letter would make them smaller and fail the test.
    EXPECT_EQ(puzzle.mustUseLetters.size(), 1u);
    EXPECT_EQ(puzzle.normalLetters.size(), 6u);
    EXPECT_GE(puzzle.scoringWords.size(), 15u);
}
