#pragma once

// The word game's statistics: "wordgameMatches" (one row per played day and language) and
// "wordgameWords" (one row per scoring word of that day, with whether it was found), their
// five migrations, the writer that upserts a running game on every save, and the queries the
// screens read. Database work blocks on the connection's queue: callers run it on a worker.

#include "games/wordgame/rules/Configuration.hpp"
#include "games/wordgame/rules/Language.hpp"
#include "games/wordgame/rules/Messages.hpp"
#include "games/wordgame/rules/PersistedData.hpp"
#include "games/wordgame/stats/WordGameWeeklyStatistics.hpp"

#include "host/async/Task.hpp"
#include "host/json/Date.hpp"
#include "host/sql/Database.hpp"
#include "host/sql/DatabaseMigrator.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/contract/GameDataStore.hpp"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace wordgame {

struct WordGame; // the game type; its statistics type is this one

struct WordGameDatabaseStatistics {
    using Game = WordGame;

    // A row of "wordgameMatches".
    struct DatabaseMatch {
        enum class Columns {
            id,
            createdAt,
            updatedAt,
            points,
            normalLetters,
            mustUseLetters,
            language,
            dayNumber,
            hintsUsed,
            level
        };
        std::string id;
        std::string createdAt; // UTC text with milliseconds
        std::string updatedAt;
        std::int64_t points = 0;
        std::string normalLetters;
        std::string mustUseLetters;
        std::string language;
        std::int64_t dayNumber = 0;
        std::int64_t hintsUsed = 0;
        std::int64_t level = 0;
        static DatabaseMatch fromRow(const host::Row& row);
    };

    // A row of "wordgameWords", keyed by (matchId, word).
    struct DatabaseWord {
        enum class Columns { word, createdAt, updatedAt, found, matchId };
        std::string word;
        std::string createdAt;
        std::string updatedAt;
        bool found = false;
        std::string matchId;
        static DatabaseWord fromRow(const host::Row& row);
    };

    // The clock of the rows' timestamps and of "today"; tests set their own.
    static inline std::function<host::Date()> now = [] {
        return host::Date::now();
    };

    // Now, as stored in the tables: UTC text with milliseconds.
    static std::string timestampNow();

    // "<day>_<code>": 20250_en.
    static std::string matchIdentifier(std::int64_t dayNumber, Language language);

    // Migrations, with the old records read from the user's cloud key-value store.
    static void registerMigrations(host::DatabaseMigrator& migrator);
    // The same with the old records read through `persistance` (tests).
    static void registerMigrations(host::DatabaseMigrator& migrator, platform::GamePersistance persistance);

    // Upserts the running game's match row and word rows. Never throws; a failure is logged.
    template <class Seats>
    static host::Task<void> updateStatistics(CreateMessage data, Configuration config, Seats playerSlots,
                                             platform::AppDatabase database) {
        (void)playerSlots;
        writeMatch(data, config, database);
        co_return;
    }
    static void writeMatch(const CreateMessage& data, const Configuration& config,
                           const platform::AppDatabase& database);

    // Read bodies: run inside a read access; SQL errors pass through.
    static std::int64_t foundWordCount(host::Database& db);
    static std::optional<MatchWonStatistics> matchWonStatistics(host::Database& db, std::int64_t dayNumber,
                                                                Language language);
    static std::int64_t dayMatchCount(host::Database& db, std::int64_t dayNumber, Language language);
    static std::int64_t languageMatchCount(host::Database& db, Language language);
    static std::vector<std::int64_t> playedDayNumbers(host::Database& db, Language language);
    static std::int64_t levelMatchCount(host::Database& db, wordgamecore::LevelType level, Language language);
    static std::optional<DatabaseWord> longestFoundWordRow(host::Database& db, Language language);

    // What the screens call: nothing without a connection or when the read fails.
    static std::optional<std::int64_t> matchesPlayed(const platform::AppDatabase& in, Language language);
    static std::optional<bool> hasPlayedDay(const platform::AppDatabase& in, Language language,
                                            std::int64_t dayNumber);
    static std::optional<std::int64_t> currentStreak(const platform::AppDatabase& in, Language language);
    static std::optional<std::int64_t> longestStreak(const platform::AppDatabase& in, Language language);
    static std::optional<std::int64_t> currentStreakCountingToday(const platform::AppDatabase& in,
                                                                  Language language);
    static std::optional<std::int64_t> longestStreakCountingToday(const platform::AppDatabase& in,
                                                                  Language language);
    // Throws the read's error.
    static std::optional<std::string> longestFoundWord(const platform::AppDatabase& in, Language language);
    static WordGameWeeklyStatistics weeklyStatistics(const platform::AppDatabase& in, std::int64_t dayNumber,
                                                     Language language);
    static WordGameWeeklyStatistics::DayStatistics dayStatistics(std::int64_t today, Language language,
                                                                 const platform::AppDatabase& in,
                                                                 std::int64_t dayNumber);

    // Streaks over played days (any order, repeats allowed), up to `today`.
    static std::int64_t computeCurrentStreak(const std::vector<std::int64_t>& days, std::int64_t today);
    static std::int64_t computeLongestStreak(const std::vector<std::int64_t>& days, std::int64_t today);
    static std::int64_t computeCurrentStreak(const std::vector<std::int64_t>& days);
    static std::int64_t computeLongestStreak(const std::vector<std::int64_t>& days);
    static std::int64_t today();

    // Days 20201 to 20233 (2025-04-23 to 2025-05-25 in GMT-8): unplayed days do not end a streak.
    static bool isGraceDay(std::int64_t dayNumber);
};

} // namespace wordgame
