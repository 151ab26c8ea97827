/*
 * Opens the statistics database that the games share and backs the reads and writes made through
 * its handle. `create` registers the games' migrations on one migrator and leaves opening the file
 * to the store functions, while `inMemory` migrates and checks the database itself. Copies of the
 * handle share the connection; `forGame` and `countingFailures` each replace one field in a copy.
 * A failed write goes through `reportWriteFailure`, and the sum and date helpers throw so that the
 * read around them fails.
 */
#include "platform/contract/AppDatabase.hpp"

#include "host/sql/DatabaseError.hpp"
#include "host/sql/SqlDate.hpp"
#include "host/storage/AppPaths.hpp"
#include "host/log/Log.hpp"
#include "platform/contract/StoreFiles.hpp"
#include "platform/contract/StoreNotices.hpp"
#include "platform/foundation/CollectionUtilities.hpp"
#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/Logging.hpp"

#include <optional>

namespace platform {

namespace {

// Why a statistics file could not be used as it is.
struct Unusable {
    std::string reason;  // a word for the name of the file moved aside
    std::string message; // for the log
};

host::DatabaseMigrator registerAll(const std::vector<AppDatabase::GameRegistration>& games) {
    host::DatabaseMigrator migrator;
    for (const auto& game : games) {
        try {
            game.registerMigrations(migrator);
        } catch (const std::exception&) {
            // Registration only lists our own migrations: a failure is a programming error.
            fatalError("migration failed for " + game.gameName);
        }
    }
    return migrator;
}

// Logs the journal against the registered migrations and says what is wrong, if anything.
std::optional<Unusable> verifyMigrations(host::Database& db, const host::DatabaseMigrator& migrator) {
    logMessage("Database migrations tun.", LogCategory::statistics);
    const auto registered = migrator.migrations();
    try {
        // This loop affects only the log. With a and b registered and a, b and c applied, c gets
        // the ❌ line; the verdict comes from the two checks below.
        for (const std::string& id : host::DatabaseMigrator::appliedIdentifiers(db)) {
            bool known = false;
            for (const auto& r : registered)
                known = known || r == id;
            logMessage(std::string("\t") + (known ? "✅" : "❌ - superseeded:") + " - " + id,
                       LogCategory::statistics);
        }
    } catch (const host::DatabaseError&) {
        // The per-identifier lines are only a report.
    }
    // Tested first, so a file that both lacks a registered migration and holds an unknown one is
    // reported as incomplete.
    if (!migrator.hasCompletedMigrations(db))
        return Unusable{"incomplete", "failed to complete migrations"};
    if (migrator.hasBeenSuperseded(db))
        return Unusable{"superseded", "database has been superseeded"};
    return std::nullopt;
}

// A figure summed from the file's values; nothing means it left 64 bits.
std::int64_t figureOrFail(std::optional<std::int64_t> figure) {
    if (!figure)
        throw host::DatabaseError(0, "sum does not fit 64 bits");
    return *figure;
}

// Turns exceptions into a value, with a different reason for each step. The check must follow the
// migration: before it, a new database would count as incomplete.
std::optional<Unusable> migrate(host::DatabaseQueue& queue, const host::DatabaseMigrator& migrator) {
    try {
        migrator.migrate(queue);
    } catch (const std::exception& e) {
        return Unusable{"unmigratable", std::string("failed to migrate data: ") + e.what()};
    }
    try {
        return queue.read([&](host::Database& db) { return verifyMigrations(db, migrator); });
    } catch (const std::exception& e) {
        return Unusable{"unreadable", std::string("failed to check migration status: ") + e.what()};
    }
}

} // namespace

std::filesystem::path AppDatabase::databasePath(const std::string& folderName) {
    return host::AppPaths::applicationSupportDirectory() / folderName / "db.sqlite";
}

AppDatabase AppDatabase::create(const std::vector<GameRegistration>& games, const StoreOpenOptions& options) {
    const host::DatabaseMigrator migrator = registerAll(games);
    const auto path = databasePath();
    logMessage("created database at: " + path.string(), LogCategory::appDatabase);
    // The journal report the statistics log has always had, of the file as found. It holds its
    // own migrator: a file opened later reports after this call has returned.
    const auto report = [migrator](host::Database& db) {
        // Only the log lines are wanted here. The verdict is dropped and exceptions are swallowed,
        // so a journal that cannot be read does not disturb the opening.
        try {
            verifyMigrations(db, migrator);
        } catch (const std::exception&) {
        }
    };
    StoreDescription store{"statistics", "", report};
    // Captures nothing, so like the report it can still run after this call has returned.
    store.setAside = [] {
        noteStoreNotice(StoreNotice::statisticsSetAside);
    };
    auto queue = openStoreFileOrLater(path, migrator, options, loggerFor(LogCategory::appDatabase), store);
    AppDatabase database;
    // Stored without a check, because a null queue is a valid state: `readOr` and `tryWrite` test
    // for it before each access.
    database.dbQueue = std::move(queue);
    return database;
}

AppDatabase AppDatabase::inMemory(const std::vector<GameRegistration>& games) {
    logMessage("Trying to create an in-memory AppDatabase", LogCategory::statistics);
    std::shared_ptr<host::DatabaseQueue> queue;
    try {
        queue = host::DatabaseQueue::inMemory();
    } catch (const std::exception&) {
        fatalError("Could not create AppDatabase");
    }
    const host::DatabaseMigrator migrator = registerAll(games);
    // An empty database that our own migrations cannot bring up to date is a programming error.
    if (auto problem = migrate(*queue, migrator))
        fatalError(problem->message);
    AppDatabase database;
    database.dbQueue = std::move(queue);
    return database;
}

AppDatabase AppDatabase::forGame(SessionType screensGame) const {
    AppDatabase copy = *this;
    // The rest stays shared, including a failure counter: a game's copy made from a counting copy
    // adds to the same total.
    copy.game = screensGame;
    return copy;
}

AppDatabase AppDatabase::countingFailures() const {
    AppDatabase copy = *this;
    // A new counter replaces an inherited one. If B is made this way from a counting copy A, a
    // failed write through B gives B 1 and leaves A at 0.
    copy.failedWrites = std::make_shared<std::atomic<std::uint64_t>>(0);
    return copy;
}

std::uint64_t AppDatabase::failedWritesCounted() const {
    // Without a counter the answer is 0 as well, so 0 alone does not show that writes are being
    // counted.
    return failedWrites ? failedWrites->load() : 0;
}

bool AppDatabase::takeUnrecordedResult() const {
    // The game is tested first: a copy of no game answers false and takes no notice away from any
    // game.
    return game && unrecordedResults->takeUntold(*game);
}

void AppDatabase::reportWriteFailure(const std::string& failureLine, const std::exception& error) const {
    loggerFor(LogCategory::statistics).error(failureLine + " (" + error.what() + ")");
    // An in-memory database has no file to mark. The queue is tested because this method is public
    // and can be called on a handle without a connection.
    if (isMalformedStore(error) && dbQueue && dbQueue->path() != ":memory:")
        markStoreDamaged(dbQueue->path());
    // Counted before the announcement, so a listener that asks for the count finds this failure
    // included.
    if (failedWrites)
        ++*failedWrites;
    writeFailures.send(failureLine);
}

// The log line alone, with no mark on the file, no count and no announcement; `readOrLog` uses it
// for failed reads.
void AppDatabase::logFailure(const std::string& failureLine, const std::exception& error) {
    logMessage(failureLine + " (" + error.what() + ")", LogCategory::statistics);
}

std::int64_t AppDatabase::countRows(host::Database& db, std::string_view table, std::string_view condition,
                                    const host::SqlArguments& arguments) {
    // Only values can be bound to `?`, so the table name and the condition are joined in as text.
    // The condition must not be empty, as a bare WHERE is a syntax error; "1" selects every row.
    const auto row = db.fetchOne(R"(SELECT COUNT(*) AS "count" FROM ")" + std::string(table) + "\" WHERE " +
                                     std::string(condition),
                                 arguments);
    return row ? row->get<std::int64_t>("count") : 0;
}

std::vector<std::int64_t> AppDatabase::integerColumn(host::Database& db, std::string_view table,
                                                     std::string_view column, std::string_view condition,
                                                     const host::SqlArguments& arguments) {
    std::vector<std::int64_t> values;
    // The fixed alias lets the loop read "value" whichever column was asked for.
    for (const host::Row& row : db.fetchAll("SELECT \"" + std::string(column) + "\" AS \"value\" FROM \"" +
                                                std::string(table) + "\" WHERE " + std::string(condition),
                                            arguments))
        values.push_back(row.get<std::int64_t>("value"));
    return values;
}

std::chrono::system_clock::time_point AppDatabase::dateColumn(const host::Row& row, std::string_view column) {
    const auto text = row.get<std::string>(column);
    const auto date = host::parseSqlDate(text);
    // Thrown inside a read, this makes `readOr` answer nothing, so one bad date costs the whole
    // result and not just its row.
    if (!date)
        throw host::DatabaseError(0, "invalid date in column " + std::string(column) + ": " + text);
    return *date;
}

std::int64_t AppDatabase::sum(const std::vector<std::int64_t>& values) {
    // Throws on overflow instead of wrapping round: the largest 64-bit value plus 1 fails the read
    // and does not show up as a negative figure.
    return figureOrFail(checkedIntegerSum(values));
}

std::int64_t AppDatabase::combinedSum(const std::vector<std::int64_t>& a,
                                      const std::vector<std::int64_t>& b) {
    return figureOrFail(checkedCombinedIntegerSum(a, b));
}

std::int64_t AppDatabase::combinedAverage(const std::vector<std::int64_t>& a,
                                          const std::vector<std::int64_t>& b) {
    // The fraction is dropped: the lists {3} and {4} give 7 / 2 = 3.
    return figureOrFail(checkedCombinedIntegerMean(a, b));
}

// An empty answer means that there was no connection or the read failed; 0 means that the read
// worked and no row met the condition.
std::optional<std::int64_t> AppDatabase::countOrLog(const std::string& failureLine, std::string_view table,
                                                    std::string_view condition,
                                                    const host::SqlArguments& arguments) const {
    // Capturing by reference is enough, since the read finishes before this call returns.
    return readOrLog(failureLine,
                     [&](host::Database& db) { return countRows(db, table, condition, arguments); });
}

} // namespace platform
