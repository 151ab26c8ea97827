/*
 * Turns column enumerators into column names; for the two match tables the enumerator's value is
 * the index into an array.
 */
#include "games/klondike/stats/KlondikeDatabaseRecords.hpp"

#include <array>

namespace klondike {

std::string_view columnName(DatabaseCustomMatch::Columns column) {
    // The order must follow the enum: gameMode has the value 7 and names[7] is "gameMode".
    // Inserting a column in one list alone shifts the names after it.
    static constexpr std::array<std::string_view, 11> names = {
        "id",         "seed",     "createdAt", "updatedAt", "duration",     "completed",
        "difficulty", "gameMode", "moves",     "deckFlips", "numberOfUndos"};
    return names[static_cast<std::size_t>(column)];
}

std::string_view columnName(DatabaseDailyMatch::Columns column) {
    static constexpr std::array<std::string_view, 10> names = {
        "id",        "createdAt", "updatedAt", "dayNumber", "duration",
        "completed", "score",     "moves",     "deckFlips", "numberOfUndos"};
    return names[static_cast<std::size_t>(column)];
}

std::string_view columnName(DatabaseOldDailyMatch::Columns column) {
    return column == DatabaseOldDailyMatch::Columns::id ? "id" : "dayNumber";
}

} // namespace klondike
