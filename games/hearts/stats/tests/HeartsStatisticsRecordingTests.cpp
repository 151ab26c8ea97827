/*
 * Checks what recording a match writes, from a score ledger and the four seats to the match,
 * player and round rows. Recording the same match again updates its rows, since they are keyed by
 * the match id, the seat and the round number. The tests enter at different depths: the
 * asynchronous update, the direct recording call, or the computing of statistics followed by the
 * database write. The last tests make one write fail with a trigger, or leave out the database.
 */
#include "games/hearts/rules/HeartsBotMatch.hpp"
#include "games/hearts/stats/HeartsDatabaseRecords.hpp"
#include "games/hearts/stats/tests/HeartsStatsFixture.hpp"
#include "host/async/TestMainLoop.hpp"
#include "host/log/Log.hpp"
#include "host/sql/SqlDate.hpp"

namespace hearts {
namespace {

using namespace hearts::testing;
using cards::Rank;
using cards::RankAndSuit;
using cards::Suit;
using Create = HeartsCreateSessionMessageData;

// Fixed, so that repeated recordings meet the same keys and refresh rows instead of adding a
// match.
const host::UUID matchID = *host::UUID::parse("0A1B2C3D-0000-4000-8000-000000000001");

Create running(const HeartsScoreLedger& ledger) {
    return {Create::runningGame{matchID, HeartsGameStateData{ledger, {}}}};
}

// Stands in for a seat: the update takes a list of this type, and the text it returns ends up as
// the seat's playerType.
struct FakeSeat {
    std::string text;
    std::string analyticsName() const { return text; }
};

TEST(HeartsStatisticsRecording, AMatchBeforeAnyPassHasItsMatchAndSeatRowsOnly) {
    const auto database = heartsDatabase();
    host::TestMainLoop loop;
    // The update hands its work to the loop, which has to run it before the rows are counted.
    loop.run([&] {
        return HeartsDatabaseStatistics::updateStatistics(
            running(HeartsScoreLedger()), HeartsGameConfiguration{},
            std::vector<FakeSeat>{{"local"}, {"ai_hard"}, {"human"}, {"empty"}}, database);
    });
    EXPECT_EQ(countRows(database, "SELECT COUNT(*) AS n FROM heartsMatches WHERE completed = 0"), 1);
    // A ledger without a trade or a trick has no round yet, so there is nothing to write for any
    // seat.
    EXPECT_EQ(countRows(database, "SELECT COUNT(*) AS n FROM heartsRounds"), 0);
    const auto types = database.dbQueue->read([](host::Database& db) {
        std::vector<std::string> list;
        // SQL promises no order without ORDER BY, and the list is compared seat by seat.
        for (const auto& row : db.fetchAll("SELECT * FROM heartsPlayers ORDER BY playerSlot")) {
            list.push_back(HeartsDatabasePlayers::fromRow(row).playerType);
        }
        return list;
    });
    EXPECT_EQ(types, (std::vector<std::string>{"local", "ai_hard", "human", "empty"}));
}

TEST(HeartsStatisticsRecording, NewAndRestartedMatchesWriteNothing) {
    const auto database = heartsDatabase();
    // A new game has no ledger to record, so not even the match row appears.
    HeartsDatabaseStatistics::recordMatch(Create::makeNewGame(),
                                          occupants({"local", "ai_easy", "ai_easy", "ai_easy"}), database);
    EXPECT_EQ(countRows(database, "SELECT COUNT(*) AS n FROM heartsMatches"), 0);
}

TEST(HeartsStatisticsRecording, RecordingAgainRefreshesTheSameRows) {
    const auto database = heartsDatabase();
    const auto seats = occupants({"local", "ai_easy", "ai_medium", "ai_hard"});
    HeartsScoreLedger ledger;
    // A trade alone is enough to open round 0 in the ledger.
    ledger.recordTraded(0, {{Rank::ace, Suit::clubs}});
    // A fixed moment lets the stored creation date be compared exactly; the second write uses a
    // time one hour later.
    const auto first = std::chrono::system_clock::time_point(std::chrono::hours(24 * 365 * 50));
    HeartsDatabaseStatistics::updateDatabase(
        database, HeartsDatabaseStatistics::getStatistics(ledger, seats, database, matchID), seats, matchID,
        false, first);
    // A trade-only round: four rows of nothing.
    EXPECT_EQ(countRows(database,
                        "SELECT COUNT(*) AS n FROM heartsRounds WHERE numberOfPoints = 0 AND handsTaken = 0 "
                        "AND completed = 0"),
              4);
    // The queen of spades is 13 points and the heart 1, so seat 2 has 14 points from one trick.
    ledger.record(2, {{Rank::queen, Suit::spades}, {Rank::two, Suit::hearts}});
    HeartsDatabaseStatistics::updateDatabase(
        database, HeartsDatabaseStatistics::getStatistics(ledger, seats, database, matchID), seats, matchID,
        false, first + std::chrono::hours(1));
    EXPECT_EQ(countRows(database, "SELECT COUNT(*) AS n FROM heartsMatches"), 1);
    // The second write meets the keys of the first, four seats in round 0, so there are still 4
    // rows and not 8.
    EXPECT_EQ(countRows(database, "SELECT COUNT(*) AS n FROM heartsRounds"), 4);
    EXPECT_EQ(countRows(database, "SELECT numberOfPoints AS n FROM heartsRounds WHERE playerSlot = 2"), 14);
    const auto match = database.dbQueue->read([](host::Database& db) {
        return HeartsDatabaseMatch::fromRow(*db.fetchOne("SELECT * FROM heartsMatches"));
    });
    EXPECT_EQ(match.createdAt, host::formatSqlDate(first));
    EXPECT_NE(match.updatedAt, match.createdAt);
    EXPECT_EQ(match.id, matchID);
    const auto round = database.dbQueue->read([](host::Database& db) {
        return HeartsDatabaseRounds::fromRow(*db.fetchOne("SELECT * FROM heartsRounds WHERE playerSlot = 2"));
    });
    EXPECT_EQ(round.matchId, matchID);
    EXPECT_EQ(round.playerSlot, 2);
    // The update keeps the creation date of the trade-only write and moves only the update date,
    // even though the points have changed since.
    EXPECT_EQ(round.createdAt, host::formatSqlDate(first));
    EXPECT_NE(round.updatedAt, round.createdAt);
    EXPECT_EQ(round.roundNumber, 0);
    EXPECT_EQ(round.numberOfPoints, 14);
    EXPECT_EQ(round.handsTaken, 1);
    EXPECT_FALSE(round.shootTheMoon);
    EXPECT_FALSE(round.completed);
}

TEST(HeartsStatisticsRecording, AFinishedMatchIsCompletedWithSixteenRoundRows) {
    const auto database = heartsDatabase();
    const auto outcome = playBotMatch(2024);
    // A match that got stuck would have no final result, and the counts below would mean nothing.
    ASSERT_FALSE(outcome.lockedUp);
    HeartsDatabaseStatistics::recordMatch(running(outcome.ledger),
                                          occupants({"local", "ai_easy", "ai_easy", "ai_hard"}), database);
    EXPECT_EQ(countRows(database, "SELECT COUNT(*) AS n FROM heartsMatches WHERE completed = 1"), 1);
    // Four rounds of four seats give 16 rows, numbered 0 to 3. The next check makes sure the end
    // of the match does not leave an empty fifth round behind.
    EXPECT_EQ(countRows(database, "SELECT COUNT(*) AS n FROM heartsRounds WHERE completed = 1"), 16);
    EXPECT_EQ(countRows(database, "SELECT COUNT(*) AS n FROM heartsRounds WHERE roundNumber = 4"), 0);
    // Each round has 13 tricks, so four rounds give 52 whoever took them.
    EXPECT_EQ(countRows(database, "SELECT SUM(handsTaken) AS n FROM heartsRounds"), 52);
    // The sum is taken from the ledger and not fixed at 26 a round, because a moon changes how
    // many points a round hands out.
    EXPECT_EQ(countRows(database, "SELECT SUM(numberOfPoints) AS n FROM heartsRounds"),
              outcome.ledger.totalScore(0) + outcome.ledger.totalScore(1) + outcome.ledger.totalScore(2) +
                  outcome.ledger.totalScore(3));
}

TEST(HeartsStatisticsRecording, ShootingTheMoon) {
    HeartsScoreLedger::Round round;
    std::vector<RankAndSuit> hearts;
    for (Rank rank : cards::allRanks) {
        hearts.push_back({rank, Suit::hearts});
    }
    hearts.push_back({Rank::queen, Suit::spades});
    // One made-up trick gives seat 1 all 13 hearts and the queen of spades, 26 points in all. It
    // has more cards than a real trick, which does not matter here: the points follow from who
    // took the cards.
    round.tricks.push_back({1, hearts});
    // The empty database argument shows that the statistics come from the ledger alone.
    const auto stats = HeartsDatabaseStatistics::getStatistics(
        HeartsScoreLedger({round}), occupants({"local", "a", "b", "c"}), {}, matchID);
    ASSERT_EQ(stats.size(), 4u);
    EXPECT_TRUE(stats[1].shootToTheMoon);
    // The 26 points move from the shooter to the others: seat 1 has 0 and seat 0 has 26 without
    // taking a card.
    EXPECT_EQ(stats[1].score, 0);
    EXPECT_EQ(stats[0].score, 26);
    EXPECT_FALSE(stats[0].shootToTheMoon);
    // All the points are out, but a round with a single trick is not over, so being done does not
    // follow from the points.
    EXPECT_FALSE(stats[0].isDone);
}

// Refuses every row written into the table from now on, as a full disk would.
void refuseRowsOf(const platform::AppDatabase& database, const std::string& table) {
    database.dbQueue->write([&](host::Database& db) {
        // A BEFORE INSERT trigger also fires for an upsert that would end as an update, so rows
        // already in the table cannot be refreshed either. The trigger has a fixed name, so this
        // can be called once per database.
        db.execute("CREATE TRIGGER refuse BEFORE INSERT ON \"" + table +
                   "\" BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
    });
}

// Whichever step the file refuses, the failure is told as every game's failed write is (on the
// table and on the statistics page), and the other step still lands.
TEST(HeartsStatisticsRecording, AFailedStepIsToldAndTheOtherStepStillLands) {
    const auto seats = occupants({"local", "ai_easy", "ai_easy", "ai_hard"});
    HeartsScoreLedger ledger;
    ledger.recordTraded(0, {{Rank::ace, Suit::clubs}});
    {
        SCOPED_TRACE("the rounds refused");
        const auto database = heartsDatabase();
        refuseRowsOf(database, "heartsRounds");
        std::vector<std::string> told;
        // Subscribed before the recording, so that its failure is heard.
        auto subscription =
            database.writeFailures.sink([&](const std::string& line) { told.push_back(line); });
        HeartsDatabaseStatistics::recordMatch(running(ledger), seats, database);
        // Four rows were due, one for each seat, but the step fails as a whole and is told once.
        EXPECT_EQ(told.size(), 1u);
        EXPECT_EQ(countRows(database, "SELECT COUNT(*) AS n FROM heartsMatches"), 1);
        EXPECT_EQ(countRows(database, "SELECT COUNT(*) AS n FROM heartsRounds"), 0);
    }
    {
        SCOPED_TRACE("the match refused once it was recorded");
        const auto database = heartsDatabase();
        // The match has to be stored before its table starts refusing rows. Rounds refer to it, so
        // without it their step would fail as well and the test could not tell the two apart.
        HeartsDatabaseStatistics::recordMatch(running(ledger), seats, database);
        refuseRowsOf(database, "heartsMatches");
        std::vector<std::string> told;
        auto subscription =
            database.writeFailures.sink([&](const std::string& line) { told.push_back(line); });
        // Works on a copy of the ledger: closing round 0 and trading again opens round 1, which
        // gives the second recording rows that are not in the file yet.
        HeartsScoreLedger later = ledger;
        later.finishRound();
        later.recordTraded(1, {{Rank::two, Suit::clubs}});
        HeartsDatabaseStatistics::recordMatch(running(later), seats, database);
        EXPECT_EQ(told.size(), 1u);
        // Four rows of round 0 and four of round 1, so the rounds were written although the match
        // row could not be updated.
        EXPECT_EQ(countRows(database, "SELECT COUNT(*) AS n FROM heartsRounds"), 8) << "the new round landed";
    }
}

TEST(HeartsStatisticsRecording, WithoutADatabaseNothingIsWritten) {
    host::ScopedLogCapture capture;
    HeartsDatabaseStatistics::recordMatch(running(HeartsScoreLedger()), occupants({"local"}),
                                          platform::AppDatabase{});
    // There is no file to count rows in, so the log line is what shows that the call ran through
    // without a queue.
    EXPECT_TRUE(capture.contains("created new match record in database"));
}

} // namespace
} // namespace hearts
