#include "games/backgammon/stats/BackgammonDatabaseStatistics.hpp"

#include "games/backgammon/rules/BackgammonGameState.hpp"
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
}

TEST(BackgammonDatabaseStatistics, ALogThatDoesNotReplayWritesNothing)
{
    const platform::AppDatabase database = platform::statisticsTestDatabase<BackgammonDatabaseStatistics>();
    BackgammonGameState match = finishedMatch();
    match.moves.insert(match.moves.begin() + 1, BackgammonAction::diceroll({6, 6}));
    BackgammonDatabaseStatistics::writeRunningMatch(recordOf(match), oneCubePoint(), "local", "ai_easy", database);
    EXPECT_EQ(database.countOrLog("count", "backgammonMatches", "1"), 0);
}

} // namespace
} // namespace backgammon
