/*
 * Answers the local player's lifetime chess figures from the chessMatches table and passes match
 * rows on to be written. Queries go through read or totals, which both turn a database error into
 * a log line and an empty result. Figures that differ by colour are asked for once per seat and
 * then joined, while match-wide ones use a single query covering either seat. Averages and
 * extremes are built on those results, so an empty result travels up to the caller instead of
 * becoming a zero. Nothing is cached: each call queries the table again.
 */
#include "games/chess/stats/ChessDatabaseStatistics.hpp"
#include "games/chess/stats/DatabaseChessMatch.hpp"

#include "games/chess/rules/ChessGameEvents.hpp"

#include "platform/foundation/Logging.hpp"

#include <algorithm>
#include <cmath>
#include <chrono>
#include <numeric>

namespace chess {
namespace {

using platform::AppDatabase;

void log(const std::string& message) {
    platform::logMessage(message, platform::LogCategory::statistics);
}

// The table keeps dates to the millisecond. The seconds a date holds may lie a hair below the
// millisecond they stand for, so they are rounded to it, not cut.
std::chrono::system_clock::time_point storedTime(host::Date date) {
    // A date held as 1.9999999 s becomes 2000 ms here; cutting it would give 1999 ms.
    return std::chrono::system_clock::time_point(std::chrono::round<std::chrono::milliseconds>(
        std::chrono::duration<double>(date.timeIntervalSince1970())));
}

// Runs one read; no rows when it fails (logged), so callers can tell failure from emptiness.
std::optional<std::vector<host::Row>> read(const AppDatabase& database, const std::string& sql,
                                           const host::SqlArguments& arguments) {
    // The outer optional is empty only on failure. A query that matches nothing still returns a
    // vector, with no rows in it.
    return database.readOr([&](host::Database& db) { return db.fetchAll(sql, arguments); },
                           [](const std::exception& error) {
                               log(std::string("failed reading chess statistics: ") + error.what());
                           });
}

// A match one side gave up was not played out: its time or its moves would stand as the
// shortest match.
const char* const playedOut = "(matchResult IS NULL OR matchResult != 'forfeit')";
// The leading AND lets this be appended directly to completedLocal. The parentheses in playedOut
// keep its OR from swallowing the conditions before it, and its NULL test is needed because in SQL
// NULL != 'forfeit' is not true and would drop matches without a result.
const std::string givenUpExcluded = std::string(" AND ") + playedOut;

// One aggregate over one side's matches: nothing when the read failed, an empty optional
// inside when the aggregate has no value (no rows).
// `seatColumn` names the side: "whitePlayer" or "blackPlayer".
std::string sideCondition(std::string_view seatColumn, bool completedOnly, std::string_view extra) {
    // With completedOnly and the extra "matchWinner = 0", the white side gives "whitePlayer = ?
    // AND completed = 1 AND matchWinner = 0". The caller binds the one placeholder. The extra is
    // joined without brackets, so one containing OR must bring its own.
    std::string condition = std::string(seatColumn) + " = ?";
    if (completedOnly) {
        condition += " AND completed = 1";
    }
    if (!extra.empty()) {
        condition += " AND " + std::string(extra);
    }
    return condition;
}

// The two layers of optional must stay apart: the outer one tells of a failed read, the inner one
// of an aggregate without a value. Callers treat the first as failure and the second as "this side
// has no matches".
std::optional<std::optional<double>> aggregate(const AppDatabase& database, std::string_view function,
                                               std::string_view seatColumn, bool completedOnly,
                                               std::string_view extra = {}) {
    // The aggregate and the conditions are pasted in as SQL text, because a placeholder can stand
    // only for a value. They therefore have to come from constants in the code; the player is
    // bound.
    const std::string sql = "SELECT " + std::string(function) + " AS value FROM chessMatches WHERE " +
                            sideCondition(seatColumn, completedOnly, extra);
    auto rows = read(database, sql, {ChessDatabaseStatistics::localPlayer});
    if (!rows) {
        return std::nullopt;
    }
    // COUNT(*) over no rows is 0, but SUM, MIN and MAX over no rows are NULL, so the null test
    // must come before the value is read as a double.
    if (rows->empty() || rows->front().value("value").isNull()) {
        return std::optional<double>{};
    }
    return std::optional<double>{rows->front().get<double>("value")};
}

// A figure SQLite handed back as a real number, as a 64-bit integer. Values that do not fit
// (or are not finite) only come from a corrupt table and make the read fail.
std::optional<std::int64_t> storedInteger(double value) {
    // The upper test uses >= because the largest 64-bit integer, 2^63 - 1, has no exact double and
    // would round up to this limit. -2^63 is exact and fits, so the lower test is a plain <. The
    // range check has to precede the cast, which is undefined for values out of range.
    constexpr double limit = 9223372036854775808.0; // 2^63
    if (!std::isfinite(value) || value < -limit || value >= limit) {
        platform::logMessage("failed reading chess statistics: a stored figure does not fit 64 bits",
                             platform::LogCategory::statistics);
        return std::nullopt;
    }
    return static_cast<std::int64_t>(value);
}

// White side plus black side. No queue: 0. A failed read: no value.
std::optional<std::int64_t> sumOfSides(const AppDatabase& database, std::string_view whiteFunction,
                                       std::string_view blackFunction, bool completedOnly,
                                       std::string_view whiteExtra, std::string_view blackExtra) {
    if (!database.hasConnection()) {
        return 0;
    }
    auto whiteValue = aggregate(database, whiteFunction, "whitePlayer", completedOnly, whiteExtra);
    if (!whiteValue) {
        return std::nullopt;
    }
    auto blackValue = aggregate(database, blackFunction, "blackPlayer", completedOnly, blackExtra);
    if (!blackValue) {
        return std::nullopt;
    }
    // A side without rows has a NULL sum and counts as 0, so a player who has only played black
    // still gets a total.
    auto white = storedInteger(whiteValue->value_or(0));
    auto black = storedInteger(blackValue->value_or(0));
    std::int64_t sum = 0;
    // The null tests come first, so the addition runs only when both figures exist. The builtin
    // returns true when the sum leaves 64 bits, and that wrapped sum is never handed out.
    if (!white || !black || __builtin_add_overflow(*white, *black, &sum)) {
        return std::nullopt;
    }
    return sum;
}

// Smallest or largest value over both seats. A failed read on either side drops the whole answer,
// since the other side alone could give a wrong extreme.
std::optional<std::int64_t> extremeOfSides(const AppDatabase& database, bool smallest,
                                           std::string_view whiteFigure, std::string_view blackFigure,
                                           std::string_view extra) {
    if (!database.hasConnection()) {
        return std::nullopt;
    }
    const std::string function = smallest ? "MIN(" : "MAX(";
    auto whiteValue =
        aggregate(database, function + std::string(whiteFigure) + ")", "whitePlayer", true, extra);
    auto blackValue =
        aggregate(database, function + std::string(blackFigure) + ")", "blackPlayer", true, extra);
    if (!whiteValue || !blackValue) {
        return std::nullopt;
    }
    std::vector<double> values;
    // A side without matches is left out, not counted as 0: with a white minimum of 23 and no
    // black matches the answer is 23, where a 0 would have won.
    for (const auto& value : {*whiteValue, *blackValue}) {
        if (value) {
            values.push_back(*value);
        }
    }
    if (values.empty()) {
        return std::nullopt;
    }
    return storedInteger(smallest ? *std::min_element(values.begin(), values.end())
                                  : *std::max_element(values.begin(), values.end()));
}

// The sum and the number of the local player's own values of a figure over its completed
// matches; with `bothSides`, each match's value is the two sides' together (the match's moves,
// not only the player's). A sum leaving 64 bits comes from a corrupt table: a failed read
// (logged), no value.
std::optional<std::pair<std::int64_t, std::int64_t>>
totals(const AppDatabase& database, DatabaseChessMatch::Columns whiteFigure,
       DatabaseChessMatch::Columns blackFigure, bool bothSides = false, std::string_view extra = {}) {
    const std::string whiteColumn(DatabaseChessMatch::rawValue(whiteFigure));
    const std::string blackColumn(DatabaseChessMatch::rawValue(blackFigure));
    if (!database.hasConnection()) {
        // Without a database the pair is (0, 0), which meanOf turns into no value.
        return std::make_pair<std::int64_t, std::int64_t>(0, 0);
    }
    // All the column reads and the addition happen inside one readOr call, so an error in any of
    // them discards the sum and the count together.
    return database.readOr(
        [&](host::Database& db) {
            const auto values = [&](const char* seatColumn, const std::string& column) {
                return AppDatabase::integerColumn(db, std::string(DatabaseChessMatch::tableName), column,
                                                  sideCondition(seatColumn, true, extra),
                                                  {ChessDatabaseStatistics::localPlayer});
            };
            auto white = values("whitePlayer", whiteColumn);
            auto black = values("blackPlayer", blackColumn);
            // The count has to be taken before the opponents' values are appended, or each match
            // would count twice. One match as white with 30 and 29 moves gives a count of 1, then
            // the list {30, 29} and a sum of 59, so the mean is 59.
            const auto matches = static_cast<std::int64_t>(white.size() + black.size());
            if (bothSides) {
                // The seat stays the local player's while the column changes to the other colour,
                // so these are the opponents' values from the same matches.
                const auto opponentOfWhite = values("whitePlayer", blackColumn);
                const auto opponentOfBlack = values("blackPlayer", whiteColumn);
                white.insert(white.end(), opponentOfWhite.begin(), opponentOfWhite.end());
                black.insert(black.end(), opponentOfBlack.begin(), opponentOfBlack.end());
            }
            return std::make_pair(AppDatabase::combinedSum(white, black), matches);
        },
        [&](const std::exception& error) {
            log(std::string("failed reading chess statistics: totals of ") + whiteColumn + " and " +
                blackColumn + " (" + error.what() + ")");
        });
}

// A sum over a number of values as their mean; nothing without values or when the read failed.
std::optional<float> meanOf(const std::optional<std::pair<std::int64_t, std::int64_t>>& sum) {
    // The count test also keeps the division below from dividing by zero.
    if (!sum || sum->second < 1) {
        return std::nullopt;
    }
    return static_cast<float>(sum->first) / static_cast<float>(sum->second);
}

// Takes the local player twice as argument, once for each placeholder. The parentheses are needed
// because AND binds tighter than OR.
const char* const completedLocal = "completed = 1 AND (whitePlayer = ? OR blackPlayer = ?)";

} // namespace

// Lets the constants in the class be called like functions, as in matchesWonTotal(database).
std::optional<std::int64_t> ChessSidesTotal::operator()(const AppDatabase& database) const {
    return sumOfSides(database, whiteAggregate, blackAggregate, completedOnly, whiteCondition,
                      blackCondition);
}

// An empty view adds no condition, so without playedOutOnly the given-up matches count too.
std::optional<std::int64_t> ChessSidesExtreme::operator()(const AppDatabase& database) const {
    return extremeOfSides(database, smallest, whiteFigure, blackFigure,
                          playedOutOnly ? std::string_view(playedOut) : std::string_view());
}

// The configuration is not used, and the result always holds a match.
std::optional<ChessDatabaseStatistics::RunningMatch>
ChessDatabaseStatistics::runningMatch(const ChessCreateSessionMessageData& data,
                                      const ChessGameConfiguration&) {
    return RunningMatch{data.statisticsMatchId(), data.statitics.chessStatistics()};
}

// The date is rounded to the table's precision before it reaches the writer.
bool ChessDatabaseStatistics::updateDatabase(const AppDatabase& database, const std::string& matchId,
                                             host::Date creationDate, const std::string& whitePlayer,
                                             const std::string& blackPlayer, const ChessStatistics& stats) {
    return writeMatch(database, matchId, storedTime(creationDate), whitePlayer, blackPlayer, stats);
}

// COUNT(*) yields a row even for an empty table, so no matches gives 0, while a missing database
// gives no value. Matches given up are counted here.
std::optional<std::int64_t> ChessDatabaseStatistics::matchesPlayed(const AppDatabase& database) {
    if (!database.hasConnection()) {
        return std::nullopt;
    }
    auto rows =
        read(database, std::string("SELECT COUNT(*) AS value FROM chessMatches WHERE ") + completedLocal,
             {localPlayer, localPlayer});
    if (!rows || rows->empty()) {
        return std::nullopt;
    }
    return rows->front().get<std::int64_t>("value");
}

// The result is a ratio: 3 won of 4 played gives 0.75. Checking the played count first rules out a
// division by zero and also covers a missing database, for which matchesWonTotal answers 0.
std::optional<float> ChessDatabaseStatistics::matchesWinPercentage(const AppDatabase& database) {
    auto played = matchesPlayed(database);
    if (!played || *played < 1) {
        return std::nullopt;
    }
    auto won = matchesWonTotal(database);
    if (!won) {
        return std::nullopt;
    }
    return static_cast<float>(*won) / static_cast<float>(*played);
}

// Passes bothSides, so a match adds white's and black's moves but counts once.
std::optional<std::pair<std::int64_t, std::int64_t>>
ChessDatabaseStatistics::moveTotals(const AppDatabase& database) {
    return totals(database, DatabaseChessMatch::Columns::whiteMoveCount,
                  DatabaseChessMatch::Columns::blackMoveCount, true, playedOut);
}

std::optional<float> ChessDatabaseStatistics::averageMovesPerMatch(const AppDatabase& database) {
    return meanOf(moveTotals(database));
}

// Sums only the local player's own captures, and given-up matches are included, unlike in
// moveTotals.
std::optional<std::pair<std::int64_t, std::int64_t>>
ChessDatabaseStatistics::captureTotals(const AppDatabase& database) {
    return totals(database, DatabaseChessMatch::Columns::whiteCapturesCount,
                  DatabaseChessMatch::Columns::blackCapturesCount);
}

std::optional<float> ChessDatabaseStatistics::averageCapturesPerMatch(const AppDatabase& database) {
    return meanOf(captureTotals(database));
}

// Without a database the list is empty, not missing; the three duration figures below turn either
// case into no value.
std::optional<std::vector<double>> ChessDatabaseStatistics::matchDurations(const AppDatabase& database) {
    if (!database.hasConnection()) {
        return std::vector<double>{};
    }
    // SQLite ignores case in column names, and the alias gives the result column the exact
    // spelling the row is asked for below.
    auto rows =
        read(database,
             std::string("SELECT whiteduration AS whiteDuration, blackDuration FROM chessMatches WHERE ") +
                 completedLocal + givenUpExcluded,
             {localPlayer, localPlayer});
    if (!rows) {
        return std::nullopt;
    }
    std::vector<double> durations;
    for (const host::Row& row : *rows) {
        durations.push_back(row.get<double>("whiteDuration") + row.get<double>("blackDuration"));
    }
    return durations;
}

std::optional<double> ChessDatabaseStatistics::shortestMatchDuration(const AppDatabase& database) {
    auto durations = matchDurations(database);
    // The emptiness test is required: min_element on an empty list returns end, which must not be
    // dereferenced.
    if (!durations || durations->empty()) {
        return std::nullopt;
    }
    return *std::min_element(durations->begin(), durations->end());
}

std::optional<double> ChessDatabaseStatistics::longestMatchDuration(const AppDatabase& database) {
    auto durations = matchDurations(database);
    if (!durations || durations->empty()) {
        return std::nullopt;
    }
    return *std::max_element(durations->begin(), durations->end());
}

std::optional<double> ChessDatabaseStatistics::averageMatchDuration(const AppDatabase& database) {
    auto durations = matchDurations(database);
    if (!durations) {
        return std::nullopt;
    }
    const double sum = std::accumulate(durations->begin(), durations->end(), 0.0);
    // An empty list sums to 0 and leaves here, which prevents 0 / 0 below. Matches whose clocks
    // all read zero give no average either. Durations of 600 s and 1200 s give 900 s.
    if (sum <= 0) {
        return std::nullopt;
    }
    return sum / static_cast<double>(durations->size());
}

std::optional<double> ChessDatabaseStatistics::averageTimePerMove(const AppDatabase& database) {
    if (!database.hasConnection()) {
        return std::nullopt;
    }
    auto rows = read(database,
                     std::string("SELECT COUNT(*) AS matches, SUM(whiteduration + blackDuration) AS seconds, "
                                 "SUM(whiteMoveCount + blackMoveCount) AS moves FROM chessMatches WHERE ") +
                         completedLocal + givenUpExcluded,
                     {localPlayer, localPlayer});
    // The match count is tested before the sums are read, because both sums are NULL when no match
    // fits.
    if (!rows || rows->empty() || rows->front().get<std::int64_t>("matches") < 1) {
        return std::nullopt;
    }
    const auto moves = storedInteger(rows->front().get<double>("moves"));
    if (!moves) {
        return std::nullopt;
    }
    // The namespace has to be written out: inside this method the bare name finds the class's own
    // averageTimePerMove, which hides the free function.
    return chess::averageTimePerMove(rows->front().get<double>("seconds"), *moves);
}

} // namespace chess
