/*
 * Plain row values for the three statistics tables, each with its table name and an enum of its
 * columns. The statistics code fills a row from a match and binds its fields to an upsert by
 * position, while columnName turns the enumerators into text.
 */
#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>

namespace klondike {

// The rows of Klondike's statistics tables, fields in column order.

struct DatabaseCustomMatch {
    static constexpr std::string_view databaseTableName = "klondikeCustomMatches";
    // The enumerators' values index the name array in columnName, so a new column goes into both
    // at the same place.
    enum class Columns {
        id,
        seed,
        createdAt,
        updatedAt,
        duration,
        completed,
        difficulty,
        gameMode,
        moves,
        deckFlips,
        numberOfUndos
    };

    std::string id; // "custom_" + match identifier
    std::int64_t seed = 0;
    // The time of the first store: later upserts of the same id leave it alone and move updatedAt.
    std::chrono::system_clock::time_point createdAt;
    std::chrono::system_clock::time_point updatedAt;
    double duration = 0;
    bool completed = false;
    std::string difficulty;
    std::int64_t gameMode = 0; // 0 one-card, 1 three-card
    std::int64_t moves = 0;
    std::int64_t deckFlips = 0;
    // 0 marks a match that counts as won without undo once it is completed.
    std::int64_t numberOfUndos = 0;
};

struct DatabaseDailyMatch {
    static constexpr std::string_view databaseTableName = "klondikeDailyMatches";
    enum class Columns {
        id,
        createdAt,
        updatedAt,
        dayNumber,
        duration,
        completed,
        score,
        moves,
        deckFlips,
        numberOfUndos
    };

    std::string id; // "daily_" + match identifier
    std::chrono::system_clock::time_point createdAt;
    std::chrono::system_clock::time_point updatedAt;
    // Consecutive days differ by 1, which the streak calculations rely on.
    std::int64_t dayNumber = 0;
    double duration = 0;
    bool completed = false;
    std::int64_t score = 0;
    std::int64_t moves = 0;
    std::int64_t deckFlips = 0;
    std::int64_t numberOfUndos = 0;
};

// A day whose daily challenge was won before the statistics database existed.
struct DatabaseOldDailyMatch {
    static constexpr std::string_view databaseTableName = "klondikeOldDailyMatches";
    enum class Columns { id, dayNumber };

    // A random UUID, so the key does not stop a day from being stored twice; the insert's own
    // condition does.
    std::string id;
    std::int64_t dayNumber = 0;
};

// The column's name, e.g. "numberOfUndos".
std::string_view columnName(DatabaseCustomMatch::Columns column);
std::string_view columnName(DatabaseDailyMatch::Columns column);
std::string_view columnName(DatabaseOldDailyMatch::Columns column);

} // namespace klondike
