/*
 * Runs the statistics migrations and checks what they leave behind: the final tables with their
 * creation texts, the rows made from games in the old key-value records, and the merging of
 * repeated words. Tests that need old records fill the fixture's `cloud` map before they call
 * `open()`, because the migrations read the records while the database is being set up. The test
 * of the last rebuild goes another way: it builds an older database by hand and runs the migrator
 * on it directly.
 */
#include "StatisticsFixture.hpp"

using namespace wordgame;
using namespace wordgame::testing;

namespace {

// The letters are the same for each game, so a test can name the stored text in advance: "abdef"
// for the normal letters. No hint count is set.
WordGamePersistedGameData game(Language language, std::int64_t day, std::int64_t points,
                               wordgamecore::LevelType level, std::vector<std::string> missing,
                               std::vector<std::string> found) {
    WordGamePersistedGameData g;
    g.points = points;
    g.highestLevel = level;
    g.missingWords = std::move(missing);
    g.foundWords = std::move(found);
    g.mustUseLetters = {"c"};
    g.normalLetters = {"a", "b", "d", "e", "f"};
    g.language = language;
    g.gameMode = GameMode::dailyOf(day);
    return g;
}

// Games are keyed by language and mode, so a second game for the same language and day would
// replace the first within one record. A test that needs such a pair has to spread it over two
// records.
host::Bytes recordOf(const std::vector<WordGamePersistedGameData>& games) {
    WordGamePersistedData record;
    for (const auto& g : games)
        record.playedGames[{g.language, g.gameMode}] = g;
    return bytesOf(host::encodeJson(record));
}

} // namespace

TEST_F(StatisticsTest, ANewDatabaseEndsWithTheFinalSchema) {
    open();
    // The last two names are earlier forms of the word table, which stay in the file under a new
    // name.
    for (const char* table : {"wordgameMatches", "wordgameWords", "wordgameWords_without_unique_word",
                              "wordgameWords_without_deterministic_word"})
        EXPECT_TRUE(database.dbQueue->read([&](host::Database& db) { return db.tableExists(table); }))
            << table;
    // `cid` is the position of a column, so the check below covers the order of the columns as
    // well as their names.
    const auto columns = rows(R"(SELECT name FROM pragma_table_info('wordgameWords') ORDER BY cid)");
    std::vector<std::string> names;
    for (const auto& c : columns)
        names.push_back(c.get<std::string>("name"));
    EXPECT_EQ(names, (std::vector<std::string>{"matchId", "word", "createdAt", "updatedAt", "found"}));
    // SQLite keeps an index with its table when the table is renamed, so the index on the word is
    // now found under the older table's name.
    EXPECT_EQ(rows(R"(SELECT name FROM sqlite_master WHERE name = 'index_wordgameWords_on_word'
                      AND tbl_name = 'wordgameWords_without_deterministic_word')")
                  .size(),
              1u);
    const auto applied = rows("SELECT identifier FROM migration_journal");
    // One journal row per migration that ran; adding a migration raises this number.
    EXPECT_EQ(applied.size(), 5u);
}

// SQLite keeps each table's creation text in the file: a new file holds the texts every file made
// by the same migrations holds (the word tables of the first two forms renamed).
TEST_F(StatisticsTest, ANewFileHoldsTheTableTextsItAlwaysHeld) {
    open();
    // The current word table has no id column. Match and word together are its primary key, and
    // the writer's ON CONFLICT ("matchId", "word") depends on exactly that key.
    platform::expectTableTexts(
        database,
        {
            {"wordgameMatches",
             "CREATE TABLE \"wordgameMatches\" (\n    \"id\" TEXT NOT NULL PRIMARY KEY,\n    \"createdAt\" "
             "DATETIME NOT NULL,\n    \"updatedAt\" DATETIME NOT NULL,\n    \"points\" INTEGER NOT NULL,\n   "
             " \"normalLetters\" TEXT NOT NULL,\n    \"mustUseLetters\" TEXT NOT NULL,\n    \"language\" "
             "TEXT NOT NULL,\n    \"dayNumber\" INTEGER NOT NULL,\n    \"hintsUsed\" INTEGER NOT NULL,\n    "
             "\"level\" INTEGER NOT NULL)"},
            {"wordgameWords", "CREATE TABLE \"wordgameWords\" (\n    \"matchId\" TEXT NOT NULL REFERENCES "
                              "\"wordgameMatches\"(\"id\"),\n    \"word\" TEXT NOT NULL,\n    \"createdAt\" "
                              "DATETIME NOT NULL,\n    \"updatedAt\" DATETIME NOT NULL,\n    \"found\" "
                              "BOOLEAN NOT NULL,\n    PRIMARY KEY (\"matchId\", \"word\"))"},
            {"wordgameWords_without_deterministic_word",
             "CREATE TABLE \"wordgameWords_without_deterministic_word\" (\n    \"id\" BLOB NOT NULL PRIMARY "
             "KEY,\n    \"word\" TEXT NOT NULL,\n    \"createdAt\" DATETIME NOT NULL,\n    \"updatedAt\" "
             "DATETIME NOT NULL,\n    \"found\" BOOLEAN NOT NULL,\n    \"matchId\" TEXT NOT NULL REFERENCES "
             "\"wordgameMatches\"(\"id\"))"},
            {"wordgameWords_without_unique_word",
             "CREATE TABLE \"wordgameWords_without_unique_word\" (\n    \"id\" BLOB NOT NULL PRIMARY KEY,\n  "
             "  \"word\" TEXT NOT NULL UNIQUE,\n    \"createdAt\" DATETIME NOT NULL,\n    \"updatedAt\" "
             "DATETIME NOT NULL,\n    \"found\" BOOLEAN NOT NULL,\n    \"matchId\" TEXT NOT NULL REFERENCES "
             "\"wordgameMatches\"(\"id\"))"},
        });
}

// Covers both cases at once: "WordGame" has no entry in the map, and "PersonalBest_15" holds text
// that is not JSON. Neither may add a row or a line about a failed migration.
TEST_F(StatisticsTest, MissingOrUnreadableOldRecordsMigrateNothing) {
    (*cloud)["PersonalBest_15"] = bytesOf("not json");
    // Has to start before `open()`, since the migrations run and log in there.
    host::ScopedLogCapture capture;
    open();
    EXPECT_TRUE(rows("SELECT * FROM wordgameMatches").empty());
    EXPECT_FALSE(capture.contains("wordgame match: "));
    EXPECT_FALSE(capture.contains("failed to migrate"));
}

TEST_F(StatisticsTest, OldGamesBecomeRowsWithEveryWord) {
    (*cloud)["WordGame"] = recordOf(
        {game(Language::swedish, 20200, 12, wordgamecore::LevelType::good, {"abcd", "bcde"}, {"cdef"})});
    open();
    const auto match = rows("SELECT * FROM wordgameMatches");
    ASSERT_EQ(match.size(), 1u);
    // The migration builds the same form of id as the writer, so a later write for that day and
    // language meets this row instead of adding a second one.
    EXPECT_EQ(match[0].get<std::string>("id"), "20200_sv");
    EXPECT_EQ(match[0].get<std::int64_t>("points"), 12);
    // Levels are stored as numbers counted from 0: beginner 0, goodStart 1, movingUp 2, good 3.
    EXPECT_EQ(match[0].get<std::int64_t>("level"), 3);
    // The column takes no null, so a game without a hint count has to end up with 0.
    EXPECT_EQ(match[0].get<std::int64_t>("hintsUsed"), 0);
    // The letters keep the lower case of the old record, unlike those `writeMatch` stores, which
    // are uppercased.
    EXPECT_EQ(match[0].get<std::string>("normalLetters"), "abdef");
    const auto words = rows("SELECT word, found FROM wordgameWords ORDER BY word");
    ASSERT_EQ(words.size(), 3u);
    // Sorted by word, the two missing ones, "abcd" and "bcde", come before the found "cdef".
    EXPECT_FALSE(words[0].get<bool>("found"));
    EXPECT_FALSE(words[1].get<bool>("found"));
    EXPECT_TRUE(words[2].get<bool>("found"));
}

// Every old word is kept: the same word on several days, the same day in both old records and
// a word listed twice for one day all survive the rebuilds of the word table.
TEST_F(StatisticsTest, OldWordsSurviveRepeatsAcrossMatchesAndRecords) {
    (*cloud)["WordGame"] = recordOf(
        {game(Language::americanEnglish, 20100, 5, wordgamecore::LevelType::nice, {"plane"}, {"plant"}),
         game(Language::americanEnglish, 20101, 5, wordgamecore::LevelType::nice, {"plant", "plane"},
              {"plane"})});
    (*cloud)["PersonalBest_15"] = recordOf(
        {game(Language::americanEnglish, 20100, 3, wordgamecore::LevelType::good, {"plant"}, {"panel"})});
    open();
    // Three games give two matches, because day 20100 is in both records and shares the id
    // "20100_en".
    EXPECT_EQ(rows("SELECT * FROM wordgameMatches").size(), 2u);
    const auto words = rows("SELECT matchId, word, found FROM wordgameWords ORDER BY matchId, word");
    std::vector<std::string> seen;
    for (const auto& row : words)
        seen.push_back(row.get<std::string>("matchId") + ":" + row.get<std::string>("word") + ":" +
                       (row.get<bool>("found") ? "1" : "0"));
    // Found wins wherever the sources disagree. On day 20100 "plant" is found in one record and
    // missing in the other; on day 20101 "plane" is in both lists of the same game. "panel" comes
    // from the second record alone, so its words are added to the match and not dropped.
    EXPECT_EQ(seen, (std::vector<std::string>{"20100_en:panel:1", "20100_en:plane:0", "20100_en:plant:1",
                                              "20101_en:plane:1", "20101_en:plant:0"}));
    // No table of this name may be left in the file once the migrations are done.
    EXPECT_FALSE(
        database.dbQueue->read([](host::Database& db) { return db.tableExists("wordgameWords_migrated"); }));
}

TEST_F(StatisticsTest, TheLastRebuildMergesDuplicateWordRowsOfOlderFiles) {
    // A file on which the first four migrations ran and whose word table repeats a word of a match.
    database.dbQueue = host::DatabaseQueue::inMemory();
    database.dbQueue->write([](host::Database& db) {
        // This migrator is never run; it is filled to learn the names of the migrations.
        host::DatabaseMigrator all;
        WordGameDatabaseStatistics::registerMigrations(all, platform::GamePersistance::keepingNothing());
        db.execute("CREATE TABLE migration_journal (identifier TEXT NOT NULL PRIMARY KEY)");
        const auto names = all.migrations();
        // With the first four names in the journal the later run takes them as done and starts at
        // the fifth.
        for (std::size_t i = 0; i < 4; ++i)
            db.execute("INSERT INTO migration_journal (identifier) VALUES (?)", {names[i]});
        // The word table has its older form, keyed by a blob id, so nothing stops a match from
        // holding a word twice. "plane" is there first as not found and then, a day later, as
        // found; "plant" is there once as a control.
        db.execute(
            R"(CREATE TABLE "wordgameMatches" ("id" TEXT NOT NULL PRIMARY KEY, "createdAt" DATETIME NOT NULL,
            "updatedAt" DATETIME NOT NULL, "points" INTEGER NOT NULL, "normalLetters" TEXT NOT NULL,
            "mustUseLetters" TEXT NOT NULL, "language" TEXT NOT NULL, "dayNumber" INTEGER NOT NULL,
            "hintsUsed" INTEGER NOT NULL, "level" INTEGER NOT NULL);
            CREATE TABLE "wordgameWords" ("id" BLOB NOT NULL PRIMARY KEY, "word" TEXT NOT NULL,
            "createdAt" DATETIME NOT NULL, "updatedAt" DATETIME NOT NULL, "found" BOOLEAN NOT NULL,
            "matchId" TEXT NOT NULL REFERENCES "wordgameMatches"("id"));
            INSERT INTO wordgameMatches VALUES ('20100_en', 'a', 'a', 1, 'AB', 'C', 'en', 20100, 0, 1);
            INSERT INTO wordgameWords VALUES (x'01', 'plane', '2025-01-01', '2025-01-01', 0, '20100_en');
            INSERT INTO wordgameWords VALUES (x'02', 'plane', '2025-01-02', '2025-01-02', 1, '20100_en');
            INSERT INTO wordgameWords VALUES (x'03', 'plant', '2025-01-01', '2025-01-01', 0, '20100_en');)");
    });
    host::DatabaseMigrator migrator;
    WordGameDatabaseStatistics::registerMigrations(migrator, platform::GamePersistance::keepingNothing());
    ASSERT_NO_THROW(migrator.migrate(*database.dbQueue));
    const auto words = rows("SELECT word, found, createdAt, updatedAt FROM wordgameWords ORDER BY word");
    // Three rows become two. The merged "plane" counts as found because one of its copies was,
    // keeps the earlier creation time and takes the later update time.
    ASSERT_EQ(words.size(), 2u);
    EXPECT_TRUE(words[0].get<bool>("found"));
    EXPECT_EQ(words[0].get<std::string>("createdAt"), "2025-01-01");
    EXPECT_EQ(words[0].get<std::string>("updatedAt"), "2025-01-02");
}
