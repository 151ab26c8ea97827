/*
 * Checks what the writers and migrations leave in the tables, mostly by reading rows back with
 * plain SQL instead of the statistics queries. The writer tests use the fixture's database, whose
 * record is empty. The import tests build their own, because the record has to be filled before
 * the migrations run: the last migration already imports it. Other tests cover the routing between
 * the two writers and the stop on a missing day number.
 */
#include "games/klondike/stats/tests/KlondikeStatisticsFixture.hpp"
#include "host/async/TestMainLoop.hpp"

namespace klondike::testing {
namespace {

using Statistics = KlondikeDatabaseStatistics;
using Writers = StatisticsFixture;

TEST_F(Writers, MigrationsCreateTheThreeTables) {
    for (const char* table : {"klondikeCustomMatches", "klondikeDailyMatches", "klondikeOldDailyMatches"}) {
        EXPECT_TRUE(database.dbQueue->read([&](host::Database& db) { return db.tableExists(table); }))
            << table;
    }
}

// SQLite keeps each table's creation text in the file: a new file holds the texts every file made
// by the same migrations holds.
TEST_F(Writers, ANewFileHoldsTheTableTextsItAlwaysHeld) {
    // The texts include line breaks, indentation and column order, so even a change of layout in a
    // migration's SQL alters what a new file stores.
    platform::expectTableTexts(
        database,
        {
            {"klondikeCustomMatches",
             "CREATE TABLE \"klondikeCustomMatches\" (\n    \"id\" TEXT NOT NULL PRIMARY KEY,\n    \"seed\" "
             "INTEGER NOT NULL,\n    \"createdAt\" DATETIME NOT NULL,\n    \"updatedAt\" DATETIME NOT "
             "NULL,\n    \"duration\" DOUBLE NOT NULL,\n    \"completed\" BOOLEAN NOT NULL,\n    "
             "\"difficulty\" TEXT NOT NULL,\n    \"gameMode\" INTEGER NOT NULL,\n    \"moves\" INTEGER NOT "
             "NULL,\n    \"deckFlips\" INTEGER NOT NULL,\n    \"numberOfUndos\" INTEGER NOT NULL)"},
            {"klondikeDailyMatches",
             "CREATE TABLE \"klondikeDailyMatches\" (\n    \"id\" TEXT NOT NULL PRIMARY KEY,\n    "
             "\"createdAt\" DATETIME NOT NULL,\n    \"updatedAt\" DATETIME NOT NULL,\n    \"dayNumber\" "
             "INTEGER NOT NULL,\n    \"duration\" DOUBLE NOT NULL,\n    \"completed\" BOOLEAN NOT NULL,\n    "
             "\"score\" INTEGER NOT NULL,\n    \"moves\" INTEGER NOT NULL,\n    \"deckFlips\" INTEGER NOT "
             "NULL,\n    \"numberOfUndos\" INTEGER NOT NULL)"},
            {"klondikeOldDailyMatches", "CREATE TABLE \"klondikeOldDailyMatches\" (\n    \"id\" TEXT NOT "
                                        "NULL PRIMARY KEY,\n    \"dayNumber\" INTEGER NOT NULL)"},
        });
}

TEST_F(Writers, ASecondStoreKeepsCreatedAtAndReplacesTheRest) {
    const host::UUID id = host::UUID::random();
    Statistics::updateCustom(running(id, state(false, 10, 1, 60)), custom(KlondikeGameMode::threeCardDraw),
                             database, noonOf(100));
    auto s = state(true, 20, 2, 120);
    // Three undos in two of the three entries: the expected count is 2, because an entry holding
    // several undos counts once.
    s.ledger.moves = {{KlondikeMove{KlondikeMove::undo{}}, KlondikeMove{KlondikeMove::undo{}}},
                      {KlondikeMove{KlondikeMove::deckFlip{}}},
                      {KlondikeMove{KlondikeMove::undo{}}}};
    // The minute's difference lets the checks below tell a kept createdAt from a replaced one.
    Statistics::updateCustom(running(id, s), custom(KlondikeGameMode::threeCardDraw), database,
                             noonOf(100) + std::chrono::minutes(1));
    const auto all = rows(R"(SELECT * FROM "klondikeCustomMatches")");
    ASSERT_EQ(all.size(), 1u);
    const host::Row& row = all[0];
    // The row's id is the match's id behind a prefix that names the kind of match; daily rows use
    // "daily_".
    EXPECT_EQ(row.get<std::string>("id"), "custom_" + id.uuidString());
    EXPECT_EQ(row.get<std::string>("createdAt"), host::formatSqlDate(noonOf(100)));
    EXPECT_EQ(row.get<std::string>("updatedAt"), host::formatSqlDate(noonOf(100) + std::chrono::minutes(1)));
    EXPECT_EQ(row.get<std::int64_t>("moves"), 20);
    EXPECT_EQ(row.get<std::int64_t>("deckFlips"), 2);
    EXPECT_EQ(row.get<double>("duration"), 120);
    EXPECT_TRUE(row.get<bool>("completed"));
    EXPECT_EQ(row.get<std::int64_t>("numberOfUndos"), 2);
    // The draw mode is stored as its integer value, the difficulty as text. Stored rows depend on
    // both, so changing either would detach them from the queries.
    EXPECT_EQ(row.get<std::int64_t>("gameMode"), 1);
    EXPECT_EQ(row.get<std::string>("difficulty"), "easy");
    EXPECT_EQ(row.get<std::int64_t>("seed"), 42);
}

TEST_F(Writers, CompletionNeedsAllFiftyTwoDistinctCardsOnTheFoundations) {
    auto almost = state(true);
    // Each state breaks one condition: here 51 of 52 cards are on a foundation, the next has 52
    // cards there but only 51 distinct ones, and the last has just 51 cards.
    almost.cards[0].pile = KlondikePile::tableau1;
    auto duplicated = state(true);
    duplicated.cards[1] = duplicated.cards[0];
    auto short51 = state(true);
    short51.cards.pop_back();
    for (const auto& s : {almost, duplicated, short51}) {
        Statistics::updateCustom(running(host::UUID::random(), s), custom(), database);
    }
    EXPECT_EQ(rows(R"(SELECT * FROM "klondikeCustomMatches" WHERE "completed" = 1)").size(), 0u);
    // A match that is not complete still gets its row; only its completed column stays 0.
    EXPECT_EQ(rows(R"(SELECT * FROM "klondikeCustomMatches")").size(), 3u);
}

TEST_F(Writers, DailyRowsStoreDayAndScoreAndNewGamesWriteNothing) {
    auto s = state(true);
    // The only scoring move is an ace going to a foundation, worth 10 under standard scoring. The
    // finished table adds nothing to that, and without scoring the same ledger gives 0.
    s.ledger.moves = {{KlondikeMove{KlondikeMove::moved{
        {{cards::Rank::ace, cards::Suit::clubs}}, KlondikePile::tableau1, KlondikePile::foundationClubs}}}};
    const host::UUID id = host::UUID::random();
    auto noScoring = daily(20000);
    noScoring.scoring = KlondikeScoringSystem::none;
    Statistics::updateDailyMatch(running(id, s), daily(20000), database);
    Statistics::updateDailyMatch(running(host::UUID::random(), s), noScoring, database);
    // From here on nothing may be written: a new game and a restart are not running matches, and
    // the last call has no database.
    Statistics::updateDailyMatch({KlondikeCreateSessionMessageData::newGame{host::UUID::random(), 1}},
                                 daily(1), database);
    Statistics::updateCustom({KlondikeCreateSessionMessageData::restart{host::UUID::random(), 1}}, custom(),
                             database);
    Statistics::updateCustom(running(host::UUID::random(), s), custom(), platform::AppDatabase{});
    // The order puts the scored row first; without it SQL promises no order and the indexes below
    // could swap.
    const auto all = rows(R"(SELECT * FROM "klondikeDailyMatches" ORDER BY "score" DESC)");
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].get<std::string>("id"), "daily_" + id.uuidString());
    EXPECT_EQ(all[0].get<std::int64_t>("score"), 10);
    EXPECT_EQ(all[0].get<std::int64_t>("dayNumber"), 20000);
    EXPECT_EQ(all[1].get<std::int64_t>("score"), 0);
    EXPECT_TRUE(rows(R"(SELECT * FROM "klondikeCustomMatches")").empty());
}

TEST_F(Writers, UpdateStatisticsRoutesByDifficulty) {
    // updateStatistics() is a coroutine, so a loop has to drive its task to the end before the
    // rows are read.
    host::TestMainLoop loop;
    const auto s = state(false);
    const auto dailyData = running(host::UUID::random(), s);
    const auto customData = running(host::UUID::random(), s);
    // Seats may be of any type because the template ignores them; plain integers do here.
    const std::vector<int> seats = {0};
    loop.run([&]() { return Statistics::updateStatistics(dailyData, daily(5), seats, database); });
    loop.run([&]() { return Statistics::updateStatistics(customData, custom(), seats, database); });
    EXPECT_EQ(rows(R"(SELECT * FROM "klondikeDailyMatches")").size(), 1u);
    EXPECT_EQ(rows(R"(SELECT * FROM "klondikeCustomMatches")").size(), 1u);
}

TEST(KlondikeStatisticsDeathTest, ADailyWriteWithoutADailyDifficultyStops) {
    // New game data and an empty database would each write nothing, yet the call must stop: the
    // day number is checked before either can end it quietly.
    const KlondikeCreateSessionMessageData data{
        KlondikeCreateSessionMessageData::newGame{host::UUID::random(), 1}};
    EXPECT_DEATH(Statistics::updateDailyMatch(data, KlondikeGameConfiguration{}, platform::AppDatabase{}),
                 "failed to load daynumber from config");
}

TEST(KlondikeOldDailyImport, ImportsDistinctDaysOnceAndCanRunAgain) {
    MemoryRecord record;
    // Day 101 appears twice, so the import has to drop repeats within one record, not just days
    // already in the table.
    record.write(R"({"completedDailyChallenges":[100,101,101]})");
    const KlondikePersonalBestStore store = record.store();
    const auto database = platform::statisticsTestDatabase(
        [store](host::DatabaseMigrator& m) { Statistics::registerMigrations(m, store); });
    auto days = [&] {
        return database.dbQueue->read([](host::Database& db) {
            std::vector<std::int64_t> result;
            for (const auto& row :
                 db.fetchAll(R"(SELECT "dayNumber" FROM "klondikeOldDailyMatches" ORDER BY 1)")) {
                result.push_back(row.get<std::int64_t>("dayNumber"));
            }
            return result;
        });
    };
    // No import has been called yet: these days come from the migration that ran while the
    // database was built.
    EXPECT_EQ(days(), (std::vector<std::int64_t>{100, 101}));
    EXPECT_EQ(Statistics::importOldDailyResults(store, database), 0);
    // The store reads the same map, so it sees the new text. The result is the number of rows
    // added, 1 for day 102, not the number of days in the record.
    record.write(R"({"completedDailyChallenges":[100,101,101,102]})");
    EXPECT_EQ(Statistics::importOldDailyResults(store, database), 1);
    EXPECT_EQ(days(), (std::vector<std::int64_t>{100, 101, 102}));
}

TEST(KlondikeOldDailyImport, AbsentRecordImportsNothingAndTheMigrationCounts) {
    MemoryRecord record;
    const KlondikePersonalBestStore store = record.store();
    const auto database = platform::statisticsTestDatabase(
        [store](host::DatabaseMigrator& m) { Statistics::registerMigrations(m, store); });
    // Without a connection the count below would also be 0, so this check must come first to show
    // that the migrations succeeded with no record.
    ASSERT_TRUE(database.hasConnection());
    EXPECT_EQ(Statistics::dailyGamesWon(database), 0);
}

} // namespace
} // namespace klondike::testing
