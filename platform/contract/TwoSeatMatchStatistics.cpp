/*
 * Answers a two-seat game's lifetime questions about the local player by building SQL conditions
 * and handing them to AppDatabase. Small conditions (played, won, drawn, against a bot) carry
 * their text and bound arguments together and are joined with &&, so each query is a combination
 * of them. Column names come from the table's naming and sides, which lets the same code serve
 * tables that name their columns differently. Counts go through countOrLog, while percentages,
 * means and sums do their several reads inside one readOrLog call.
 */
#include "platform/contract/TwoSeatMatchStatistics.hpp"

#include "platform/contract/StatisticsTableText.hpp"
#include "platform/foundation/CollectionUtilities.hpp"

namespace platform {

using tabletext::quotedName;

namespace {

// The occupant text of the player of this device.
constexpr const char* localOccupant = "local";

// A side's column of a figure, named as the table names its columns.
std::string sideColumn(TwoSeatMatchStatistics::Naming naming, std::string_view side,
                       std::string_view figure) {
    // With the side "White", the figure "moves" gives "movesWhite" under figureThenSide; under the
    // other naming the figure "Player" gives "WhitePlayer".
    return naming == TwoSeatMatchStatistics::Naming::figureThenSide ? std::string(figure) + std::string(side)
                                                                    : std::string(side) + std::string(figure);
}

// The seat column's figure part is lower-case where it begins the name and capitalised where it
// follows the side.
std::string_view seatFigure(TwoSeatMatchStatistics::Naming naming) {
    return naming == TwoSeatMatchStatistics::Naming::figureThenSide ? "player" : "Player";
}

} // namespace

std::string TwoSeatMatchStatistics::firstSeatColumn() const {
    return sideColumn(naming, firstSide, seatFigure(naming));
}

std::string TwoSeatMatchStatistics::secondSeatColumn() const {
    return sideColumn(naming, secondSide, seatFigure(naming));
}

std::string TwoSeatMatchStatistics::firstSideColumn(std::string_view figure) const {
    return sideColumn(naming, firstSide, figure);
}

std::string TwoSeatMatchStatistics::secondSideColumn(std::string_view figure) const {
    return sideColumn(naming, secondSide, figure);
}

TwoSeatMatchStatistics::Condition
TwoSeatMatchStatistics::Condition::operator&&(const Condition& other) const {
    // The texts are joined without added parentheses, so a condition containing OR must bring its
    // own, or AND would bind tighter and change its meaning. The other's arguments go last because
    // placeholders are filled from left to right: played() && against(bot) binds local, local,
    // bot, bot.
    Condition both{sql + " AND " + other.sql, arguments};
    both.arguments.insert(both.arguments.end(), other.arguments.begin(), other.arguments.end());
    return both;
}

// A finished match with the local player in either seat, draws included. A match with the local
// player in both seats is still one row and counts once.
TwoSeatMatchStatistics::Condition TwoSeatMatchStatistics::played() const {
    return {"((" + quotedName(firstSeatColumn()) + " = ? OR " + quotedName(secondSeatColumn()) +
                R"( = ?) AND "winner" IS NOT NULL))",
            {localOccupant, localOccupant}};
}

TwoSeatMatchStatistics::Condition TwoSeatMatchStatistics::won() const {
    // Each seat is paired with its own side as winner, since a test of the seat and the winner
    // apart would also count matches the local player lost. The arguments alternate seat and side
    // to follow the placeholders.
    return {"((" + quotedName(firstSeatColumn()) + R"( = ? AND "winner" = ?) OR ()" +
                quotedName(secondSeatColumn()) + R"( = ? AND "winner" = ?)))",
            {localOccupant, firstSide, localOccupant, secondSide}};
}

TwoSeatMatchStatistics::Condition TwoSeatMatchStatistics::drawn() const {
    return {"((" + quotedName(firstSeatColumn()) + " = ? OR " + quotedName(secondSeatColumn()) +
                R"( = ?) AND "winner" = ?))",
            {localOccupant, localOccupant, drawWinner}};
}

TwoSeatMatchStatistics::Condition
TwoSeatMatchStatistics::against(const EmberwickAIConfiguration& difficulty) const {
    // The same occupant text that is written to the seat column, so the comparison finds the bot's
    // rows. This condition says nothing about the local player or a finished match; the queries
    // add that by joining it to another one.
    const std::string bot = aiOccupant(difficulty);
    return {"(" + quotedName(firstSeatColumn()) + " = ? OR " + quotedName(secondSeatColumn()) + " = ?)",
            {bot, bot}};
}

// Works on a database already opened for reading, for callers that need more than one count in a
// single read.
std::int64_t TwoSeatMatchStatistics::count(host::Database& db, const Condition& condition) const {
    return AppDatabase::countRows(db, table, condition.sql, condition.arguments);
}

std::optional<std::int64_t> TwoSeatMatchStatistics::countOrLog(const AppDatabase& in,
                                                               const std::string& failureLine,
                                                               const Condition& condition) const {
    return in.countOrLog(failureLine, table, condition.sql, condition.arguments);
}

std::optional<std::int64_t> TwoSeatMatchStatistics::matchesPlayed(const AppDatabase& in) const {
    return countOrLog(in, "failed getting matched played", played());
}

std::optional<std::int64_t>
TwoSeatMatchStatistics::matchesPlayedAgainst(const AppDatabase& in,
                                             const EmberwickAIConfiguration& difficulty) const {
    return countOrLog(in, "failed getting " + difficulty.identifier() + " matched played",
                      played() && against(difficulty));
}

std::optional<std::int64_t> TwoSeatMatchStatistics::matchesWonTotal(const AppDatabase& in) const {
    return countOrLog(in, "failed getting total matches won", won());
}

std::optional<std::int64_t>
TwoSeatMatchStatistics::matchesWonOnDifficulty(const AppDatabase& in,
                                               const EmberwickAIConfiguration& difficulty) const {
    return countOrLog(in, "failed getting matches won on difficulty: " + difficulty.identifier(),
                      won() && against(difficulty));
}

std::optional<std::int64_t> TwoSeatMatchStatistics::matchesDrawTotal(const AppDatabase& in) const {
    return countOrLog(in, "failed getting total matches draw", drawn());
}

std::optional<std::int64_t>
TwoSeatMatchStatistics::matchesDrawOnDifficulty(const AppDatabase& in,
                                                const EmberwickAIConfiguration& difficulty) const {
    return countOrLog(in, "failed getting matches draw on difficulty: " + difficulty.identifier(),
                      drawn() && against(difficulty));
}

std::optional<float> TwoSeatMatchStatistics::matchesWinPercentage(const AppDatabase& in) const {
    return in.readOrLog("failed getting total win percentage", [&](host::Database& db) {
        // Draws are in the played count but not in the won count, so they lower the percentage: 2
        // wins, 1 loss and 1 draw are 2 of 4.
        return integerPercentage(count(db, won()), count(db, played()));
    });
}

std::optional<float>
TwoSeatMatchStatistics::matchesWinPercentageByDifficulty(const AppDatabase& in,
                                                         const EmberwickAIConfiguration& difficulty) const {
    return in.readOrLog("failed getting win percentage for difficulty: " + difficulty.identifier(),
                        [&](host::Database& db) {
                            return integerPercentage(count(db, won() && against(difficulty)),
                                                     count(db, played() && against(difficulty)));
                        });
}

std::pair<std::vector<std::int64_t>, std::vector<std::int64_t>>
TwoSeatMatchStatistics::ownValues(host::Database& db, std::string_view figure) const {
    // Each seat is queried apart because the local player's value lies in a different column on
    // each side. A finished match with the local player in both seats therefore gives one value to
    // each list.
    const auto finishedIn = [&](const std::string& seatColumn) {
        return Condition{quotedName(seatColumn) + R"( = ? AND "winner" IS NOT NULL)", {localOccupant}};
    };
    const Condition first = finishedIn(firstSeatColumn());
    const Condition second = finishedIn(secondSeatColumn());
    return {AppDatabase::integerColumn(db, table, firstSideColumn(figure), first.sql, first.arguments),
            AppDatabase::integerColumn(db, table, secondSideColumn(figure), second.sql, second.arguments)};
}

std::optional<std::int64_t> TwoSeatMatchStatistics::averageOfOwn(const AppDatabase& in,
                                                                 const std::string& failureLine,
                                                                 std::string_view figure) const {
    return in.readOrLog(failureLine, [&](host::Database& db) {
        const auto [first, second] = ownValues(db, figure);
        // The values of both sides are passed on rather than a mean for each side, which would
        // weigh a side played once as much as one played often.
        return AppDatabase::combinedAverage(first, second);
    });
}

std::optional<std::int64_t> TwoSeatMatchStatistics::sumOfOwn(const AppDatabase& in,
                                                             const std::string& failureLine,
                                                             std::string_view figure) const {
    return in.readOrLog(failureLine, [&](host::Database& db) {
        const auto [first, second] = ownValues(db, figure);
        return AppDatabase::combinedSum(first, second);
    });
}

std::optional<std::int64_t> TwoSeatOwnFigure::operator()(const AppDatabase& in) const {
    const std::string line(failureLine);
    // Any kind other than mean is answered with the sum. The pointer to the table's statistics is
    // followed without a check, so it must be set before the call.
    return kind == Kind::mean ? matches->averageOfOwn(in, line, figure) : matches->sumOfOwn(in, line, figure);
}

} // namespace platform
