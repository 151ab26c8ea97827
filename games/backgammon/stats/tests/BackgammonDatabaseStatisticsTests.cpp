#include "games/backgammon/stats/BackgammonDatabaseStatistics.hpp"

#include "games/backgammon/rules/BackgammonGameState.hpp"
#include "games/backgammon/stats/BackgammonGameStatistics.hpp"
#include "platform/contract/tests/StatisticsTestDatabase.hpp"

#include <gtest/gtest.h>

namespace backgammon {
namespace {

BackgammonGameConfiguration oneCubePoint()
{
    BackgammonGameConfiguration config;
    config.doublingCube = BackgammonDoublingCubeUse::enabled;
    return config;
}

// A one-point match: the opening turn, then the next colour offers and the other refuses.
BackgammonGameState finishedMatch()
{
    BackgammonGameState s = BackgammonGameState(host::UUID::random(), oneCubePoint(), BackgammonMatchScore::one, {}, 11)
                                .startRound(true);
    const auto sequence = s.possibleMoves.allFinalBoardStates().front().sequences.front();
    for (const auto& move : sequence) s = s.applying(move);
    s = s.finishTurn();
    const BackgammonColor offering = s.currentTurn;
    return s.requestDouble(offering).rejectDouble(offering);
}

BackgammonCreateSessionMessageData recordOf(const BackgammonGameState& s)
{
    return {BackgammonCreateSessionMessageData::runningGame{{s.moves, s.seed, 0, s.matchScore, s.matchID, 0}}};
}

TEST(BackgammonDatabaseStatistics, AFinishedMatchIsOneRowWonByTheLocalSeatOfTheWinningColour)
{
    const platform::AppDatabase database = platform::statisticsTestDatabase<BackgammonDatabaseStatistics>();
    const BackgammonGameState match = finishedMatch();
    ASSERT_TRUE(match.isMatchOver(match.endingReason));
    const bool localIsLight = winner(match.endingReason) == BackgammonColor::light;
    const std::string light = localIsLight ? "local" : "ai_easy";
    const std::string dark = localIsLight ? "ai_easy" : "local";

    BackgammonDatabaseStatistics::writeRunningMatch(recordOf(match), oneCubePoint(), light, dark, database);
    // A resumed finished match is handed to the writer again: still one match, still one win.
    BackgammonDatabaseStatistics::writeRunningMatch(recordOf(match), oneCubePoint(), light, dark, database);
    EXPECT_EQ(BackgammonDatabaseStatistics::matchesPlayed(database), 1);
    EXPECT_EQ(BackgammonDatabaseStatistics::matchesWon(database), 1);

    // The same match seen from a device whose player lost it.
    const platform::AppDatabase other = platform::statisticsTestDatabase<BackgammonDatabaseStatistics>();
    BackgammonDatabaseStatistics::writeRunningMatch(recordOf(match), oneCubePoint(), dark, light, other);
    EXPECT_EQ(BackgammonDatabaseStatistics::matchesPlayed(other), 1);
    EXPECT_EQ(BackgammonDatabaseStatistics::matchesWon(other), 0);
    // The round was written beside the match, once.
    EXPECT_EQ(database.countOrLog("count", "backgammonRounds", "1"), 1);
    EXPECT_EQ(BackgammonDatabaseStatistics::roundsWon(database, BackgammonEndingReason::lightForfeitedByCube,
                                                      BackgammonEndingReason::darkForfeitedByCube),
              1);
}

TEST(BackgammonDatabaseStatistics, ALogThatDoesNotReplayWritesNothing)
{
    const platform::AppDatabase database = platform::statisticsTestDatabase<BackgammonDatabaseStatistics>();
    BackgammonGameState match = finishedMatch();
    match.moves.insert(match.moves.begin() + 1, BackgammonAction::diceroll({6, 6}));
    BackgammonDatabaseStatistics::writeRunningMatch(recordOf(match), oneCubePoint(), "local", "ai_easy", database);
    EXPECT_EQ(database.countOrLog("count", "backgammonMatches", "1"), 0);
}

// The round's counters follow the log: the opening roll is the opener's first roll, the moves
// of the first turn are counted for that colour, the refused double ends the round forfeited.
TEST(BackgammonGameStatistics, TheRefusedDoubleEndsTheOnlyRoundWithItsCounters)
{
    const BackgammonGameState match = finishedMatch();
    const auto creation = recordOf(match);
    const auto& record = std::get<BackgammonCreateSessionMessageData::runningGame>(creation.value).state;
    const auto counted = BackgammonGameStatistics::make(oneCubePoint(), record);
    ASSERT_TRUE(counted);
    ASSERT_EQ(counted->roundsStatistics.size(), 1u);
    const auto& round = counted->roundsStatistics.front();
    const BackgammonColor refusing = match.moves.back().requester == BackgammonColor::light ? BackgammonColor::dark
                                                                                             : BackgammonColor::light;
    EXPECT_EQ(round.endingReason, refusing == BackgammonColor::light ? BackgammonEndingReason::lightForfeitedByCube
                                                                     : BackgammonEndingReason::darkForfeitedByCube);
    BackgammonRoundStatistics copy = round;
    const BackgammonPlayerStats& opener = copy.of(refusing);
    const BackgammonPlayerStats& offerer = copy.of(opponent(refusing));
    EXPECT_TRUE(opener.firstRoll);
    EXPECT_FALSE(offerer.firstRoll);
    EXPECT_EQ(opener.moves + opener.piecesCaptured, 2);
    EXPECT_EQ(opener.doublingCubesRejected, 1);
    EXPECT_EQ(offerer.doublingCubesAsked, 1);
    EXPECT_EQ(offerer.score, 1);
    EXPECT_EQ(counted->matchScore, 1);
}

// Writes a completed match whose local player (light) scored `finalScore` in its last round.
void writeRounds(const platform::AppDatabase& database, int rounds)
{
    const host::UUID id = host::UUID::random();
    const auto& bytes = id.bytes();
    const host::SqlBlob blob(bytes.begin(), bytes.end());
    database.writeOrLog("test rows", [&](host::Database& db) {
        db.execute(R"(INSERT INTO "backgammonMatches" ("id", "createdAt", "updatedAt", "startedAt", "finishedAt",
            "matchScore", "themeUsed", "playedVsHuman", "completed", "won")
            VALUES (?, '2026-01-01 00:00:00.000', '2026-01-01 00:00:00.000', '2026-01-01 00:00:00.000',
            '4001-01-01 00:00:00.000', 15, 'classic', 0, 1, 1))",
                   {blob});
        for (int i = 0; i < rounds; ++i) {
            db.execute(R"(INSERT INTO "backgammonRounds" VALUES (?, ?, 1, '2026-01-01 00:00:00.000',
                '2026-01-01 00:00:00.000', 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 2, 3, 0, 0, ?, 0,
                0, 0, 0, 0, 0, 0, 2, 1, 'lightSingleGame', 0, 0, 15, 1, 1, 'local', 'ai_easy'))",
                       {std::to_string(i), blob, std::int64_t{i + 1}});
        }
    });
}

// A match of eleven rounds: its final score is the eleventh round's, although as text the
// round "9" sorts after "10".
TEST(BackgammonDatabaseStatistics, TheScoreOfALongMatchIsItsLastRoundsInNumericOrder)
{
    const platform::AppDatabase database = platform::statisticsTestDatabase<BackgammonDatabaseStatistics>();
    writeRounds(database, 11);
    writeRounds(database, 3);
    EXPECT_EQ(BackgammonDatabaseStatistics::localScores(database), (std::vector<std::int64_t>{11, 3}));
    EXPECT_EQ(BackgammonDatabaseStatistics::lowestScore(database), 3);
    EXPECT_EQ(BackgammonDatabaseStatistics::highestScore(database), 11);
    EXPECT_EQ(BackgammonDatabaseStatistics::averageScore(database), 7);
    EXPECT_EQ(BackgammonDatabaseStatistics::totalScore(database), 14);
    EXPECT_EQ(BackgammonDatabaseStatistics::localSum(database, "lightMoves", "darkMoves"), 14 * 2);
    EXPECT_EQ(BackgammonDatabaseStatistics::localSum(database, "darkMoves", "lightMoves"), 14 * 3)
        << "crossed columns read the opponent's side";
    EXPECT_EQ(BackgammonDatabaseStatistics::roundsWon(database, BackgammonEndingReason::lightSingleGame,
                                                      BackgammonEndingReason::darkSingleGame),
              14);
    EXPECT_EQ(BackgammonDatabaseStatistics::averageDoublingCubeValue(database), 2);
    EXPECT_FLOAT_EQ(BackgammonDatabaseStatistics::winPercentage(database), 100.0f);
}

TEST(BackgammonDatabaseStatistics, AnEmptyDatabaseHasZeroCountsAndNoScores)
{
    const platform::AppDatabase database = platform::statisticsTestDatabase<BackgammonDatabaseStatistics>();
    EXPECT_EQ(BackgammonDatabaseStatistics::matchesPlayed(database), 0);
    EXPECT_EQ(BackgammonDatabaseStatistics::matchesCompleted(database), 0);
    EXPECT_FLOAT_EQ(BackgammonDatabaseStatistics::winPercentage(database), 0.0f);
    EXPECT_EQ(BackgammonDatabaseStatistics::lowestScore(database), std::nullopt);
    EXPECT_EQ(BackgammonDatabaseStatistics::totalScore(database), 0);
    EXPECT_EQ(BackgammonDatabaseStatistics::averageDoublingCubeValue(database), 0);
    const platform::AppDatabase none{};
    EXPECT_EQ(BackgammonDatabaseStatistics::matchesWon(none), 0);
    EXPECT_EQ(BackgammonDatabaseStatistics::localScores(none), std::nullopt);
}

} // namespace
} // namespace backgammon
