#pragma once

#include "host/sql/DatabaseMigrator.hpp"
#include "host/sql/DatabaseQueue.hpp"
#include "host/reactive/PassthroughSubject.hpp"
#include "platform/contract/StoreFiles.hpp"
#include "platform/contract/UnrecordedResults.hpp"
#include "platform/foundation/SessionType.hpp"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace platform {

// The handle of the statistics database that all games share. Copies share one
// connection. Without a connection (its folder could not be made, or a bad file could not be
// moved aside) the program runs without statistics: every user checks `dbQueue`.
struct AppDatabase {
    std::shared_ptr<host::DatabaseQueue> dbQueue;
    // Announces every write that did not land, with its failure line ("could not save the
    // match" ...), so that the interface can tell the player. Shared by copies.
    host::PassthroughSubject<std::string> writeFailures;
    // The matches whose results could not be recorded, for their statistics pages. Shared by copies.
    std::shared_ptr<UnrecordedResults> unrecordedResults = std::make_shared<UnrecordedResults>();
    // The game whose screens read this copy (see forGame); none for a copy of no game.
    std::optional<SessionType> game;
    // Counts the failed writes made through this copy and the copies made of it, for a writer
    // that must know whether its own writes landed (see countingFailures); null otherwise.
    std::shared_ptr<std::atomic<std::uint64_t>> failedWrites;

    bool hasConnection() const { return dbQueue != nullptr; }

    // A copy for the screens of one game.
    AppDatabase forGame(SessionType screensGame) const;
    // A copy, and the copies made of it, whose failed writes are counted apart from all others.
    AppDatabase countingFailures() const;
    // The failed writes counted so far (0 for a copy that does not count them).
    std::uint64_t failedWritesCounted() const;
    // For the statistics page of this copy's game: whether a result of the game could not be
    // recorded and has not been told yet; true once for it.
    bool takeUnrecordedResult() const;

    // One game's migrations, registered on the shared migrator. Identifiers must be unique
    // across all games.
    struct GameRegistration {
        std::string gameName;
        std::function<void(host::DatabaseMigrator&)> registerMigrations;
    };

    // Opens "<Application Support>/app_database/db.sqlite" and brings every game's tables
    // up to date, games in the given order (see openStoreFile). A damaged file (not a database,
    // malformed, another program's, a later version's) is moved aside as
    // "db.sqlite.<reason>-<time>" with a log line and a fresh file is made. A file locked by
    // another process past the waits, or otherwise out of reach, is left alone and opened at
    // the first access that finds it free (see openStoreFileOrLater): until then every read
    // answers nothing and every write fails and is told.
    static AppDatabase create(const std::vector<GameRegistration>& games,
                              const StoreOpenOptions& options = {});
    // The same over a private in-memory database (tests, fallbacks).
    static AppDatabase inMemory(const std::vector<GameRegistration>& games);

    static std::filesystem::path databasePath(const std::string& folderName = "app_database");

    // The statistics queries' reads. Each runs one read access and answers nothing without a
    // connection or when the access throws: a statistics screen shows a gap, never an error.
    // `readOr` hands the error to `onFailure`; `readOrLog` logs it under `statistics` as
    // "<failureLine> (<error>)".
    template <typename Body, typename OnFailure>
    auto readOr(Body&& body, OnFailure&& onFailure) const
        -> std::optional<std::invoke_result_t<Body, host::Database&>> {
        if (!dbQueue)
            return std::nullopt;
        try {
            return dbQueue->read(std::forward<Body>(body));
        } catch (const std::exception& error) {
            onFailure(error);
            return std::nullopt;
        }
    }
    template <typename Body>
    auto readOrLog(const std::string& failureLine, Body&& body) const
        -> std::optional<std::invoke_result_t<Body, host::Database&>> {
        return readOr(std::forward<Body>(body),
                      [&](const std::exception& error) { logFailure(failureLine, error); });
    }
    // `countRows` as a read of its own, a failure logged as by `readOrLog`.
    std::optional<std::int64_t> countOrLog(const std::string& failureLine, std::string_view table,
                                           std::string_view condition,
                                           const host::SqlArguments& arguments = {}) const;
    // The writers' counterpart: one write access, which lands whole or not at all. Answers
    // whether it landed; without a connection nothing is written and nothing logged. A failed
    // write is an error-level line (then `onFailure` runs); one that failed because the file is
    // malformed marks the file, so that the next start sets it aside and makes a new one; it is
    // counted where this copy counts failures; and `writeFailures` hears of it.
    template <typename Body, typename OnFailure> bool writeOr(Body&& body, OnFailure&& onFailure) const {
        return tryWrite(std::forward<Body>(body), "a statistics write failed",
                        std::forward<OnFailure>(onFailure));
    }
    template <typename Body> bool writeOrLog(const std::string& failureLine, Body&& body) const {
        return tryWrite(std::forward<Body>(body), failureLine, [](const std::exception&) {});
    }
    void reportWriteFailure(const std::string& failureLine, const std::exception& error) const;
    // "<failureLine> (<error>)" under `statistics`.
    static void logFailure(const std::string& failureLine, const std::exception& error);

    // Helpers for use inside a read. `condition` is a WHERE clause whose `?` are bound to
    // `arguments`; table and column names are our own constants, never outside input.
    static std::int64_t countRows(host::Database& db, std::string_view table, std::string_view condition,
                                  const host::SqlArguments& arguments = {});
    // The integer values of `column` in the rows meeting `condition`, in the table's order.
    static std::vector<std::int64_t> integerColumn(host::Database& db, std::string_view table,
                                                   std::string_view column, std::string_view condition,
                                                   const host::SqlArguments& arguments = {});
    // The sum of a list of figures read from the file; the sum and the truncated mean (0 without
    // values) of two such lists, such as a player's values from the white and the black columns.
    // Figures whose sum leaves 64 bits come from a corrupt table: the read fails with
    // host::DatabaseError.
    static std::int64_t sum(const std::vector<std::int64_t>& values);
    static std::int64_t combinedSum(const std::vector<std::int64_t>& a, const std::vector<std::int64_t>& b);
    static std::int64_t combinedAverage(const std::vector<std::int64_t>& a,
                                        const std::vector<std::int64_t>& b);

    template <typename Body, typename OnFailure>
    bool tryWrite(Body&& body, const std::string& failureLine, OnFailure&& onFailure) const {
        if (!dbQueue)
            return false;
        try {
            dbQueue->write(std::forward<Body>(body));
            return true;
        } catch (const std::exception& error) {
            reportWriteFailure(failureLine, error);
            onFailure(error);
            return false;
        }
    }

    // A date column ("yyyy-MM-dd HH:mm:ss.SSS"); any other text throws host::DatabaseError.
    static std::chrono::system_clock::time_point dateColumn(const host::Row& row, std::string_view column);
};

// The registration of game type G: its statistics type's migrations, under its name.
template <typename G> AppDatabase::GameRegistration statisticsRegistration(std::string gameName) {
    return {std::move(gameName), [](host::DatabaseMigrator& migrator) {
                G::GameStatisticsType::registerMigrations(migrator);
            }};
}

} // namespace platform
