#pragma once

#include "games/backgammon/rules/BackgammonCreateSessionMessageData.hpp"
#include "games/backgammon/rules/BackgammonGameConfiguration.hpp"
#include "games/backgammon/rules/BackgammonRounds.hpp"
#include "games/backgammon/stats/BackgammonGameStatistics.hpp"

#include "host/async/Task.hpp"
#include "host/json/UUID.hpp"
#include "host/sql/DatabaseMigrator.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/foundation/Logging.hpp"

#include <chrono>
#include <optional>
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace backgammon {

struct Backgammon;

// The row of one match in "backgammonMatches", one field per column in the table's order
// (dates are UTC texts of host/sql's SqlDate). As written, "themeUsed" is "classic", the finish
// date the distant future and "playedVsHuman" false.
struct DatabaseBackgammonMatches {
    static constexpr const char* databaseTableName = "backgammonMatches";
    // The table's columns in their order; `columnNames` holds the name of each.
    enum class Columns {
        id,
        createdAt,
        updatedAt,
        startedAt,
        finishedAt,
        matchScore,
        themeUsed,
        playedVsHuman,
        completed,
        won
    };
    static constexpr std::array<const char*, 10> columnNames{
        "id",         "createdAt", "updatedAt",     "startedAt", "finishedAt",
        "matchScore", "themeUsed", "playedVsHuman", "completed", "won"};
    static constexpr const char* distantFuture = "4001-01-01 00:00:00.000";

    host::UUID id;
    std::string createdAt, updatedAt, startedAt;
    std::string finishedAt = distantFuture;
    std::int64_t matchScore = 1;
    std::string themeUsed = "classic";
    bool playedVsHuman = false;
    bool completed = false;
    bool won = false;
};

// The row of one round in "backgammonRounds", one field per column in the table's order: the
// round's number in its match (held as text by the table), its match, the dice's seed, the
// colours' counters side by side (undos always 0), the cube, how the round ended, who sat where.
struct DatabaseBackgammonRounds {
    static constexpr const char* databaseTableName = "backgammonRounds";
    enum class Columns {
        id,
        matchId,
        seed,
        createdAt,
        updatedAt,
        lightPiecesCaptured,
        darkPiecesCaptured,
        lightPiecesNested,
        darkPiecesNested,
        lightDiceRolled,
        darkDiceRolled,
        lightDoublesRolled,
        darkDoublesRolled,
        lightPassesForced,
        darkPassesForced,
        lightRollsBlocked,
        darkRollsBlocked,
        lightReentriesBlocked,
        darkReentriesBlocked,
        lightMoves,
        darkMoves,
        lightNumberOfUndos,
        darkNumberOfUndos,
        lightScore,
        darkScore,
        lightDoublingCubesAsked,
        darkDoublingCubesAsked,
        lightDoublingCubesAccepted,
        darkDoublingCubesAccepted,
        lightDoublingCubesRejected,
        darkDoublingCubesRejected,
        doublingCubeValue,
        doulbingCubeEnabled,
        endingReason,
        lightFirstRoll,
        darkFirstRoll,
        matchScore,
        completed,
        isWin,
        lightPlayer,
        darkPlayer
    };
    static constexpr std::array<const char*, 41> columnNames{"id",
                                                             "matchId",
                                                             "seed",
                                                             "createdAt",
                                                             "updatedAt",
                                                             "lightPiecesCaptured",
                                                             "darkPiecesCaptured",
                                                             "lightPiecesNested",
                                                             "darkPiecesNested",
                                                             "lightDiceRolled",
                                                             "darkDiceRolled",
                                                             "lightDoublesRolled",
                                                             "darkDoublesRolled",
                                                             "lightPassesForced",
                                                             "darkPassesForced",
                                                             "lightRollsBlocked",
                                                             "darkRollsBlocked",
                                                             "lightReentriesBlocked",
                                                             "darkReentriesBlocked",
                                                             "lightMoves",
                                                             "darkMoves",
                                                             "lightNumberOfUndos",
                                                             "darkNumberOfUndos",
                                                             "lightScore",
                                                             "darkScore",
                                                             "lightDoublingCubesAsked",
                                                             "darkDoublingCubesAsked",
                                                             "lightDoublingCubesAccepted",
                                                             "darkDoublingCubesAccepted",
                                                             "lightDoublingCubesRejected",
                                                             "darkDoublingCubesRejected",
                                                             "doublingCubeValue",
                                                             "doulbingCubeEnabled",
                                                             "endingReason",
                                                             "lightFirstRoll",
                                                             "darkFirstRoll",
                                                             "matchScore",
                                                             "completed",
                                                             "isWin",
                                                             "lightPlayer",
                                                             "darkPlayer"};

    std::int64_t id = 0;
    host::UUID matchId;
    std::int64_t seed = 0;
    std::string createdAt, updatedAt;
    std::int64_t lightPiecesCaptured = 0, darkPiecesCaptured = 0;
    std::int64_t lightPiecesNested = 0, darkPiecesNested = 0;
    std::int64_t lightDiceRolled = 0, darkDiceRolled = 0;
    std::int64_t lightDoublesRolled = 0, darkDoublesRolled = 0;
    std::int64_t lightPassesForced = 0, darkPassesForced = 0;
    std::int64_t lightRollsBlocked = 0, darkRollsBlocked = 0;
    std::int64_t lightReentriesBlocked = 0, darkReentriesBlocked = 0;
    std::int64_t lightMoves = 0, darkMoves = 0;
    std::int64_t lightNumberOfUndos = 0, darkNumberOfUndos = 0;
    std::int64_t lightScore = 0, darkScore = 0;
    std::int64_t lightDoublingCubesAsked = 0, darkDoublingCubesAsked = 0;
    std::int64_t lightDoublingCubesAccepted = 0, darkDoublingCubesAccepted = 0;
    std::int64_t lightDoublingCubesRejected = 0, darkDoublingCubesRejected = 0;
    std::int64_t doublingCubeValue = 1;
    bool doulbingCubeEnabled = false;
    std::string endingReason = "none";
    bool lightFirstRoll = false, darkFirstRoll = false;
    std::int64_t matchScore = 1;
    bool completed = false;
    bool isWin = false;
    std::string lightPlayer, darkPlayer;

    // The counters of the round and how it ended, in their columns.
    void setCounts(const BackgammonRoundStatistics& counts);
    // The row's values in column order, bound to the upsert of the round.
    host::SqlArguments values() const;
};

// Backgammon's statistics: the tables "backgammonMatches" (one row per match) and
// "backgammonRounds" (one row per round), their migrations and the writer of a match. Nothing
// here throws to its caller: failures are logged under `statistics` and skipped. Database work
// blocks: the save queue runs the writer on a worker.
struct BackgammonDatabaseStatistics {
    using Game = Backgammon;
    using Clock = std::chrono::system_clock;

    static void registerMigrations(host::DatabaseMigrator& migrator);

    // Writes the row of a running match. Seats come in seat order (seat 0 plays light); each
    // seat type answers its occupant text (`analyticsName`, "local" for this device's player).
    template <typename SeatType>
    static host::Task<void>
    updateStatistics(BackgammonCreateSessionMessageData creationData, BackgammonGameConfiguration config,
                     std::vector<SeatType> playerSlots, platform::AppDatabase database) {
        if (playerSlots.size() < 2) {
            platform::logMessage("backgammon statistics need two seats, got " +
                                     std::to_string(playerSlots.size()),
                                 platform::LogCategory::statistics);
            co_return;
        }
        writeRunningMatch(creationData, config, playerSlots[0].analyticsName(),
                          playerSlots[1].analyticsName(), database);
        co_return;
    }

    // The body of updateStatistics: only a running match whose log replays is written. The row
    // is keyed by the match, so writing a match again (a resumed finished match) changes nothing.
    static void writeRunningMatch(const BackgammonCreateSessionMessageData& creationData,
                                  const BackgammonGameConfiguration& config, const std::string& lightPlayer,
                                  const std::string& darkPlayer, const platform::AppDatabase& database);

    // Writes a match and its rounds in one transaction; a row already there (same keys) takes the
    // new values but keeps its creation date. False when the write failed (logged).
    static bool updateDatabase(const platform::AppDatabase& database, const DatabaseBackgammonMatches& match,
                               const std::vector<DatabaseBackgammonRounds>& rounds);

    // For looking at the statistics with many figures: one invented, completed match at each date
    // (in order), or at now and each of the `days` - 1 days before it.
    static void createMockMatches(const std::vector<Clock::time_point>& dates,
                                  const platform::AppDatabase& database);
    static void createMockMatches(int days, const platform::AppDatabase& database);

    // Lifetime figures of the local player. Without a database the three counts are 0 and the
    // rest nothing; a failed read (logged) is nothing, the win percentage then 0.
    static std::optional<std::int64_t> matchesPlayed(const platform::AppDatabase& in);
    static std::optional<std::int64_t> matchesCompleted(const platform::AppDatabase& in);
    static std::optional<std::int64_t> matchesWon(const platform::AppDatabase& in);
    static float winPercentage(const platform::AppDatabase& in);
    // Over completed matches only: the local player's final total of each match.
    static std::optional<std::vector<std::int64_t>> localScores(const platform::AppDatabase& in);
    static std::optional<std::int64_t> lowestScore(const platform::AppDatabase& in);
    static std::optional<std::int64_t> averageScore(const platform::AppDatabase& in);
    static std::optional<std::int64_t> highestScore(const platform::AppDatabase& in);
    static std::optional<std::int64_t> totalScore(const platform::AppDatabase& in);
    // Rounds of completed matches the local player won for either reason.
    static std::optional<std::int64_t> roundsWon(const platform::AppDatabase& in, BackgammonEndingReason a,
                                                 BackgammonEndingReason b);
    // A per-colour counter summed over the sides the local player sat on in completed matches:
    // the light column where they played light, the dark one where they played dark.
    static std::optional<std::int64_t> localSum(const platform::AppDatabase& in, std::string_view lightColumn,
                                                std::string_view darkColumn);

    // The named figures over those two.
    using Figure = std::optional<std::int64_t>;
    static Figure singlesWon(const platform::AppDatabase& in) {
        return roundsWon(in, BackgammonEndingReason::lightSingleGame, BackgammonEndingReason::darkSingleGame);
    }
    static Figure gammonsWon(const platform::AppDatabase& in) {
        return roundsWon(in, BackgammonEndingReason::lightGammon, BackgammonEndingReason::darkGammon);
    }
    static Figure backgammonsWon(const platform::AppDatabase& in) {
        return roundsWon(in, BackgammonEndingReason::lightBackgammon, BackgammonEndingReason::darkBackgammon);
    }
    static Figure moves(const platform::AppDatabase& in) { return localSum(in, "lightMoves", "darkMoves"); }
    static Figure numberOfUndos(const platform::AppDatabase& in) {
        return localSum(in, "lightNumberOfUndos", "darkNumberOfUndos");
    }
    static Figure diceRolled(const platform::AppDatabase& in) {
        return localSum(in, "lightDiceRolled", "darkDiceRolled");
    }
    static Figure doublesRolled(const platform::AppDatabase& in) {
        return localSum(in, "lightDoublesRolled", "darkDoublesRolled");
    }
    static Figure firstRolls(const platform::AppDatabase& in) {
        return localSum(in, "lightFirstRoll", "darkFirstRoll");
    }
    static Figure piecesCaptured(const platform::AppDatabase& in) {
        return localSum(in, "lightPiecesCaptured", "darkPiecesCaptured");
    }
    // Crossed: where the local player was light, the pieces dark took, and the reverse.
    static Figure piecesLost(const platform::AppDatabase& in) {
        return localSum(in, "darkPiecesCaptured", "lightPiecesCaptured");
    }
    static Figure piecesNested(const platform::AppDatabase& in) {
        return localSum(in, "lightPiecesNested", "darkPiecesNested");
    }
    static Figure rollsBlocked(const platform::AppDatabase& in) {
        return localSum(in, "lightRollsBlocked", "darkRollsBlocked");
    }
    static Figure reentriesBlocked(const platform::AppDatabase& in) {
        return localSum(in, "lightReentriesBlocked", "darkReentriesBlocked");
    }
    static Figure passesForced(const platform::AppDatabase& in) {
        return localSum(in, "lightPassesForced", "darkPassesForced");
    }
    static Figure doublingCubesAsked(const platform::AppDatabase& in) {
        return localSum(in, "lightDoublingCubesAsked", "darkDoublingCubesAsked");
    }
    static Figure doublingCubesAccepted(const platform::AppDatabase& in) {
        return localSum(in, "lightDoublingCubesAccepted", "darkDoublingCubesAccepted");
    }
    static Figure doublingCubesRejected(const platform::AppDatabase& in) {
        return localSum(in, "lightDoublingCubesRejected", "darkDoublingCubesRejected");
    }
    static std::optional<std::int64_t> doublingCubeMatches(const platform::AppDatabase& in);
    static std::optional<std::int64_t> averageDoublingCubeValue(const platform::AppDatabase& in);
};

} // namespace backgammon
