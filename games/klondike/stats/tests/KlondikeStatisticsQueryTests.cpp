/*
 * Checks the counts, extremes, totals, means and streaks that the queries derive from stored rows.
 * Most rows go in through the real writers, by way of customMatch() and dailyMatch(); old days and
 * special column values are put in with plain SQL. Each TEST_F gets its own fixture, so expected
 * numbers count only that test's rows. Many tests add a lost match, another draw mode or an old
 * day whose inclusion in the wrong figure would change the result.
 */
#include "games/klondike/stats/tests/KlondikeStatisticsFixture.hpp"
#include "host/log/Log.hpp"

namespace klondike::testing {
namespace {

using Statistics = KlondikeDatabaseStatistics;
using Queries = StatisticsFixture;
constexpr auto one = KlondikeGameMode::oneCardDraw;
constexpr auto three = KlondikeGameMode::threeCardDraw;

// A custom match stored first on `startDay` and, when won, last stored on `winDay`.
void customMatch(const platform::AppDatabase& db, bool won, std::int64_t moves, std::int64_t undos,
                 std::int64_t startDay, std::int64_t winDay, KlondikeGameMode mode = one) {
    // Both stores below use this id, so the second updates the first one's row. A new id would
    // leave an extra unfinished row and raise the games played.
    const host::UUID id = host::UUID::random();
    auto s = StatisticsFixture::state(false, moves);
    for (std::int64_t i = 0; i < undos; ++i) {
        // Each undo gets a ledger entry of its own, because the stored count is of entries: two
        // undos inside one entry would count once.
        s.ledger.moves.push_back({KlondikeMove{KlondikeMove::undo{}}});
    }
    Statistics::updateCustom(StatisticsFixture::running(id, s), StatisticsFixture::custom(mode), db,
                             StatisticsFixture::noonOf(startDay));
    if (won) {
        auto finished = StatisticsFixture::state(true, moves);
        // The second store replaces the undo count too. Without the earlier ledger it would fall
        // to 0, and the match would pass for one won without undo.
        finished.ledger = s.ledger;
        Statistics::updateCustom(StatisticsFixture::running(id, finished), StatisticsFixture::custom(mode),
                                 db, StatisticsFixture::noonOf(winDay));
    }
}

void dailyMatch(const platform::AppDatabase& db, std::int64_t day, bool won, std::int64_t moves = 10) {
    // No time is given, so the row's times come from the clock; the day a match belongs to comes
    // from the configuration. The random id makes a second call for the same day add another row.
    Statistics::updateDailyMatch(
        StatisticsFixture::running(host::UUID::random(), StatisticsFixture::state(won, moves)),
        StatisticsFixture::daily(day), db);
}

void oldDays(const platform::AppDatabase& db, std::initializer_list<std::int64_t> days) {
    db.dbQueue->write([&](host::Database& sql) {
        for (std::int64_t day : days) {
            // Inserting directly skips the import's check for days already present, so a test can
            // also add a day that has a won match.
            sql.execute(R"(INSERT INTO "klondikeOldDailyMatches" ("id", "dayNumber") VALUES (?, ?))",
                        {host::UUID::random().uuidString(), day});
        }
    });
}

TEST_F(Queries, EmptyCustomTablesGiveZeroCountsAndNoFigures) {
    EXPECT_EQ(Statistics::customGamesWon(one, database), 0);
    // With no match played there is nothing to divide by, so the percentage is absent, while the
    // plain count above is 0.
    EXPECT_FALSE(Statistics::customWinPercentage(one, database));
    EXPECT_FALSE(Statistics::customWinsWithoutUndo(one, database));
    EXPECT_FALSE(Statistics::customFewestMoves(one, database));
    EXPECT_FALSE(Statistics::customTotalMoves(one, database));
    EXPECT_FALSE(Statistics::customAverageTime(one, database));
    EXPECT_EQ(Statistics::customCurrentStreak(one, database), 0);
    EXPECT_EQ(Statistics::customBestStreak(one, database), 0);
}

TEST_F(Queries, CustomFiguresReadTheWonMatchesOfTheDrawMode) {
    customMatch(database, true, 80, 0, 10, 10);
    customMatch(database, true, 91, 2, 10, 10);
    customMatch(database, false, 5, 0, 10, 10);
    // The only match of the other draw mode: its 7 moves would become the fewest if the modes were
    // mixed.
    customMatch(database, true, 7, 0, 10, 10, three);
    EXPECT_EQ(Statistics::customGamesWon(one, database), 2);
    EXPECT_EQ(Statistics::customGamesPlayed(one, database), 3);
    // The percentage is a fraction of 1, not of 100: two won out of three played.
    EXPECT_FLOAT_EQ(*Statistics::customWinPercentage(one, database), 2.0f / 3.0f);
    // Only the 80-move match counts, since the 91-move one holds two undos.
    EXPECT_EQ(Statistics::customWinsWithoutUndo(one, database), 1);
    EXPECT_EQ(Statistics::customFewestMoves(one, database), 80);
    EXPECT_EQ(Statistics::customMostMoves(one, database), 91);
    // 80 + 91 = 171, and over two won matches the mean is 85.5. Including the unfinished match's 5
    // moves would give 176.
    EXPECT_EQ(Statistics::customTotalMoves(one, database), 171);
    EXPECT_FLOAT_EQ(*Statistics::customAverageMoves(one, database), 85.5f);
    EXPECT_DOUBLE_EQ(*Statistics::customShortestTime(one, database), 60);
    EXPECT_EQ(Statistics::customFewestDeckFlips(one, database), 1);
    EXPECT_EQ(Statistics::customGamesPlayed(three, database), 1);
    EXPECT_FLOAT_EQ(*Statistics::customWinPercentage(three, database), 1.0f);
}

TEST_F(Queries, CustomStreaksCountTheDayAWonMatchWasBegun) {
    // Won matches begun today, yesterday (two of them) and three days ago, whenever they were won;
    // a match begun on day 98 but never won counts for nothing.
    customMatch(database, true, 10, 0, 100, 100);
    customMatch(database, true, 10, 0, 99, 100);
    customMatch(database, true, 10, 0, 99, 99);
    customMatch(database, true, 10, 0, 97, 100);
    customMatch(database, false, 10, 0, 98, 98);
    // Four won matches give a streak of 2: matches that share a day count as one day and do not
    // break the run.
    EXPECT_EQ(Statistics::customCurrentStreak(one, database, StatisticsFixture::noonDate(100)), 2);
    EXPECT_EQ(Statistics::customBestStreak(one, database), 2);
    // Seen from day 102 the newest day is two days back, so the run no longer counts as current.
    EXPECT_EQ(Statistics::customCurrentStreak(one, database, StatisticsFixture::noonDate(102)), 0);
}

TEST_F(Queries, DailyCountsIncludeTheOldDays) {
    for (std::int64_t day : {1, 2, 3}) {
        dailyMatch(database, day, true);
    }
    dailyMatch(database, 4, false);
    oldDays(database, {10, 11, 12, 13});
    // Three won rows and four old days make 7. The unfinished match of day 4 joins only the games
    // played, making 8, and 7 / 8 is 0.875.
    EXPECT_EQ(Statistics::dailyGamesWon(database), 7);
    EXPECT_EQ(Statistics::dailyGamesPlayed(database), 8);
    EXPECT_FLOAT_EQ(*Statistics::dailyWinPercentage(database), 0.875f);
    EXPECT_TRUE(Statistics::hasCompletedDaily(StatisticsFixture::noonDate(2), database));
    EXPECT_FALSE(Statistics::hasCompletedDaily(StatisticsFixture::noonDate(4), database));  // unfinished
    EXPECT_FALSE(Statistics::hasCompletedDaily(StatisticsFixture::noonDate(10), database)); // old day only
}

TEST_F(Queries, DailyTotalsWithoutWins) {
    EXPECT_EQ(Statistics::dailyTotalMoves(database), 0);
    dailyMatch(database, 1, false);
    EXPECT_EQ(Statistics::dailyTotalMoves(database), 0) << "a lost or running match is no result";
    // Unlike the moves total, these figures do not fall back to 0: without a won row they are
    // absent.
    EXPECT_FALSE(Statistics::dailyTotalDeckFlips(database));
    EXPECT_FALSE(Statistics::dailyTotalScore(database));
    EXPECT_FALSE(Statistics::dailyWinsWithoutUndo(database));
}

// Every moves figure is a won match's: fewest <= average <= most, and the average is the total
// over the games won. The day's running match and lost ones count in none of them.
TEST_F(Queries, DailyMovesFiguresAreTheWonMatchesAndAgreeWithOneAnother) {
    // This match's 20 moves and the 7 of day 3 lie below both won matches, so counting either
    // would lower the fewest and the average.
    dailyMatch(database, 1, false, 20);
    dailyMatch(database, 2, true, 80);
    dailyMatch(database, 3, false, 7);
    dailyMatch(database, 4, true, 91);
    // The old day raises the games won to 3 while only two rows carry moves. Dividing 171 by 3
    // would give 57 instead of 85.5.
    oldDays(database, {50});
    EXPECT_EQ(Statistics::dailyTotalMoves(database), 171);
    EXPECT_EQ(Statistics::dailyFewestMoves(database), 80);
    EXPECT_EQ(Statistics::dailyMostMoves(database), 91);
    EXPECT_FLOAT_EQ(*Statistics::dailyAverageMoves(database), 85.5f);
    // The old days are won but carry no moves: the average divides by the won matches' rows.
    const auto wonRows = Statistics::dailyGamesWon(database) - 1;
    EXPECT_FLOAT_EQ(*Statistics::dailyAverageMoves(database),
                    static_cast<float>(*Statistics::dailyTotalMoves(database)) / static_cast<float>(wonRows));
}

TEST_F(Queries, DailyStreaksJoinWonAndOldDays) {
    for (std::int64_t day : {100, 99, 98}) {
        dailyMatch(database, day, true);
    }
    oldDays(database, {97, 95});
    // Days 100, 99, 98 and the old day 97 form one run of 4; the missing day 96 keeps 95 out of
    // it.
    EXPECT_EQ(Statistics::dailyCurrentStreak(database, StatisticsFixture::noonDate(100)), 4);
    EXPECT_EQ(Statistics::dailyMaxStreak(database), 4);
    EXPECT_EQ(Statistics::dailyCurrentStreak(database, StatisticsFixture::noonDate(102)), 0);
    oldDays(database, {99}); // a day both won and old: the max streak restarts its run there
    EXPECT_EQ(Statistics::dailyCurrentStreak(database, StatisticsFixture::noonDate(100)), 4);
    // In descending order the days are now 100, 99, 99, 98, 97, 95. The repeat ends a run of 2 and
    // starts 99, 98, 97, which makes 3. The current streak passes over the repeat and stays 4.
    EXPECT_EQ(Statistics::dailyMaxStreak(database), 3);
}

TEST_F(Queries, ACorruptFileIsAFailedReadThatAnswersNothingAndIsNotLogged) {
    host::ScopedLogCapture capture;
    dailyMatch(database, 100, true);
    // A second won row is needed: a single extreme value still fits 64 bits when summed.
    dailyMatch(database, 101, true);
    database.dbQueue->write([](host::Database& db) {
        db.execute(
            R"(UPDATE "klondikeDailyMatches" SET "moves" = 9223372036854775807, "deckFlips" = -9223372036854775807)");
    });
    // One value alone is read as it is; their sum leaves 64 bits.
    EXPECT_EQ(Statistics::dailyMostMoves(database), INT64_MAX);
    // SQLite's SUM over integers fails on overflow instead of wrapping, so the read fails and the
    // figure is absent.
    EXPECT_FALSE(Statistics::dailyTotalMoves(database));
    EXPECT_FALSE(Statistics::dailyAverageMoves(database));
    EXPECT_FALSE(Statistics::dailyTotalDeckFlips(database));

    // With its table gone the count is absent, not 0, so a failed read can be told from a table
    // without wins.
    database.dbQueue->write([](host::Database& db) { db.execute(R"(DROP TABLE "klondikeCustomMatches")"); });
    EXPECT_FALSE(Statistics::customGamesWon(one, database));
    EXPECT_FALSE(Statistics::customBestStreak(one, database));
    EXPECT_FALSE(capture.contains("failed")) << "a figure's failed read is told by its absence alone";
}

// The daily score figures read the won daily matches only.
TEST_F(Queries, DailyScoresAreTheWonMatchesExtremesTotalAndMean) {
    database.dbQueue->write([](host::Database& db) {
        db.execute(R"(UPDATE "klondikeDailyMatches" SET "score" = 0)");
    });
    // Before the first won match the lowest and average scores are absent, not 0.
    EXPECT_FALSE(Statistics::dailyLowestScore(database));
    EXPECT_FALSE(Statistics::dailyAverageScore(database));
    const struct {
        std::int64_t day;
        bool won;
        std::int64_t score;
    } rows[] = {{1, true, 40}, {2, true, 10}, {3, false, 2}, {4, true, 100}};
    for (const auto& row : rows) {
        dailyMatch(database, row.day, row.won);
        // Setting the column directly makes the expected figures independent of how a writer
        // computes a score.
        database.dbQueue->write([&](host::Database& db) {
            db.execute(R"(UPDATE "klondikeDailyMatches" SET "score" = ? WHERE "dayNumber" = ?)", {row.score, row.day});
        });
    }
    oldDays(database, {50});
    // The lost match's 2 is lower but does not count. The won scores 40, 10 and 100 add up to 150,
    // and the mean over three rows is 50; the old day has no score and is not in the divisor.
    EXPECT_EQ(Statistics::dailyLowestScore(database), 10);
    EXPECT_EQ(Statistics::dailyBestScore(database), 100);
    EXPECT_EQ(Statistics::dailyTotalScore(database), 150);
    ASSERT_TRUE(Statistics::dailyAverageScore(database));
    EXPECT_FLOAT_EQ(*Statistics::dailyAverageScore(database), 50.0f);
}

TEST(KlondikeStatisticsWithoutDatabase, AnswersTheDocumentedDefaults) {
    const platform::AppDatabase none;
    EXPECT_EQ(Statistics::dailyGamesWon(none), 0);
    EXPECT_EQ(Statistics::dailyCurrentStreak(none), 0);
    EXPECT_FALSE(Statistics::dailyWinPercentage(none));
    EXPECT_FALSE(Statistics::hasCompletedDaily(host::Date::now(), none));
    // The custom count is optional, so a missing database shows as no value, where the daily count
    // above answers 0.
    EXPECT_FALSE(Statistics::customGamesWon(one, none));
    // Nothing is expected of the result: the test passes when the call returns without a database
    // to write to.
    Statistics::createMockDailyMatches({host::Date::now()}, none);
}

TEST_F(Queries, MockWritersFillWonRows) {
    Statistics::createMockDailyMatches({StatisticsFixture::noonDate(5), StatisticsFixture::noonDate(6)},
                                       database);
    Statistics::createMockCustomMatches({StatisticsFixture::noonDate(5)}, database);
    EXPECT_EQ(Statistics::dailyGamesWon(database), 2);
    // The two dates are neighbouring days, so a streak of 2 shows that each row took its day from
    // its date.
    EXPECT_EQ(Statistics::dailyMaxStreak(database), 2);
    EXPECT_EQ(Statistics::customGamesWon(one, database), 1);
    const auto score = Statistics::dailyBestScore(database);
    ASSERT_TRUE(score);
    // The mock figures are random, so only the range of the score can be checked.
    EXPECT_GE(*score, 0);
    EXPECT_LE(*score, 100);
}

} // namespace
} // namespace klondike::testing
