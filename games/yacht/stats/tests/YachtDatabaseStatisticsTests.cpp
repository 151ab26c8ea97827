/*
 * Checks what recordMatch writes and what the figures read back, with each test making its own
 * database through makeDatabase. The usual path is that running turns score sheets into a message,
 * recordMatch stores it at a given time, and players or matches read the rows back through the
 * record types. Rows that need exact or damaged content are inserted with raw SQL instead.
 * Failures are logged rather than thrown, so a test that checks a message sets up its log capture
 * before the call that should log it.
 */
#include "games/yacht/stats/YachtDatabaseStatistics.hpp"

#include "host/log/Log.hpp"
#include "host/sql/SqlDate.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"

#include <gtest/gtest.h>

namespace yacht {
namespace {

using Clock = std::chrono::system_clock;
using Columns = YachtDatabasePlayerResult::Columns;

platform::AppDatabase makeDatabase() {
    return platform::statisticsTestDatabase<YachtDatabaseStatistics>();
}

// One sheet per seat, in seat order: the number of sheets sets the number of players. A category
// absent from a sheet is unscored, which differs from one present with 0. So {{{"choice", 23}},
// {}} is a two-seat game where seat 0 has scored once and seat 1 not at all.
YachtCreateSessionMessageData running(const host::UUID& id, std::int64_t round,
                                      std::vector<std::map<std::string, std::int64_t>> sheets) {
    auto state = YachtGameStateData::initial(static_cast<std::int64_t>(sheets.size()));
    state.turnData.currentRound = round;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        state.playerScoreData[i].scores = sheets[i];
    }
    return {YachtCreateSessionMessageData::runningGame{id, state}};
}

std::vector<YachtDatabasePlayerResult> players(const platform::AppDatabase& db) {
    return db.dbQueue->read([](host::Database& d) {
        // Ordered by seat within a match, so that with a single match stored rows[0] is seat 0.
        // With several matches the groups follow the text of their ids, which are random in most
        // tests, so tests do not index rows across matches.
        return d.fetchAll<YachtDatabasePlayerResult>(
            R"(SELECT * FROM "yachtPlayersResult" ORDER BY "matchId", "playerId")", {},
            [](const host::Row& row) { return YachtDatabasePlayerResult::fromRow(row); });
    });
}

std::vector<YachtDatabaseMatch> matches(const platform::AppDatabase& db) {
    return db.dbQueue->read([](host::Database& d) {
        // No order is asked for, so an index into the result means something just while one match
        // is stored.
        return d.fetchAll<YachtDatabaseMatch>(
            R"(SELECT * FROM "yachtMatches")", {},
            [](const host::Row& row) { return YachtDatabaseMatch::fromRow(row); });
    });
}

TEST(YachtStatistics, MigrationsBuildTheCurrentLayout) {
    const auto db = makeDatabase();
    db.dbQueue->read([](host::Database& d) {
        EXPECT_TRUE(d.tableExists("yachtMatches"));
        EXPECT_TRUE(d.tableExists("yachtPlayersResult"));
        EXPECT_TRUE(d.tableExists("yachtPlayersResult_with_old_id_and_with_difficulty"));
        EXPECT_FALSE(d.tableExists("yachtPlayersResult_deterministic"));
        // One journal entry for each of the four named migration steps.
        EXPECT_EQ(d.fetchAll("SELECT identifier FROM migration_journal").size(), 4u);
        // Eighteen columns are five for identity, dates and player type, twelve categories and the
        // total. SQLite's pk is the column's place in the primary key, counted from 1, so 1 and 2
        // show a key made of matchId followed by playerId.
        const auto columns = d.fetchAll(R"(SELECT name, pk FROM pragma_table_info('yachtPlayersResult'))");
        EXPECT_EQ(columns.size(), 18u);
        EXPECT_EQ(columns[0].get<std::string>("name"), "matchId");
        EXPECT_EQ(columns[0].get<std::int64_t>("pk"), 1);
        EXPECT_EQ(columns[1].get<std::int64_t>("pk"), 2);
        return 0;
    });
}

// SQLite keeps each table's creation text in the file: a new file holds the texts every file made
// by the same migrations holds (the first form of the seats' table renamed).
TEST(YachtStatistics, ANewFileHoldsTheTableTextsItAlwaysHeld) {
    // Spacing and line breaks are part of the text SQLite keeps, so merely reformatting the SQL of
    // a migration changes what a new file holds and shows up here.
    platform::expectTableTexts(
        makeDatabase(),
        {
            {"yachtMatches",
             "CREATE TABLE \"yachtMatches\" (\n    \"id\" TEXT NOT NULL PRIMARY KEY,\n    \"createdAt\" "
             "DATETIME NOT NULL,\n    \"updatedAt\" DATETIME NOT NULL,\n    \"completed\" BOOLEAN NOT NULL)"},
            {"yachtPlayersResult",
             "CREATE TABLE \"yachtPlayersResult\" (\n    \"matchId\" TEXT NOT NULL REFERENCES "
             "\"yachtMatches\"(\"id\"),\n    \"playerId\" INTEGER NOT NULL,\n    \"createdAt\" DATETIME NOT "
             "NULL,\n    \"updatedAt\" DATETIME NOT NULL,\n    \"playerType\" TEXT NOT NULL,\n    \"ones\" "
             "INTEGER, \"twos\" INTEGER, \"threes\" INTEGER, \"fours\" INTEGER, \"fives\" INTEGER, \"sixes\" "
             "INTEGER,\n    \"fourOfAKind\" INTEGER, \"fullHouse\" INTEGER, \"fourInARow\" INTEGER, "
             "\"fiveInARow\" INTEGER,\n    \"choice\" INTEGER, \"yacht\" INTEGER, \"totalScore\" INTEGER,\n  "
             "  PRIMARY KEY (\"matchId\", \"playerId\"))"},
            {"yachtPlayersResult_with_old_id_and_with_difficulty",
             "CREATE TABLE \"yachtPlayersResult_with_old_id_and_with_difficulty\" (\n    \"id\" TEXT NOT "
             "NULL PRIMARY KEY,\n    \"matchId\" TEXT NOT NULL REFERENCES \"yachtMatches\"(\"id\"),\n    "
             "\"playerId\" INTEGER NOT NULL,\n    \"createdAt\" DATETIME NOT NULL,\n    \"updatedAt\" "
             "DATETIME NOT NULL,\n    \"playerType\" TEXT NOT NULL,\n    \"difficulty\" TEXT NOT NULL,\n    "
             "\"ones\" INTEGER, \"twos\" INTEGER, \"threes\" INTEGER, \"fours\" INTEGER, \"fives\" INTEGER, "
             "\"sixes\" INTEGER,\n    \"fourOfAKind\" INTEGER, \"fullHouse\" INTEGER, \"fourInARow\" "
             "INTEGER, \"fiveInARow\" INTEGER,\n    \"choice\" INTEGER, \"yacht\" INTEGER, \"totalScore\" "
             "INTEGER)"},
        });
}

// Thirteen distinct scores, so a category read into another's member shows.
TEST(YachtStatistics, EachCategoryIsReadFromItsOwnColumn) {
    const auto db = makeDatabase();
    db.dbQueue->write([](host::Database& d) {
        d.execute(
            R"(INSERT INTO "yachtMatches" VALUES ('M', '2025-01-01 10:00:00.000', '2025-01-01 10:00:00.000', 0))");
        // Without a column list the values follow the table's column order, so 1 to 12 land in
        // ones through yacht. The total is left NULL although the twelve add up to 78: a total
        // summed from the categories instead of read from its column would be caught.
        d.execute(R"(INSERT INTO "yachtPlayersResult" VALUES ('M', 0, '2025-01-01 10:00:00.000',
            '2025-01-01 10:00:00.000', 'local', 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, NULL))");
    });
    const auto rows = players(db);
    ASSERT_EQ(rows.size(), 1u);
    const YachtDatabasePlayerResult& r = rows[0];
    // Listed in column order, so the position of a mismatch names the category that was read
    // wrongly.
    const std::vector<std::optional<std::int64_t>> read{
        r.ones,      r.twos,       r.threes,     r.fours,  r.fives, r.sixes,     r.fourOfAKind,
        r.fullHouse, r.fourInARow, r.fiveInARow, r.choice, r.yacht, r.totalScore};
    EXPECT_EQ(read, (std::vector<std::optional<std::int64_t>>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12,
                                                              std::nullopt}));
}

TEST(YachtStatistics, WritesRunningMatchesOnlyAndKeepsFirstCreationTimes) {
    const auto db = makeDatabase();
    const auto id = host::UUID::random();
    // An hour back, so that the second write ten minutes later still lies in the past.
    const auto start = Clock::now() - std::chrono::hours(1);
    // A game that is new but not running leaves no row at all, not even in the matches table.
    YachtDatabaseStatistics::recordMatch({YachtCreateSessionMessageData::newGame{id}}, {"local", "ai_hard"},
                                         db, start);
    EXPECT_TRUE(matches(db).empty());

    YachtDatabaseStatistics::recordMatch(running(id, 5, {{{"choice", 23}}, {}}), {"local", "ai_hard"}, db,
                                         start);
    auto rows = players(db);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].playerType, "local");
    EXPECT_EQ(rows[1].playerType, "ai_hard");
    EXPECT_EQ(rows[0].choice, 23);
    // An unscored category is stored as NULL, not 0; timesScored depends on that difference.
    EXPECT_FALSE(rows[0].ones);
    EXPECT_FALSE(rows[0].yacht);
    EXPECT_EQ(rows[0].totalScore, 23);
    // The total, unlike a category, is 0 for an empty sheet.
    EXPECT_EQ(rows[1].totalScore, 0);
    ASSERT_EQ(matches(db).size(), 1u);
    EXPECT_FALSE(matches(db)[0].completed);
    EXPECT_EQ(matches(db)[0].id, id.uuidString());

    const auto later = start + std::chrono::minutes(10);
    // The same id again, so the match row is updated and not added. Round 12 makes it completed
    // even though seat 0 has filled two categories and seat 1 one: completion does not wait for
    // full sheets.
    YachtDatabaseStatistics::recordMatch(running(id, 12, {{{"choice", 23}, {"yacht", 50}}, {{"ones", 2}}}),
                                         {"local", "ai_hard"}, db, later);
    const auto match = matches(db).at(0);
    EXPECT_TRUE(match.completed);
    // Compared as SQL date text, because the clock may count finer than the stored text keeps and
    // the time points themselves need not survive the round trip unchanged.
    EXPECT_EQ(host::formatSqlDate(match.createdAt), host::formatSqlDate(start));
    EXPECT_EQ(host::formatSqlDate(match.updatedAt), host::formatSqlDate(later));
    rows = players(db);
    // A seat's row is written anew each time; only the match row remembers its first write.
    EXPECT_EQ(host::formatSqlDate(rows[0].createdAt), host::formatSqlDate(later));
    EXPECT_EQ(host::formatSqlDate(rows[0].updatedAt), host::formatSqlDate(later));
    // 23 for choice plus 50 for yacht.
    EXPECT_EQ(rows[0].totalScore, 73);
    EXPECT_EQ(rows[1].ones, 2);
}

TEST(YachtStatistics, RefusesDamagedSnapshotsAndSkipsSeatsWithoutOccupant) {
    host::ScopedLogCapture capture;
    const auto db = makeDatabase();
    // "bonus" is not one of the twelve categories, which is enough to make the snapshot invalid.
    // The refusal comes before any row is written, so the match is missing as a whole and not just
    // the seat.
    auto bad = running(host::UUID::random(), 3, {{{"bonus", 35}}, {}});
    YachtDatabaseStatistics::recordMatch(bad, {"local", "human"}, db, Clock::now());
    EXPECT_TRUE(matches(db).empty());
    EXPECT_TRUE(capture.contains("refused yacht match with id: "));

    // Three sheets but two occupants: seats 0 and 1 are written and seat 2 is skipped. The refused
    // match above left nothing behind, so the count of 2 belongs to this match alone.
    YachtDatabaseStatistics::recordMatch(running(host::UUID::random(), 3, {{}, {}, {}}), {"local", "human"},
                                         db, Clock::now());
    EXPECT_EQ(players(db).size(), 2u);
    EXPECT_TRUE(capture.contains("skipped seat 2"));

    // Without a database the call has nothing to write to; the test passes if it returns without
    // throwing.
    YachtDatabaseStatistics::recordMatch(running(host::UUID::random(), 3, {{}, {}}), {"local", "human"},
                                         platform::AppDatabase{}, Clock::now());
}

TEST(YachtStatistics, FiguresOfCompletedMatches) {
    const auto db = makeDatabase();
    // With no completed match the count is a real 0, while wins, rate and scores have nothing to
    // work on and answer nullopt.
    EXPECT_EQ(YachtDatabaseStatistics::gamesPlayed(db), 0);
    EXPECT_FALSE(YachtDatabaseStatistics::gamesWon(db));
    EXPECT_FALSE(YachtDatabaseStatistics::winRate(db));
    EXPECT_FALSE(YachtDatabaseStatistics::averageScore(db));
    EXPECT_FALSE(YachtDatabaseStatistics::highestScore(db));

    const auto now = Clock::now();
    // A tie at 50 with the bot: no win.
    YachtDatabaseStatistics::recordMatch(
        running(host::UUID::random(), 12, {{{"yacht", 50}}, {{"yacht", 50}}}), {"local", "ai_easy"}, db, now);
    // Now 0 instead of nullopt, since a completed match exists. A win needs a total strictly above
    // the other seat's.
    EXPECT_EQ(YachtDatabaseStatistics::gamesWon(db), 0);
    // Alone at the top.
    YachtDatabaseStatistics::recordMatch(
        running(host::UUID::random(), 12, {{{"yacht", 50}, {"choice", 30}}, {{"ones", 0}}}),
        {"local", "ai_easy"}, db, now);
    YachtDatabaseStatistics::recordMatch(running(host::UUID::random(), 12, {{{"ones", 5}}, {{"sixes", 30}}}),
                                         {"local", "ai_easy"}, db, now);
    YachtDatabaseStatistics::recordMatch(running(host::UUID::random(), 12, {{{"twos", 10}}, {{"sixes", 30}}}),
                                         {"local", "ai_easy"}, db, now);
    // Not completed: ignored by the figures, but counted by timesScored.
    YachtDatabaseStatistics::recordMatch(running(host::UUID::random(), 4, {{{"yacht", 0}}, {}}),
                                         {"local", "ai_easy"}, db, now);

    // The local totals of the four completed matches are 50, 80, 5 and 10, against 50, 0, 30 and
    // 30. That gives one win in four, a sum of 145 and an average of 36.25. The unfinished match
    // has a total of 0, so including it would turn the lowest score into 0 and the count into 5.
    EXPECT_EQ(YachtDatabaseStatistics::gamesPlayed(db), 4);
    EXPECT_EQ(YachtDatabaseStatistics::gamesWon(db), 1);
    EXPECT_FLOAT_EQ(*YachtDatabaseStatistics::winRate(db), 0.25f);
    EXPECT_EQ(YachtDatabaseStatistics::highestScore(db), 80);
    EXPECT_EQ(YachtDatabaseStatistics::lowestScore(db), 5);
    EXPECT_EQ(YachtDatabaseStatistics::aggregateScore(db), 145);
    EXPECT_FLOAT_EQ(*YachtDatabaseStatistics::averageScore(db), 145.0f / 4.0f);
    const auto yachts = db.dbQueue->read(
        [](host::Database& d) { return YachtDatabaseStatistics::timesScored(d, Columns::yacht); });
    // Local rows with yacht filled: 50 in the tie, 50 in the win and 0 in the unfinished match.
    // The bot's 50 in the tie is not counted.
    EXPECT_EQ(yachts, 3);
    const auto straights = db.dbQueue->read(
        [](host::Database& d) { return YachtDatabaseStatistics::timesScored(d, Columns::fiveInARow); });
    EXPECT_EQ(straights, 0);

    // No database answers nullopt, unlike an empty one, whose count is 0.
    const platform::AppDatabase none;
    EXPECT_FALSE(YachtDatabaseStatistics::gamesPlayed(none));
    EXPECT_FALSE(YachtDatabaseStatistics::averageScore(none));
}

TEST(YachtStatistics, ACorruptFileIsALoggedFailedReadNotAThrow) {
    host::ScopedLogCapture capture;
    const auto db = makeDatabase();
    // Two completed local totals whose sum leaves 64 bits, and a match with a date that is no date.
    db.dbQueue->write([](host::Database& d) {
        for (const char* id : {"A", "B"}) {
            // SQLite does not hold a DATETIME column to date text, so the bad value is stored as
            // it stands and fails when the row is decoded.
            d.execute(R"(INSERT INTO "yachtMatches" VALUES (?, '2025-01-01 00:00:00.000', 'not a date', 1))",
                      {id});
            // Both totals are the largest 64-bit integer: each is valid alone, but adding them
            // overflows.
            d.execute(R"(INSERT INTO "yachtPlayersResult" ("matchId", "playerId", "createdAt", "updatedAt",
                "playerType", "totalScore") VALUES (?, 0, '2025-01-01 00:00:00.000', '2025-01-01 00:00:00.000',
                'local', 9223372036854775807))",
                      {id});
        }
    });
    EXPECT_EQ(YachtDatabaseStatistics::aggregateScore(db), std::nullopt);
    EXPECT_TRUE(capture.contains("failed getting yacht aggregate score ("));
    EXPECT_EQ(YachtDatabaseStatistics::averageScore(db), std::nullopt);
    // Taking the maximum adds nothing, so this figure still answers from the same rows that defeat
    // the sum.
    EXPECT_EQ(YachtDatabaseStatistics::highestScore(db), INT64_MAX);

    const auto read = db.readOrLog("failed reading yacht matches", [](host::Database& d) {
        return d.fetchAll<YachtDatabaseMatch>(
            R"(SELECT * FROM "yachtMatches")", {},
            [](const host::Row& row) { return YachtDatabaseMatch::fromRow(row); });
    });
    EXPECT_EQ(read, std::nullopt);
    // The full reason is checked here, naming the column and its text. The other checks stop at
    // the opening bracket and leave the wording after it open.
    EXPECT_TRUE(
        capture.contains("failed reading yacht matches (invalid date in column updatedAt: not a date)"));

    // The seats' table goes first because its rows reference the matches; with foreign keys
    // enforced, the other order would fail.
    db.dbQueue->write([](host::Database& d) {
        d.execute(R"(DROP TABLE "yachtPlayersResult")");
        d.execute(R"(DROP TABLE "yachtMatches")");
    });
    // A missing table is a failed read, so the count is nullopt and not the 0 of an empty table.
    EXPECT_EQ(YachtDatabaseStatistics::gamesPlayed(db), std::nullopt);
    EXPECT_TRUE(capture.contains("failed getting yacht games played ("));
    EXPECT_EQ(YachtDatabaseStatistics::gamesWon(db), std::nullopt);
    EXPECT_TRUE(capture.contains("failed getting yacht games won ("));
    EXPECT_EQ(YachtDatabaseStatistics::winRate(db), std::nullopt);
    EXPECT_EQ(YachtDatabaseStatistics::lowestScore(db), std::nullopt);
    EXPECT_TRUE(capture.contains("failed getting yacht lowest score ("));
}

} // namespace
} // namespace yacht
