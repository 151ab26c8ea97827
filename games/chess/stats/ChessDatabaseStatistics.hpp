#pragma once

#include "games/chess/rules/ChessGameConfiguration.hpp"
#include "games/chess/rules/ChessMessages.hpp"
#include "games/chess/rules/ChessStatistics.hpp"
#include "games/chess/stats/ChessMatchTable.hpp"
#include "host/async/Task.hpp"
#include "host/json/Date.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/contract/TwoSeatMatchStore.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace chess {

struct Chess;

// A lifetime figure made of two aggregates over the local player's matches, one over those it
// played as white and one as black, added up: a count of rows or a sum of a column. Without a
// database it answers 0; a failed read answers no value.
struct ChessSidesTotal {
    std::string_view whiteAggregate; // "COUNT(*)", "SUM(whiteChecksGiven)"
    std::string_view blackAggregate;
    bool completedOnly; // only matches played to their end
    // What further narrows each side's matches, say "matchWinner = 0"; empty for nothing.
    std::string_view whiteCondition = {};
    std::string_view blackCondition = {};

    std::optional<std::int64_t> operator()(const platform::AppDatabase& database) const;
};

// The smallest or largest value of a figure over the local player's completed matches, as white
// and as black; no value without matches, without a database or when a read failed.
struct ChessSidesExtreme {
    bool smallest;
    std::string_view whiteFigure; // a column, or a sum of columns
    std::string_view blackFigure;
    // Only matches played out: one side giving up is no match's length.
    bool playedOutOnly = false;

    std::optional<std::int64_t> operator()(const platform::AppDatabase& database) const;
};

// The chess statistics: the "chessMatches" table (see ChessMatchTable), written by the two-seat
// writer, and the lifetime figures of this device's player, which are chess's own. A figure whose
// read fails is reported as having no value (with a log line), never as zero.
class ChessDatabaseStatistics : public platform::TwoSeatMatchStore<ChessDatabaseStatistics, chessMatchTable> {
public:
    using Game = Chess;

    // What updateStatistics writes: the match the creation data carries, keyed by its match id,
    // with the figures its collector gathered.
    static std::optional<RunningMatch> runningMatch(const ChessCreateSessionMessageData& data,
                                                    const ChessGameConfiguration& config);

    // The upsert of one row: a new row keeps this creation date, a known one keeps its own.
    // Returns whether the row was written.
    static bool updateDatabase(const platform::AppDatabase& database, const std::string& matchId,
                               host::Date creationDate, const std::string& whitePlayer,
                               const std::string& blackPlayer, const ChessStatistics& stats);

    // --- lifetime figures of the local player
    static std::optional<std::int64_t> matchesPlayed(const platform::AppDatabase& database);
    static constexpr ChessSidesTotal matchesWonTotal{"COUNT(*)", "COUNT(*)", false, "matchWinner = 0",
                                                     "matchWinner = 1"};
    static std::optional<float> matchesWinPercentage(const platform::AppDatabase& database);
    static constexpr ChessSidesTotal checksGivenTotal{"SUM(whiteChecksGiven)", "SUM(blackChecksGiven)", true};
    static constexpr ChessSidesTotal checksReceivedTotal{"SUM(whiteChecksReceived)",
                                                         "SUM(blackChecksReceived)", false};
    static constexpr ChessSidesTotal checkmatesTotal{"COUNT(*)", "COUNT(*)", false,
                                                     "matchWinner = 0 AND matchResult = 'checkMate'",
                                                     "matchWinner = 1 AND matchResult = 'checkMate'"};
    static constexpr ChessSidesTotal stalematesTotal{
        "COUNT(*)", "COUNT(*)", false, "matchResult = 'staleMate'", "matchResult = 'staleMate'"};
    static constexpr ChessSidesTotal enPassantsTotal{"SUM(whiteEnPassants)", "SUM(blackEnPassants)", false};
    static constexpr ChessSidesTotal promotionsTotal{"SUM(whitePromotionCount)", "SUM(blackPromotionCount)",
                                                     false};
    // A match's moves count both sides, as the win screen does. The figures of a match's length
    // (its moves and its time) take the same matches: those played out, not given up.
    static constexpr ChessSidesExtreme fewestMovesInMatch{true, "whiteMoveCount + blackMoveCount",
                                                          "whiteMoveCount + blackMoveCount", true};
    static constexpr ChessSidesExtreme mostMovesInMatch{false, "whiteMoveCount + blackMoveCount",
                                                        "whiteMoveCount + blackMoveCount", true};
    // (sum of both sides' moves, number of matches played out); no value when a read failed.
    static std::optional<std::pair<std::int64_t, std::int64_t>>
    moveTotals(const platform::AppDatabase& database);
    static std::optional<float> averageMovesPerMatch(const platform::AppDatabase& database);
    static constexpr ChessSidesExtreme fewestCapturesInMatch{true, "whiteCapturesCount",
                                                             "blackCapturesCount"};
    static constexpr ChessSidesExtreme mostCapturesInMatch{false, "whiteCapturesCount", "blackCapturesCount"};
    static std::optional<std::pair<std::int64_t, std::int64_t>>
    captureTotals(const platform::AppDatabase& database);
    static std::optional<float> averageCapturesPerMatch(const platform::AppDatabase& database);
    // One total duration per completed local match played out (a given-up match has none); no
    // value when the read failed.
    static std::optional<std::vector<double>> matchDurations(const platform::AppDatabase& database);
    static std::optional<double> shortestMatchDuration(const platform::AppDatabase& database);
    static std::optional<double> longestMatchDuration(const platform::AppDatabase& database);
    static std::optional<double> averageMatchDuration(const platform::AppDatabase& database);
    // Both clocks over both sides' moves of the matches played out, as the win screen reckons
    // one match (averageTimePerMove); no value without such matches or when the read failed.
    static std::optional<double> averageTimePerMove(const platform::AppDatabase& database);

    // --- test matches for the debug statistics screen
    // Where the generators draw from: the system's source unless a test hands in its own.
    struct RandomDraws {
        std::function<std::uint64_t()> draw;
        std::uint64_t next() { return draw(); }
        static RandomDraws system();
    };
    // checkMate, forfeit or outOfTime with a random winner, or staleMate.
    static ChessEndType randomEndType(RandomDraws& random);
    // Independent random counts and durations (0 to 7200 s per side) and a random end.
    static ChessStatistics randomStatistics(RandomDraws& random);
    // One completed random match against a bot, created at the date, written at once; returns
    // whether it was written. The debug screen calls it on a worker.
    static bool writeRandomMatch(host::Date date, const platform::AppDatabase& database, RandomDraws& random);
    // The same as a task.
    static host::Task<bool> addRandomMatch(host::Date date, platform::AppDatabase database,
                                           RandomDraws random = RandomDraws::system());
    static host::Task<void> addRandomMatchesForDates(std::vector<host::Date> dates,
                                                     platform::AppDatabase database,
                                                     RandomDraws random = RandomDraws::system());
    // One match for each of now and the `days` days before it (days + 1 matches).
    static host::Task<void> addRandomMatchesForDays(std::int64_t days, platform::AppDatabase database,
                                                    RandomDraws random = RandomDraws::system());

    // The seat text of this device's player.
    static constexpr const char* localPlayer = "local";
};

} // namespace chess
