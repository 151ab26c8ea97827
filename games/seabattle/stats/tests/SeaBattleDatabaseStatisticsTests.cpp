/*
 * Checks the sea battle statistics against a test database: what a save writes, which rows count,
 * and how means and percentages are rounded. The fixture offers two ways in: store sends a whole
 * match snapshot through the real update path, while addRow writes chosen figures directly, so
 * that queries can be tested without playing a match. The table's SQL is checked by a shared typed
 * suite, fed by a small description struct. One test changes the process's time zone and has to
 * put it back.
 */
#include "games/seabattle/stats/SeaBattleDatabaseStatistics.hpp"
#include "games/seabattle/stats/SeaBattleMatch.hpp"

#include "games/seabattle/rules/tests/SeaBattleTestBoards.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"
#include "host/sql/SqlDate.hpp"
#include "platform/contract/PlayerSlotOccupantType.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"
#include "platform/contract/tests/TwoSeatStatisticsChecks.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>

namespace seabattle {
namespace {

using namespace platform::testing;

using platform::EmberwickAIConfiguration;
using Stats = SeaBattleDatabaseStatistics;

// Both fleets placed and locked in the top rows, the fight on.
SeaBattleGameSerialized matchWithFleets() {
    auto match = testing::newMatch({SeaBattleGameStateSerialized::fighting{}});
    for (auto& board : match.gameDataNetworked.boards) {
        testing::placeFleet(board);
        board.shipsLocked = true;
    }
    return match;
}

void sinkFleet(SeaBattleGameBoardNetworked& board) {
    for (const auto& [type, ship] : board.ships)
        testing::sinkShip(board, type);
}

class SeaBattleStatisticsTest
    : public TwoSeatStatisticsFixture<Stats, SeaBattleCreateSessionMessageData, SeaBattleConfiguration> {
protected:
    void store(const SeaBattleGameSerialized& match, std::vector<Seat> seats) {
        TwoSeatStatisticsFixture::store(SeaBattleCreateSessionMessageData{match}, seats);
    }

    // A match of the given players; `fired` and `hit` are both sides' figures.
    void addRow(const std::string& white, const std::string& black, std::optional<std::string> winner,
                std::int64_t firedWhite = 30, std::int64_t firedBlack = 30, std::int64_t hitWhite = 17,
                std::int64_t hitBlack = 17) {
        // Only shots and hits are chosen by the caller. Misses follow from them, so the defaults
        // of 30 and 17 give 13 on each side.
        SeaBattleGameStatistics stats;
        stats.missilesFiredWhite = firedWhite;
        stats.missilesFiredBlack = firedBlack;
        stats.missilesHitWhite = hitWhite;
        stats.missilesHitBlack = hitBlack;
        stats.missilesMissedWhite = firedWhite - hitWhite;
        stats.missilesMissedBlack = firedBlack - hitBlack;
        // The sides differ on purpose: a query that took the wrong seat's column would show up in
        // the sunken ships mean.
        stats.shipsSunkWhite = 5;
        stats.shipsSunkBlack = 3;
        TwoSeatStatisticsFixture::addRow(white, black, std::move(winner), stats);
    }
};

// Describes the table to the shared suite: the exact statements expected and the queries to run. A
// change to a column, its order or a migration name must be repeated here.
struct SeaBattleTable {
    using Statistics = SeaBattleDatabaseStatistics;
    // The first statement still creates "aiDifficulty" and the second drops it, so the insert does
    // not name it. On a conflict the update leaves out "createdAt", which is how a match keeps its
    // first creation date through later saves.
    static platform::testing::TwoSeatStatements statements() {
        return {
            "Create sea battle matches",
            R"(CREATE TABLE "seaBattleMatches" ("id" TEXT NOT NULL PRIMARY KEY, "createdAt" DATETIME NOT NULL, "updatedAt" DATETIME NOT NULL, "playerWhite" TEXT NOT NULL, "playerBlack" TEXT NOT NULL, "aiDifficulty" TEXT NOT NULL, "missilesFiredWhite" INTEGER NOT NULL, "missilesHitWhite" INTEGER NOT NULL, "missilesMissedWhite" INTEGER NOT NULL, "shipsSunkWhite" INTEGER NOT NULL, "missilesFiredBlack" INTEGER NOT NULL, "missilesHitBlack" INTEGER NOT NULL, "missilesMissedBlack" INTEGER NOT NULL, "shipsSunkBlack" INTEGER NOT NULL, "winner" TEXT))", "2025-05-27 remove ai difficulty from seabattle", R"(ALTER TABLE "seaBattleMatches" DROP COLUMN "aiDifficulty")", R"(INSERT INTO "seaBattleMatches" ("id", "createdAt", "updatedAt", "playerWhite", "playerBlack", "missilesFiredWhite", "missilesHitWhite", "missilesMissedWhite", "shipsSunkWhite", "missilesFiredBlack", "missilesHitBlack", "missilesMissedBlack", "shipsSunkBlack", "winner") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT ("id") DO UPDATE SET "updatedAt" = excluded."updatedAt", "playerWhite" = excluded."playerWhite", "playerBlack" = excluded."playerBlack", "missilesFiredWhite" = excluded."missilesFiredWhite", "missilesHitWhite" = excluded."missilesHitWhite", "missilesMissedWhite" = excluded."missilesMissedWhite", "shipsSunkWhite" = excluded."shipsSunkWhite", "missilesFiredBlack" = excluded."missilesFiredBlack", "missilesHitBlack" = excluded."missilesHitBlack", "missilesMissedBlack" = excluded."missilesMissedBlack", "shipsSunkBlack" = excluded."shipsSunkBlack", "winner" = excluded."winner")"};
    }
    // The hit percentage is listed apart because it is a function with its own log line, whereas
    // the means are objects that carry theirs.
    static std::vector<platform::testing::TwoSeatQueryCase> queries() {
        return platform::testing::queryCases<Statistics>(
            {Statistics::averageMisslesFiredPerMatch, Statistics::averageMissilesHitPerMatch,
             Statistics::averageMissilesMissedPerMatch, Statistics::averageSunkenShipsPerMatch},
            {numberQuery("failed getting missiles hit percentage", &Statistics::missilesHitPercentage)});
    }
};
INSTANTIATE_TYPED_TEST_SUITE_P(SeaBattle, TwoSeatStatisticsTable, SeaBattleTable);

TEST_F(SeaBattleStatisticsTest, EverySaveRewritesTheRowButItsCreationDate) {
    const auto firstDate = *host::parseSqlDate("2025-03-01 12:00:00.000");
    // Default figures and no winner stand for a match just begun; the later save must replace this
    // row, not add a second one.
    Stats::updateDatabase(database, testMatchId, firstDate, "local", "ai_medium", SeaBattleGameStatistics{});
    auto stored = rows();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].winner, std::nullopt) << "a match in progress has no winner";
    EXPECT_EQ(stored[0].figures.missilesFiredWhite, 0);

    auto match = matchWithFleets();
    auto& seat1 = match.gameDataNetworked.board(1);
    // Shots are kept on the board they strike, so those on seat 1's board are White's. The
    // repeated (3,3) counts twice.
    seat1.attackPoints = {{3, 3}, {0, 0}, {3, 3}};
    // Sinking the fleet adds one shot for each of its 17 ship cells. With the three above that
    // makes 20 fired; 17 and the extra (0,0) make 18 hits, and the two at (3,3) are the misses.
    sinkFleet(seat1);
    store(match, {Seat::localPlayer(), Seat::ai(EmberwickAIConfiguration::hard())});
    stored = rows();
    ASSERT_NO_FATAL_FAILURE(expectTheRewrittenRow(stored, firstDate, "local", "ai_hard"));
    EXPECT_EQ(stored[0].figures.missilesFiredWhite, 20);
    EXPECT_EQ(stored[0].figures.missilesHitWhite, 18) << "(0,0) lies on the carrier and is hit twice";
    EXPECT_EQ(stored[0].figures.missilesMissedWhite, 2);
    EXPECT_EQ(stored[0].figures.shipsSunkWhite, 5);
    EXPECT_EQ(stored[0].figures.missilesFiredBlack, 0);
    EXPECT_EQ(stored[0].winner, "White");
}

TEST_F(SeaBattleStatisticsTest, ARemoteOpponentIsWrittenAsHumanAndAShortSeatingWritesNothing) {
    host::ScopedLogCapture capture;
    store(matchWithFleets(), {Seat::remotePlayer(), Seat::localPlayer()});
    // A single seat is refused. That the row still reads "human" against "local" shows this call
    // did not overwrite it.
    store(matchWithFleets(), {Seat::localPlayer()});
    const auto stored = rows();
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].playerWhite, "human");
    EXPECT_EQ(stored[0].playerBlack, "local");
    EXPECT_TRUE(capture.contains("sea battle statistics need two seats, got 1"));
}

TEST_F(SeaBattleStatisticsTest, ASnapshotThatIsNoMatchIsLoggedAndNotWritten) {
    host::ScopedLogCapture capture;
    auto match = matchWithFleets();
    // One board is left for a two-seat match, which the consistency check reports before any
    // figures are computed.
    match.gameDataNetworked.boards.pop_back();
    store(match, {Seat::localPlayer(), Seat::remotePlayer()});
    EXPECT_TRUE(rows().empty());
    EXPECT_TRUE(capture.contains("refused match with id: E621E1F8-C36C-495A-93FC-0C247A3E6E5F"));
}

TEST_F(SeaBattleStatisticsTest, WithoutAnOpenDatabaseNothingIsWrittenOrLoggedAndQueriesAreAbsent) {
    host::ScopedLogCapture capture;
    // A default-constructed AppDatabase has no open database behind it.
    const platform::AppDatabase closed;
    Stats::updateDatabase(closed, testMatchId, std::chrono::system_clock::now(), "local", "ai_easy",
                          SeaBattleGameStatistics{});
    // The update is asynchronous, so the loop has to run it to its end before the log can be
    // judged.
    loop.run([&] {
        return Stats::updateStatistics(SeaBattleCreateSessionMessageData{matchWithFleets()},
                                       SeaBattleConfiguration{},
                                       std::vector<Seat>{Seat::localPlayer(), Seat::remotePlayer()}, closed);
    });
    EXPECT_EQ(Stats::matchesPlayed(closed), std::nullopt);
    EXPECT_EQ(Stats::matchesWinPercentage(closed), std::nullopt);
    EXPECT_EQ(Stats::averageSunkenShipsPerMatch(closed), std::nullopt);
    EXPECT_EQ(Stats::missilesHitPercentage(closed), std::nullopt);
    // Not a single record may appear: a closed database is a quiet absence, unlike a read that
    // fails.
    EXPECT_TRUE(capture.sink().records().empty());
}

TEST_F(SeaBattleStatisticsTest, WinPercentagesAreSinglePrecisionQuotientsTimesAHundred) {
    // The local player wins the first three, one of them as Black, and loses the fourth: 3 of 4 is
    // 75 percent. Against the hard bot it is one win in two.
    addRow("local", "ai_easy", "White");
    addRow("ai_easy", "local", "Black");
    addRow("local", "ai_hard", "White");
    addRow("local", "ai_hard", "Black");
    EXPECT_EQ(Stats::matchesPlayed(database), 4);
    EXPECT_EQ(Stats::matchesWonTotal(database), 3);
    EXPECT_EQ(Stats::matchesWinPercentage(database), 75.0f);
    EXPECT_EQ(Stats::matchesWinPercentageByDifficulty(database, EmberwickAIConfiguration::hard()), 50.0f);
    addRow("local", "ai_medium", "White");
    addRow("local", "ai_medium", "Black");
    addRow("ai_medium", "local", "White");
    // One win in three, divided first and multiplied afterwards. In single precision that gives
    // 33.333336, whereas 100 / 3 would give 33.333332, so the order of the two steps is part of
    // the result.
    EXPECT_EQ(Stats::matchesWinPercentageByDifficulty(database, EmberwickAIConfiguration::medium()),
              33.333336f);
    EXPECT_EQ(Stats::matchesWonOnDiffculty(database, EmberwickAIConfiguration::medium()), 1);
    EXPECT_EQ(Stats::mediumMatchesPlayed(database), 3);
    EXPECT_EQ(Stats::easyMatchesPlayed(database), 2);
    EXPECT_EQ(Stats::hardMatchesPlayed(database), 2);
}

TEST_F(SeaBattleStatisticsTest, OnlyFinishedLocalMatchesCountAnywhere) {
    // The odd figures would pull both the mean and the hit percentage away from 30 and 17 of 30 if
    // this row were counted.
    addRow("local", "ai_easy", std::nullopt, 99, 99, 1, 1); // in progress
    addRow("ai_hard", "ai_easy", "White");                  // not this player's
    addRow("local", "human", "White");
    // A draw has a winner recorded, so it counts as played but not as won. With the match against
    // the human that makes two played and one won.
    addRow("ai_medium", "local", "Draw"); // a sample row
    EXPECT_EQ(Stats::matchesPlayed(database), 2);
    EXPECT_EQ(Stats::matchesWonTotal(database), 1);
    EXPECT_EQ(Stats::easyMatchesPlayed(database), 0) << "the unfinished match against the easy bot";
    EXPECT_EQ(Stats::mediumMatchesPlayed(database), 1);
    EXPECT_EQ(Stats::matchesWonOnDiffculty(database, EmberwickAIConfiguration::medium()), 0);
    EXPECT_EQ(Stats::averageMisslesFiredPerMatch(database), 30) << "the unfinished 99 is left out";
    // The two counted rows hold 34 hits in 60 shots, the same quotient as 17 in 30.
    EXPECT_EQ(Stats::missilesHitPercentage(database), 17.0f / 30.0f * 100.0f);
}

TEST_F(SeaBattleStatisticsTest, SideMeansTakeTheLocalPlayersOwnColumnAndTruncate) {
    // The opponent's 77 marks the column that must not be read. The player's own 20 and 31 average
    // 25.5, which has to become 25; rounding to nearest would give 26.
    addRow("local", "ai_easy", "White", 20, 77);
    addRow("ai_easy", "local", "White", 77, 31);
    EXPECT_EQ(Stats::averageMisslesFiredPerMatch(database), 25);
    // The table is emptied so that the next mean rests on its own two rows: (10 + 15) / 2 is 12.5,
    // cut to 12.
    database.dbQueue->write([](host::Database& db) { db.execute(R"(DELETE FROM "seaBattleMatches")"); });
    addRow("local", "ai_easy", "White", 10, 77);
    addRow("ai_easy", "local", "White", 77, 15);
    EXPECT_EQ(Stats::averageMisslesFiredPerMatch(database), 12);
    EXPECT_EQ(Stats::averageSunkenShipsPerMatch(database), 4) << "(5 + 3) / 2";
}

TEST_F(SeaBattleStatisticsTest, AHitPercentageWithoutMissilesIsZero) {
    // Nothing fired makes the divisor zero; the answer must be a present 0, not an absent value.
    addRow("local", "ai_easy", "White", 0, 0, 0, 0);
    EXPECT_EQ(Stats::missilesHitPercentage(database), 0.0f);
}

TEST_F(SeaBattleStatisticsTest, SampleMatchesWriteOneRowPerDay) {
    Stats::insertSampleMatches(0, database);
    EXPECT_EQ(rows().size(), 1u);
    // Rows add up over the calls: one from before, then six for today and the five days before it,
    // makes seven.
    Stats::insertSampleMatches(5, database);
    EXPECT_EQ(rows().size(), 7u);
    // The empty date is skipped without stopping the rest, so only one row is added.
    Stats::insertSampleMatches({std::nullopt, std::chrono::system_clock::now()}, database);
    EXPECT_EQ(rows().size(), 8u);
    for (const auto& row : rows()) {
        EXPECT_TRUE(row.playerWhite == "local" || row.playerBlack == "local");
        EXPECT_TRUE(row.winner == "White" || row.winner == "Black" || row.winner == "Draw");
    }
    const auto sample = Stats::randomSample();
    EXPECT_EQ(sample.missilesMissedWhite, sample.missilesFiredWhite - sample.missilesHitWhite);
    // Whole-number division, matching the way the sample derives its ships from its hits.
    EXPECT_EQ(sample.shipsSunkBlack, 20 / sample.missilesHitBlack);
}

// The samples step back calendar days, not 24 hours: over the change to summer time in central
// Europe the day before noon is 23 hours earlier, over the change back 25.
TEST_F(SeaBattleStatisticsTest, SampleDatesStepBackByCalendarDays) {
    const char* previous = std::getenv("TZ");
    // The text is copied because the setenv below may invalidate the pointer; afterwards the
    // pointer serves only to tell whether the variable was set at all.
    const std::string kept = previous ? previous : "";
    // A rule in POSIX form, one hour ahead of UTC in winter, with summer time from the last Sunday
    // in March to the last Sunday in October. It needs no time zone database on the machine.
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // localtime_r need not look at TZ again by itself, so the new rule is loaded explicitly.
    tzset();
    using namespace std::chrono;
    const auto utc = [](int month, int day, int hour) {
        // The 250 milliseconds check that the fraction of a second survives the trip through
        // time_t.
        return system_clock::time_point(sys_days(year{2026} / month / day)) + hours(hour) + milliseconds(250);
    };
    // On 29 March 2026 10:00 UTC is local noon, and noon the day before is 11:00 UTC, 23 hours
    // earlier. The last case crosses a month end, the one before it checks that zero days changes
    // nothing.
    const struct {
        system_clock::time_point from;
        std::int64_t days;
        system_clock::time_point expected;
    } cases[] = {
        {utc(3, 29, 10), 1, utc(3, 28, 11)}, // noon in summer time back to noon in winter time
        {utc(10, 25, 11), 1, utc(10, 24, 10)}, // and back
        {utc(6, 10, 10), 0, utc(6, 10, 10)},
        {utc(6, 10, 10), 30, utc(5, 11, 10)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Stats::calendarDaysBefore(c.from, c.days), c.expected) << c.days;
    // A variable that was unset is removed again instead of being left empty. The checks above use
    // EXPECT, which does not leave the test, so a mismatch still gets this far.
    if (previous)
        setenv("TZ", kept.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

} // namespace
} // namespace seabattle
