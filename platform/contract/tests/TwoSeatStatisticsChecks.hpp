#pragma once

#include "host/log/Log.hpp"
#include "host/sql/DatabaseMigrator.hpp"
#include "platform/contract/StatisticsTableText.hpp"
#include "platform/contract/TwoSeatGameStatistics.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// The checks every two-seat game's statistics pass (see platform::TwoSeatGameStatistics), run
// by each game's tests with its own statistics type and its own figures' queries.
namespace platform::testing {

// The seats and the match id the two-seat games' statistics tests store matches with.
using Seat = StatisticsTestSeat;
inline const host::UUID testMatchId = *host::UUID::parse("E621E1F8-C36C-495A-93FC-0C247A3E6E5F");

// A two-seat game's statistics over a migrated in-memory database: matches stored as the game
// stores them (with the default configuration), rows written directly, and the table read back.
template <typename Statistics, typename CreationData, typename Configuration>
class TwoSeatStatisticsFixture : public ::testing::Test, protected StatisticsUnderTest<Statistics> {
protected:
    using Figures = typename Statistics::Figures;
    using Record = TwoSeatFigureRecord<Statistics::table>;

    void store(const CreationData& data, const std::vector<StatisticsTestSeat>& seats) {
        StatisticsUnderTest<Statistics>::store(data, Configuration{}, seats);
    }

    // Every row, oldest first.
    std::vector<Record> rows() {
        return StatisticsUnderTest<Statistics>::template rows<Record>(
            std::string(Statistics::table.matches.table));
    }

    // The stores left one row, that of the match `testMatchId`: created at `created` (its first
    // write), rewritten since, held by these occupants (the first side's first).
    void expectTheRewrittenRow(const std::vector<Record>& stored,
                               std::chrono::system_clock::time_point created, const std::string& first,
                               const std::string& second) {
        ASSERT_EQ(stored.size(), 1u);
        EXPECT_EQ(stored[0].id, testMatchId.uuidString());
        EXPECT_EQ(stored[0].createdAt, created);
        EXPECT_GT(stored[0].updatedAt, created);
        EXPECT_EQ(stored[0].playerWhite, first);
        EXPECT_EQ(stored[0].playerBlack, second);
    }

    // A match of the given occupants (the first side's first) and figures, written directly.
    void addRow(const std::string& first, const std::string& second, std::optional<std::string> winner,
                Figures figures = {}) {
        figures.winner = std::move(winner);
        Statistics::updateDatabase(this->database, host::UUID::random(), std::chrono::system_clock::now(),
                                   first, second, figures);
    }
};

// The texts that made and make a game's table, to the byte: the creation text stays in every
// database made with it.
struct TwoSeatStatements {
    std::string creationName;
    std::string creation;
    std::string droppingDifficultyName;
    std::string droppingDifficulty;
    std::string upsert;
};

// One query of the statistics page, with the line its failed read logs.
struct TwoSeatQueryCase {
    std::string failureLine;
    std::function<std::optional<double>(const AppDatabase&)> query;
};

// A query answering an optional number of any kind, as a case.
template <typename Query> TwoSeatQueryCase numberQuery(std::string failureLine, Query query) {
    return {std::move(failureLine), [query](const AppDatabase& in) -> std::optional<double> {
                const auto value = query(in);
                return value ? std::optional<double>(static_cast<double>(*value)) : std::nullopt;
            }};
}

template <typename Statistics> std::vector<TwoSeatQueryCase> sharedQueryCases() {
    const EmberwickAIConfiguration hard = EmberwickAIConfiguration::hard();
    using S = Statistics;
    return {
        numberQuery("failed getting matched played", &S::matchesPlayed),
        numberQuery("failed getting easy matched played", &S::easyMatchesPlayed),
        numberQuery("failed getting medium matched played", &S::mediumMatchesPlayed),
        numberQuery("failed getting hard matched played", &S::hardMatchesPlayed),
        numberQuery("failed getting total matches won", &S::matchesWonTotal),
        numberQuery("failed getting matches won on difficulty: hard",
                    [=](const AppDatabase& in) { return S::matchesWonOnDiffculty(in, hard); }),
        numberQuery("failed getting total win percentage", &S::matchesWinPercentage),
        numberQuery("failed getting win percentage for difficulty: hard",
                    [=](const AppDatabase& in) { return S::matchesWinPercentageByDifficulty(in, hard); }),
        numberQuery("failed getting total matches draw", &S::matchesDrawTotal),
        numberQuery("failed getting matches draw on difficulty: hard",
                    [=](const AppDatabase& in) { return S::matchesDrawOnDiffculty(in, hard); }),
    };
}

// The shared queries and the game's own ones (its figures' queries and any others).
template <typename Statistics>
std::vector<TwoSeatQueryCase> queryCases(const std::vector<TwoSeatOwnFigure>& ownFigures,
                                         const std::vector<TwoSeatQueryCase>& others = {}) {
    std::vector<TwoSeatQueryCase> cases = sharedQueryCases<Statistics>();
    for (const TwoSeatOwnFigure& figure : ownFigures)
        cases.push_back(numberQuery(std::string(figure.failureLine), figure));
    cases.insert(cases.end(), others.begin(), others.end());
    return cases;
}

// The migrations' names and texts, the upsert's text, and the columns the migrations leave.
template <typename Statistics> void expectTheTableAsItAlwaysWas(const TwoSeatStatements& expected) {
    const auto& table = Statistics::table;
    host::DatabaseMigrator migrator;
    Statistics::registerMigrations(migrator);
    EXPECT_EQ(migrator.migrations(),
              (std::vector<std::string>{expected.creationName, expected.droppingDifficultyName}));
    const std::vector<std::string> figures = table.figureColumns();
    EXPECT_EQ(twoSeatCreateStatement(table.matches, figures), expected.creation);
    EXPECT_EQ(twoSeatDroppingDifficultyStatement(table.matches), expected.droppingDifficulty);
    EXPECT_EQ(twoSeatUpsertStatement(table.matches, figures), expected.upsert);

    const AppDatabase database = statisticsTestDatabase<Statistics>();
    const auto columns = database.dbQueue->read([&](host::Database& db) {
        std::vector<std::string> names;
        for (const auto& row : db.fetchAll("PRAGMA table_info(\"" + std::string(table.matches.table) + "\")"))
            names.push_back(row.get<std::string>("name"));
        return names;
    });
    std::vector<std::string> expectedColumns{"id", "createdAt", "updatedAt", "playerWhite", "playerBlack"};
    expectedColumns.insert(expectedColumns.end(), figures.begin(), figures.end());
    expectedColumns.push_back("winner");
    EXPECT_EQ(columns, expectedColumns);
}

// A table as the first migration alone left it (the difficulty column still there), holding a
// finished match with a distinct value in every figure column: dropping the difficulty keeps the
// row, and it reads back whole.
template <typename Statistics> void expectRowsKeptWhenTheDifficultyGoes() {
    const auto& table = Statistics::table;
    const std::vector<std::string> figures = table.figureColumns();
    auto queue = host::DatabaseQueue::inMemory();
    host::DatabaseMigrator first;
    first.registerMigration(std::string(table.migrations.creation), [&](host::Database& db) {
        db.execute(twoSeatCreateStatement(table.matches, figures));
    });
    first.migrate(*queue);
    host::SqlArguments row{"A",   "2025-01-01 10:00:00.000", "2025-01-01 10:05:00.000", "local", "ai_hard",
                           "hard"};
    std::string places = "?, ?, ?, ?, ?, ?";
    for (std::size_t i = 0; i < figures.size(); ++i) {
        row.emplace_back(static_cast<std::int64_t>(i + 1));
        places += ", ?";
    }
    row.emplace_back(std::string(table.matches.firstSide));
    queue->write([&](host::Database& db) {
        db.execute(
            "INSERT INTO " + tabletext::quotedName(table.matches.table) + " VALUES (" + places + ", ?)", row);
    });
    host::DatabaseMigrator full;
    Statistics::registerMigrations(full);
    full.migrate(*queue);

    using Record = TwoSeatFigureRecord<Statistics::table>;
    const auto kept = queue->read([&](host::Database& db) {
        return db.fetchAll<Record>("SELECT * FROM " + tabletext::quotedName(table.matches.table), {},
                                   Record::fromRow);
    });
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(kept[0].id, "A");
    EXPECT_EQ(kept[0].playerWhite, "local");
    EXPECT_EQ(kept[0].playerBlack, "ai_hard");
    EXPECT_EQ(kept[0].winner, std::string(table.matches.firstSide));
    EXPECT_LT(kept[0].createdAt, kept[0].updatedAt);
    const std::size_t count = table.figures.size();
    for (std::size_t i = 0; i < count; ++i) {
        EXPECT_EQ(kept[0].figures.*table.figures[i].firstSide, static_cast<std::int64_t>(i + 1))
            << figures[i];
        EXPECT_EQ(kept[0].figures.*table.figures[i].secondSide, static_cast<std::int64_t>(count + i + 1))
            << figures[count + i];
    }
}

// The shared lifetime counts over the game's own table: the local player's finished matches on
// either side, by the bot's difficulty; a match of others or one still running counts nowhere,
// and a match with the local player on both sides counts once.
template <typename Statistics> void expectTheLocalPlayersCounts() {
    const TwoSeatMatchStatistics& matches = Statistics::table.matches;
    const AppDatabase database = statisticsTestDatabase<Statistics>();
    const auto add = [](const AppDatabase& in, const char* first, const char* second,
                        std::optional<std::string_view> winner) {
        typename Statistics::Figures figures{};
        if (winner)
            figures.winner = std::string(*winner);
        Statistics::updateDatabase(in, host::UUID::random(), std::chrono::system_clock::now(), first, second,
                                   figures);
    };
    add(database, "local", "ai_hard", matches.firstSide);
    add(database, "ai_hard", "local", matches.secondSide);
    add(database, "local", "ai_easy", matches.secondSide);
    add(database, "human", "local", matches.drawWinner);
    add(database, "ai_medium", "human", matches.firstSide);
    add(database, "local", "ai_medium", std::nullopt);
    const EmberwickAIConfiguration easy = EmberwickAIConfiguration::easy();
    const EmberwickAIConfiguration hard = EmberwickAIConfiguration::hard();
    EXPECT_EQ(Statistics::matchesPlayed(database), 4);
    EXPECT_EQ(Statistics::easyMatchesPlayed(database), 1);
    EXPECT_EQ(Statistics::mediumMatchesPlayed(database), 0);
    EXPECT_EQ(Statistics::hardMatchesPlayed(database), 2);
    EXPECT_EQ(Statistics::matchesWonTotal(database), 2);
    EXPECT_EQ(Statistics::matchesWonOnDiffculty(database, hard), 2);
    EXPECT_EQ(Statistics::matchesWonOnDiffculty(database, easy), 0);
    EXPECT_EQ(Statistics::matchesDrawTotal(database), 1);
    EXPECT_EQ(Statistics::matchesDrawOnDiffculty(database, hard), 0);
    EXPECT_EQ(Statistics::matchesWinPercentage(database), 50.0f);
    EXPECT_EQ(Statistics::matchesWinPercentageByDifficulty(database, hard), 100.0f);
    EXPECT_EQ(Statistics::matchesWinPercentageByDifficulty(database, easy), 0.0f);

    const AppDatabase both = statisticsTestDatabase<Statistics>();
    add(both, "local", "local", matches.firstSide);
    EXPECT_EQ(Statistics::matchesPlayed(both), 1);
    EXPECT_EQ(Statistics::matchesWonTotal(both), 1);
}

// Without a database every query answers nothing, and nothing is written or logged.
template <typename Statistics>
void expectNothingWithoutADatabase(const std::vector<TwoSeatQueryCase>& cases) {
    host::ScopedLogCapture capture;
    const AppDatabase closed;
    Statistics::updateDatabase(closed, host::UUID::random(), std::chrono::system_clock::now(), "local",
                               "ai_easy", {});
    for (const TwoSeatQueryCase& queryCase : cases)
        EXPECT_EQ(queryCase.query(closed), std::nullopt) << queryCase.failureLine;
    EXPECT_TRUE(capture.sink().records().empty());
}

// A table without finished matches gives zeros (percentages too), not nothing: an unfinished
// match counts nowhere, whatever its figures (here every one of them other than 0).
template <typename Statistics>
void expectZerosWithoutFinishedMatches(const std::vector<TwoSeatQueryCase>& cases) {
    const AppDatabase database = statisticsTestDatabase<Statistics>();
    for (const TwoSeatQueryCase& queryCase : cases)
        EXPECT_EQ(queryCase.query(database), 0.0) << queryCase.failureLine << ", empty table";
    typename Statistics::Figures unfinished{};
    std::int64_t value = 0;
    for (const auto& figure : Statistics::table.figures) {
        unfinished.*figure.firstSide = ++value;
        unfinished.*figure.secondSide = ++value;
    }
    Statistics::updateDatabase(database, host::UUID::random(), std::chrono::system_clock::now(), "local",
                               "ai_hard", unfinished);
    for (const TwoSeatQueryCase& queryCase : cases)
        EXPECT_EQ(queryCase.query(database), 0.0) << queryCase.failureLine << ", an unfinished match";
}

// A table that cannot be read or written: the write is logged and skipped, and every query logs
// its own line and answers nothing.
template <typename Statistics>
void expectFailuresLoggedAndAbsent(const std::vector<TwoSeatQueryCase>& cases) {
    const AppDatabase database = statisticsTestDatabase<Statistics>();
    database.dbQueue->write([](host::Database& db) {
        db.execute("DROP TABLE \"" + std::string(Statistics::table.matches.table) + "\"");
    });
    host::ScopedLogCapture capture;
    typename Statistics::Figures figures{};
    figures.winner = "White";
    Statistics::updateDatabase(database, host::UUID::random(), std::chrono::system_clock::now(), "local",
                               "ai_easy", figures);
    EXPECT_TRUE(capture.contains("failed updating match with id: "));
    for (const TwoSeatQueryCase& queryCase : cases) {
        EXPECT_EQ(queryCase.query(database), std::nullopt) << queryCase.failureLine;
        EXPECT_TRUE(capture.contains(queryCase.failureLine + " (")) << queryCase.failureLine;
    }
}

// The checks above as one suite over a game's case, a type naming:
//   Statistics                 the game's statistics type
//   statements()               TwoSeatStatements, today's texts
//   queries()                  queryCases<Statistics>(its own figures' queries, any other query)
// A game's tests instantiate it: INSTANTIATE_TYPED_TEST_SUITE_P(Game, TwoSeatStatisticsTable, Case).
template <typename Case> class TwoSeatStatisticsTable : public ::testing::Test {};
TYPED_TEST_SUITE_P(TwoSeatStatisticsTable);

TYPED_TEST_P(TwoSeatStatisticsTable, IsMadeAndWrittenAsItAlwaysWas) {
    expectTheTableAsItAlwaysWas<typename TypeParam::Statistics>(TypeParam::statements());
}

TYPED_TEST_P(TwoSeatStatisticsTable, KeepsStoredRowsWhenTheDifficultyColumnGoes) {
    expectRowsKeptWhenTheDifficultyGoes<typename TypeParam::Statistics>();
}

TYPED_TEST_P(TwoSeatStatisticsTable, CountsTheLocalPlayersFinishedMatches) {
    expectTheLocalPlayersCounts<typename TypeParam::Statistics>();
}

TYPED_TEST_P(TwoSeatStatisticsTable, AnswersNothingWithoutADatabase) {
    expectNothingWithoutADatabase<typename TypeParam::Statistics>(TypeParam::queries());
}

TYPED_TEST_P(TwoSeatStatisticsTable, GivesZerosWithoutFinishedMatches) {
    expectZerosWithoutFinishedMatches<typename TypeParam::Statistics>(TypeParam::queries());
}

TYPED_TEST_P(TwoSeatStatisticsTable, LogsFailuresAndAnswersNothing) {
    expectFailuresLoggedAndAbsent<typename TypeParam::Statistics>(TypeParam::queries());
}

REGISTER_TYPED_TEST_SUITE_P(TwoSeatStatisticsTable, IsMadeAndWrittenAsItAlwaysWas,
                            KeepsStoredRowsWhenTheDifficultyColumnGoes, CountsTheLocalPlayersFinishedMatches,
                            AnswersNothingWithoutADatabase, GivesZerosWithoutFinishedMatches,
                            LogsFailuresAndAnswersNothing);

} // namespace platform::testing
