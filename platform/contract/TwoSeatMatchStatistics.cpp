#include "platform/contract/TwoSeatMatchStatistics.hpp"

#include "platform/foundation/CollectionUtilities.hpp"

namespace platform {

namespace {

// The occupant text of the player of this device.
constexpr const char* localOccupant = "local";

std::string quoted(std::string_view identifier) {
    return "\"" + std::string(identifier) + "\"";
}

} // namespace

TwoSeatMatchStatistics::Condition TwoSeatMatchStatistics::Condition::operator&&(const Condition& other) const {
    Condition both{sql + " AND " + other.sql, arguments};
    both.arguments.insert(both.arguments.end(), other.arguments.begin(), other.arguments.end());
    return both;
}

TwoSeatMatchStatistics::Condition TwoSeatMatchStatistics::played() const {
    return {"((" + quoted(firstSeatColumn) + " = ? OR " + quoted(secondSeatColumn) +
                R"( = ?) AND "winner" IS NOT NULL))",
            {localOccupant, localOccupant}};
}

TwoSeatMatchStatistics::Condition TwoSeatMatchStatistics::won() const {
    return {"((" + quoted(firstSeatColumn) + R"( = ? AND "winner" = ?) OR ()" + quoted(secondSeatColumn) +
                R"( = ? AND "winner" = ?)))",
            {localOccupant, firstSeatWinner, localOccupant, secondSeatWinner}};
}

TwoSeatMatchStatistics::Condition TwoSeatMatchStatistics::drawn() const {
    return {"((" + quoted(firstSeatColumn) + " = ? OR " + quoted(secondSeatColumn) + R"( = ?) AND "winner" = ?))",
            {localOccupant, localOccupant, drawWinner}};
}

TwoSeatMatchStatistics::Condition TwoSeatMatchStatistics::against(const EmberwickAIConfiguration& difficulty) const {
    const std::string bot = aiOccupant(difficulty);
    return {"(" + quoted(firstSeatColumn) + " = ? OR " + quoted(secondSeatColumn) + " = ?)", {bot, bot}};
}

std::int64_t TwoSeatMatchStatistics::count(host::Database& db, const Condition& condition) const {
    return AppDatabase::countRows(db, table, condition.sql, condition.arguments);
}

std::optional<std::int64_t> TwoSeatMatchStatistics::countOrLog(const AppDatabase& in, const std::string& failureLine,
                                                               const Condition& condition) const {
    return in.countOrLog(failureLine, table, condition.sql, condition.arguments);
}

std::optional<std::int64_t> TwoSeatMatchStatistics::matchesPlayed(const AppDatabase& in) const {
    return countOrLog(in, "failed getting matched played", played());
}

std::optional<std::int64_t>
TwoSeatMatchStatistics::matchesPlayedAgainst(const AppDatabase& in, const EmberwickAIConfiguration& difficulty) const {
    return countOrLog(in, "failed getting " + difficulty.identifier() + " matched played",
                      played() && against(difficulty));
}

std::optional<std::int64_t> TwoSeatMatchStatistics::matchesWonTotal(const AppDatabase& in) const {
    return countOrLog(in, "failed getting total matches won", won());
}

std::optional<std::int64_t>
TwoSeatMatchStatistics::matchesWonOnDifficulty(const AppDatabase& in, const EmberwickAIConfiguration& difficulty) const {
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
TwoSeatMatchStatistics::ownValues(host::Database& db, std::string_view firstSeatFigure,
                                  std::string_view secondSeatFigure) const {
    const auto finishedIn = [&](std::string_view seatColumn) {
        return Condition{quoted(seatColumn) + R"( = ? AND "winner" IS NOT NULL)", {localOccupant}};
    };
    const Condition first = finishedIn(firstSeatColumn);
    const Condition second = finishedIn(secondSeatColumn);
    return {AppDatabase::integerColumn(db, table, firstSeatFigure, first.sql, first.arguments),
            AppDatabase::integerColumn(db, table, secondSeatFigure, second.sql, second.arguments)};
}

std::optional<std::int64_t> TwoSeatMatchStatistics::averageOfOwn(const AppDatabase& in,
                                                                 const std::string& failureLine,
                                                                 std::string_view firstSeatFigure,
                                                                 std::string_view secondSeatFigure) const {
    return in.readOrLog(failureLine, [&](host::Database& db) {
        const auto [first, second] = ownValues(db, firstSeatFigure, secondSeatFigure);
        return AppDatabase::combinedAverage(first, second);
    });
}

std::optional<std::int64_t> TwoSeatMatchStatistics::sumOfOwn(const AppDatabase& in, const std::string& failureLine,
                                                             std::string_view firstSeatFigure,
                                                             std::string_view secondSeatFigure) const {
    return in.readOrLog(failureLine, [&](host::Database& db) {
        const auto [first, second] = ownValues(db, firstSeatFigure, secondSeatFigure);
        return AppDatabase::combinedSum(first, second);
    });
}

} // namespace platform
