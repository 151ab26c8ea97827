/*
 * Checks what a match leaves in the statistics table and what the lifetime queries make of it.
 * Tests of writing build a move record with running and withOpening, pass it to the fixture's
 * store and inspect rows. Tests of the averages insert finished rows through addRow, so no moves
 * have to be played. ReversiTable hands the SQL texts and the two average queries to the shared
 * typed suite.
 */
#include "games/reversi/rules/tests/MoveRecords.hpp"
#include "games/reversi/stats/ReversiDatabaseStatistics.hpp"
#include "games/reversi/stats/ReversiMatch.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"
#include "host/sql/SqlDate.hpp"
#include "platform/contract/PlayerSlotOccupantType.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"
#include "platform/contract/tests/TwoSeatStatisticsChecks.hpp"

#include <gtest/gtest.h>

namespace reversi {
namespace {

using namespace platform::testing;

using platform::EmberwickAIConfiguration;

using testing::withOpening;

// Calls without an id describe the same match, so a second store updates the first one's row. Pass
// another id to get a separate row.
ReversiGameCreationData running(std::vector<PlayerMoveData> moves, host::UUID id = testMatchId) {
    return {ReversiGameCreationData::runningGame{{std::move(moves)}, id}};
}

// Each entry is a seat and a tile, the tile being row * 8 + column: {0, 19} is black on row 2,
// column 3. After these nine moves no white disc is left.
const std::vector<PlayerMoveData> wipeOut = {{0, 19}, {1, 18}, {0, 17}, {1, 11}, {0, 4},
                                             {1, 43}, {0, 51}, {1, 20}, {0, 29}};

class ReversiStatisticsTest
    : public TwoSeatStatisticsFixture<ReversiDatabaseStatistics, ReversiGameCreationData,
                                      ReversiGameConfiguration> {
protected:
    // A finished match with the given players and figures.
    void addRow(const std::string& white, const std::string& black, std::optional<std::string> winner,
                int scoreWhite = 32, int scoreBlack = 32, int flipsWhite = 10, int flipsBlack = 10) {
        // The figures are given by position and all four are ints, so swapping two of them would
        // still compile.
        TwoSeatStatisticsFixture::addRow(white, black, std::move(winner),
                                         {scoreWhite, scoreBlack, flipsWhite, flipsBlack, {}});
    }
};

struct ReversiTable {
    using Statistics = ReversiDatabaseStatistics;
    // The figures run colour by colour here: score and flips for White, then for Black.
    // "aiDifficulty" is created by the first migration and dropped by the second, so the insert
    // does not name it. The conflict clause leaves out "createdAt", which is why a rewritten row
    // keeps its first creation date.
    static platform::testing::TwoSeatStatements statements() {
        return {
            "Create reversi matches",
            R"(CREATE TABLE "reversiMatches" ("id" TEXT NOT NULL PRIMARY KEY, "createdAt" DATETIME NOT NULL, "updatedAt" DATETIME NOT NULL, "playerWhite" TEXT NOT NULL, "playerBlack" TEXT NOT NULL, "aiDifficulty" TEXT NOT NULL, "scoreWhite" INTEGER NOT NULL, "flipsWhite" INTEGER NOT NULL, "scoreBlack" INTEGER NOT NULL, "flipsBlack" INTEGER NOT NULL, "winner" TEXT))",
            "2025-05-27 remove ai difficulty from reversi",
            R"(ALTER TABLE "reversiMatches" DROP COLUMN "aiDifficulty")",
            R"(INSERT INTO "reversiMatches" ("id", "createdAt", "updatedAt", "playerWhite", "playerBlack", "scoreWhite", "flipsWhite", "scoreBlack", "flipsBlack", "winner") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?) ON CONFLICT ("id") DO UPDATE SET "updatedAt" = excluded."updatedAt", "playerWhite" = excluded."playerWhite", "playerBlack" = excluded."playerBlack", "scoreWhite" = excluded."scoreWhite", "flipsWhite" = excluded."flipsWhite", "scoreBlack" = excluded."scoreBlack", "flipsBlack" = excluded."flipsBlack", "winner" = excluded."winner")"};
    }
    static std::vector<platform::testing::TwoSeatQueryCase> queries() {
        return platform::testing::queryCases<Statistics>(
            {Statistics::averageScorePerMatch, Statistics::averageFlipsPerMatch});
    }
};
INSTANTIATE_TYPED_TEST_SUITE_P(Reversi, TwoSeatStatisticsTable, ReversiTable);

TEST_F(ReversiStatisticsTest, EveryStoreRewritesTheRowButItsCreationDate) {
    const auto firstDate = *host::parseSqlDate("2025-03-01 12:00:00.000");
    ReversiGameStatistics opening;
    opening.replay(withOpening({}));
    // Both writes use testMatchId but differ in date, white player and figures, so the check can
    // tell what was replaced. Texts are passed white first, while seats are listed black first:
    // the local player in seat 0 is stored as playerBlack.
    ReversiDatabaseStatistics::updateDatabase(database, testMatchId, firstDate, "ai_hard", "local", opening);
    store(running(withOpening(wipeOut)), {Seat::localPlayer(), Seat::remotePlayer()});
    const auto stored = rows();
    ASSERT_NO_FATAL_FAILURE(expectTheRewrittenRow(stored, firstDate, "human", "local"));
    // Four opening discs and nine placed ones make 13, all of them black at the end.
    EXPECT_EQ(stored[0].figures.scoreBlack, 13);
    EXPECT_EQ(stored[0].figures.scoreWhite, 0);
    EXPECT_EQ(stored[0].winner, "Black");
}

TEST_F(ReversiStatisticsTest, StoresPlayersByTheirOccupantTexts) {
    store(running(withOpening({{0, 19}})), {Seat::localPlayer(), Seat::ai(EmberwickAIConfiguration::hard())});
    // A fresh id keeps this match from overwriting the one stored just above.
    store(running(withOpening({}), host::UUID::random()), {Seat::none(), Seat::remotePlayer()});
    auto stored = rows();
    ASSERT_EQ(stored.size(), 2u);
    // Sorting makes the indexes below independent of the order rows come back in: "ai_hard" sorts
    // before "human".
    std::sort(stored.begin(), stored.end(),
              [](const auto& a, const auto& b) { return a.playerWhite < b.playerWhite; });
    EXPECT_EQ(stored[0].playerWhite, "ai_hard");
    EXPECT_EQ(stored[0].playerBlack, "local");
    // Black has its two opening discs, the one placed on 19 and the one that move flipped: 2 + 1 +
    // 1 = 4. The match is not over, so there is no winner.
    EXPECT_EQ(stored[0].figures.scoreBlack, 4);
    EXPECT_EQ(stored[0].figures.flipsBlack, 1);
    EXPECT_EQ(stored[0].winner, std::nullopt);
    EXPECT_EQ(stored[1].playerWhite, "human");
    EXPECT_EQ(stored[1].playerBlack, "empty");
}

TEST_F(ReversiStatisticsTest, WritesNothingForNewGamesBrokenRecordsOrWithoutADatabase) {
    host::ScopedLogCapture capture;
    store({ReversiGameCreationData::newGame{testMatchId}}, {Seat::localPlayer(), Seat::remotePlayer()});
    store({ReversiGameCreationData::restartGame{testMatchId}}, {Seat::localPlayer(), Seat::remotePlayer()});
    // Black on tile 20 (row 2, column 4) would flip nothing from the opening, so the referee
    // refuses the record.
    store(running(withOpening({{0, 20}})), {Seat::localPlayer(), Seat::remotePlayer()});
    EXPECT_TRUE(capture.contains("refused match with id: E621E1F8-C36C-495A-93FC-0C247A3E6E5F"));
    // The record is legal, but one seat is not enough for a two-seat match.
    store(running(withOpening({})), {Seat::localPlayer()});
    EXPECT_TRUE(rows().empty());

    platform::AppDatabase closed;
    // The refusal above was logged, so the sink is emptied first; the check below then covers only
    // the update without a database.
    capture.sink().clear();
    loop.run([&] {
        return ReversiDatabaseStatistics::updateStatistics(
            running(withOpening({})), ReversiGameConfiguration{},
            std::vector<Seat>{Seat::localPlayer(), Seat::none()}, closed);
    });
    EXPECT_TRUE(capture.sink().records().empty());
    EXPECT_EQ(ReversiDatabaseStatistics::matchesPlayed(closed), std::nullopt);
    EXPECT_EQ(ReversiDatabaseStatistics::matchesWinPercentage(closed), std::nullopt);
    EXPECT_EQ(ReversiDatabaseStatistics::averageScorePerMatch(closed), std::nullopt);
}

// The shared counts: TwoSeatStatisticsTable.countsTheLocalPlayersFinishedMatches.
TEST_F(ReversiStatisticsTest, AveragesTheLocalPlayersOwnSideOverItsFinishedMatches) {
    addRow("local", "ai_medium", "White", 40, 24, 30, 12);
    addRow("ai_hard", "local", "White", 40, 24, 30, 12); // lost as black
    addRow("human", "local", "Draw", 32, 32, 5, 5);      // in the totals, in no difficulty
    addRow("ai_easy", "human", "Black");                 // no local seat: never counted
    EXPECT_EQ(ReversiDatabaseStatistics::matchesPlayed(database), 3);
    // One win in three matches, the draw counting as played but not won. The comparison is exact,
    // so the expression has to round just as the query does.
    EXPECT_EQ(ReversiDatabaseStatistics::matchesWinPercentage(database), 1.0f / 3.0f * 100.0f);
    // Own scores 40, 24 and 32: (96) / 3; own flips 30, 12 and 5: 47 / 3 truncated.
    EXPECT_EQ(ReversiDatabaseStatistics::averageScorePerMatch(database), 32);
    EXPECT_EQ(ReversiDatabaseStatistics::averageFlipsPerMatch(database), 15);
}

TEST_F(ReversiStatisticsTest, ARowWithTheLocalPlayerOnBothSidesCountsOnceAndAveragesTwice) {
    addRow("local", "local", "White", 33, 31, 1, 2);
    EXPECT_EQ(ReversiDatabaseStatistics::matchesPlayed(database), 1);
    EXPECT_EQ(ReversiDatabaseStatistics::matchesWonTotal(database), 1);
    // Both sides are the player's own: (33 + 31) / 2 = 32, where counting one side would give 33
    // or 31.
    EXPECT_EQ(ReversiDatabaseStatistics::averageScorePerMatch(database), 32);
}

TEST_F(ReversiStatisticsTest, MockMatchesAreFinishedMatchesAgainstABot) {
    const auto date = *host::parseSqlDate("2024-12-24 18:30:00.000");
    // The figures and players are random, so one match would prove little; twenty give the ranges
    // and both seats a chance to show up.
    for (int i = 0; i < 20; ++i)
        ReversiDatabaseStatistics::createMockMatch(date, database);
    const auto stored = rows();
    ASSERT_EQ(stored.size(), 20u);
    for (const ReversiMatch& match : stored) {
        EXPECT_EQ(match.createdAt, date);
        EXPECT_EQ(match.figures.scoreWhite + match.figures.scoreBlack, 64);
        EXPECT_GE(match.figures.flipsWhite, 1);
        EXPECT_LE(match.figures.flipsBlack, 80);
        EXPECT_TRUE(match.winner == "White" || match.winner == "Black" || match.winner == "Draw");
        const bool localWhite = match.playerWhite == "local";
        // The local player may sit on either side; whichever side is left has to be a bot.
        const std::string& bot = localWhite ? match.playerBlack : match.playerWhite;
        EXPECT_TRUE(localWhite || match.playerBlack == "local");
        EXPECT_TRUE(bot == "ai_easy" || bot == "ai_medium" || bot == "ai_hard") << bot;
    }
    EXPECT_EQ(ReversiDatabaseStatistics::matchesPlayed(database), 20);
}

} // namespace
} // namespace reversi
