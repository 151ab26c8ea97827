/*
 * Stores Klondike matches in SQL tables and computes the statistics figures from them. An update
 * turns a running match's state into a row and upserts it under a key made from the match
 * identifier, so repeated stores refresh one row. A query picks a scope, meaning a table and a
 * condition, and goes through small helpers to readFigure, where a missing database or a failed
 * read becomes an absent value. Daily counts and streaks also take in days imported from an older
 * record. The migrations create the tables, so they must have run before rows are written or read.
 */
#include "games/klondike/stats/KlondikeDatabaseStatistics.hpp"

#include "host/json/UUID.hpp"
#include "host/sql/SqlDate.hpp"
#include "platform/contract/StatisticsTableText.hpp"
#include "platform/foundation/DailyPeriods.hpp"
#include "platform/foundation/CollectionUtilities.hpp"
#include "platform/foundation/FatalError.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"

#include <algorithm>
#include <exception>
#include <set>

namespace klondike {

namespace {

void logGame(const std::string& message) {
    platform::logGameMessage(message, platform::SessionType::klondike);
}

namespace sql = platform::tabletext;

// The names must agree with the upsert lists and with the quoted columns in the reads. All of them
// are plain text, so a mismatch shows up when the SQL runs, not when the code is compiled.
std::string createDailyTable() {
    return sql::createTable("klondikeDailyMatches",
                            {sql::idKey(), sql::dateTime("createdAt"), sql::dateTime("updatedAt"),
                             sql::integer("dayNumber"), sql::column("duration", "DOUBLE NOT NULL"),
                             sql::boolean("completed"), sql::integer("score"), sql::integer("moves"),
                             sql::integer("deckFlips"), sql::integer("numberOfUndos")});
}

// The duration is DOUBLE to keep fractions of a second. The game mode holds the number from
// storedValue, which the custom scopes filter on.
std::string createCustomTable() {
    return sql::createTable("klondikeCustomMatches",
                            {sql::idKey(), sql::integer("seed"), sql::dateTime("createdAt"),
                             sql::dateTime("updatedAt"), sql::column("duration", "DOUBLE NOT NULL"),
                             sql::boolean("completed"), sql::text("difficulty"), sql::integer("gameMode"),
                             sql::integer("moves"), sql::integer("deckFlips"),
                             sql::integer("numberOfUndos")});
}

// Every column but the key and "createdAt" takes the new value on a conflict.
std::string upsertCustom() {
    // The custom overload of upsert binds its values by position, so its argument list has to keep
    // exactly this order.
    return sql::upsert("klondikeCustomMatches",
                       {"id", "seed", "createdAt", "updatedAt", "duration", "completed", "difficulty",
                        "gameMode", "moves", "deckFlips", "numberOfUndos"});
}

// The daily overload of upsert binds its values in this same order.
std::string upsertDaily() {
    return sql::upsert("klondikeDailyMatches", {"id", "createdAt", "updatedAt", "dayNumber", "duration",
                                                "completed", "score", "moves", "deckFlips", "numberOfUndos"});
}

// Adds a day only when no row holds it yet.
constexpr const char* insertOldDay = R"(INSERT INTO "klondikeOldDailyMatches" ("id", "dayNumber")
    SELECT ?, ? WHERE NOT EXISTS (SELECT 1 FROM "klondikeOldDailyMatches" WHERE "dayNumber" = ?))";

// Adds the distinct days not stored yet; a failing day is logged and the others still go in.
std::int64_t importDays(host::Database& db, const std::vector<std::int64_t>& days) {
    // For the days 5, 5 and 7 with 7 already stored, the first 5 is inserted, the second is
    // skipped by the set, and 7 passes the set but inserts nothing, so the result is 1.
    std::int64_t added = 0;
    std::set<std::int64_t> seen;
    for (std::int64_t day : days) {
        if (!seen.insert(day).second) {
            continue;
        }
        // Made outside the try block so that the log message in the handler can name it.
        const std::string id = host::UUID::random().uuidString();
        try {
            // The insert raises no error when the day already has a row, so the table is counted
            // before and after to learn whether a row was really added.
            const std::int64_t before = platform::AppDatabase::countRows(db, "klondikeOldDailyMatches", "1");
            // The day is bound twice: once as the new row's value and once for the NOT EXISTS
            // test.
            db.execute(insertOldDay, {id, day, day});
            const std::int64_t after = platform::AppDatabase::countRows(db, "klondikeOldDailyMatches", "1");
            added += after - before;
        } catch (const std::exception& error) {
            platform::logMessage("failed to migrate old data of " + std::to_string(day) + " with id: " + id +
                                     " to new database : " + error.what(),
                                 platform::LogCategory::statistics);
        }
    }
    return added;
}

// The running match of the creation data, or nothing for a new game or a restart.
const KlondikeCreateSessionMessageData::runningGame*
runningGameOf(const KlondikeCreateSessionMessageData& data) {
    // The pointer refers into the creation data and must not outlive it.
    return std::get_if<KlondikeCreateSessionMessageData::runningGame>(&data.value);
}

// ---- reads ----

// The figure of one read; nothing without a database or when the read fails. A figure's
// failed read is not logged: the screens show the figure as absent.
template <class Body> auto readFigure(const platform::AppDatabase& database, std::string_view, Body&& body) {
    // The result wraps whatever the body returns in an optional. A body that returns an optional
    // itself would therefore give a nested one, which readOptional unwraps.
    return database.readOr(std::forward<Body>(body), [](const std::exception&) {});
}

// A flattening of readFigure for bodies that answer an optional themselves.
template <class T, class Body>
std::optional<T> readOptional(const platform::AppDatabase& database, std::string_view query, Body&& body) {
    auto result = readFigure(database, query, std::forward<Body>(body));
    // An empty outer value means no database or a failed read; an empty inner one means the rows
    // gave no answer. Both end up as the same absent figure, so callers cannot tell them apart.
    return result ? *result : std::nullopt;
}

// The rows a figure is read from: one of our tables and a WHERE clause over it.
struct Scope {
    // Both members are views, so they need text that outlives the scope, as the string literals
    // below do.
    std::string_view table;
    std::string_view condition;
};

// This condition and the next each contain one placeholder, so every read over them has to pass
// the stored draw mode as its single argument. The scopes after them have no placeholder and take
// no arguments.
constexpr Scope customWon{"klondikeCustomMatches", R"("completed" = 1 AND "gameMode" = ?)"};
constexpr Scope customPlayed{"klondikeCustomMatches", R"("gameMode" = ?)"};
constexpr Scope dailyWon{"klondikeDailyMatches", R"("completed" = 1)"};
constexpr Scope dailyPlayed{"klondikeDailyMatches", "1"}; // every row
constexpr Scope oldDays{"klondikeOldDailyMatches", "1"};

// " FROM <table> WHERE <condition>" for the reads the shared helpers do not cover.
std::string fromClause(const Scope& scope) {
    // Table and condition become part of the SQL text itself. Values that vary belong in the bound
    // arguments, which must match the placeholders in the condition.
    return " FROM \"" + std::string(scope.table) + "\" WHERE " + std::string(scope.condition);
}

// With a working database and no matching rows the answer is 0. It is absent only when there is no
// database or the read fails.
std::optional<std::int64_t> count(const platform::AppDatabase& database, std::string_view query,
                                  const Scope& scope, const host::SqlArguments& arguments) {
    return readFigure(database, query, [&](host::Database& db) {
        return platform::AppDatabase::countRows(db, scope.table, scope.condition, arguments);
    });
}

// Sorts by the column and takes the first row, so ascending gives the smallest value and
// descending the largest: for moves of 80, 120 and 95 that is 80 or 120. Without rows the figure
// is absent rather than 0.
template <class T>
std::optional<T> extreme(const platform::AppDatabase& database, std::string_view query, const Scope& scope,
                         const host::SqlArguments& arguments, const std::string& column, bool ascending) {
    return readOptional<T>(database, query, [&](host::Database& db) -> std::optional<T> {
        const auto row = db.fetchOne("SELECT \"" + column + "\" AS v" + fromClause(scope) + " ORDER BY \"" +
                                         column + "\" " + (ascending ? "ASC" : "DESC") + " LIMIT 1",
                                     arguments);
        if (!row) {
            return std::nullopt;
        }
        return row->get<T>("v");
    });
}

// Inside a read: the integer values of one column over the scope's rows.
std::vector<std::int64_t> integerValues(host::Database& db, const Scope& scope,
                                        const host::SqlArguments& arguments, const std::string& name) {
    return platform::AppDatabase::integerColumn(db, scope.table, name, scope.condition, arguments);
}

// The sum of a column, inside the read: a sum leaving 64 bits comes from a corrupt file and fails
// the read. Nothing without rows unless `zeroWithoutRows`.
std::optional<std::int64_t> total(const platform::AppDatabase& database, std::string_view query,
                                  const Scope& scope, const host::SqlArguments& arguments,
                                  const std::string& name, bool zeroWithoutRows = false) {
    return readOptional<std::int64_t>(database, query,
                                      [&](host::Database& db) -> std::optional<std::int64_t> {
                                          // Fetching and adding both happen inside the read, so an
                                          // error from the sum is turned into an absent figure
                                          // like any other failure.
                                          const auto values = integerValues(db, scope, arguments, name);
                                          if (values.empty() && !zeroWithoutRows) {
                                              return std::nullopt;
                                          }
                                          return platform::AppDatabase::sum(values);
                                      });
}

// Adds in 64-bit integers and divides as float: moves of 10, 11 and 13 give 34 / 3, about 11.33. A
// sum above 16,777,216 may be rounded when it becomes a float. A sum that fails leaves the mean
// absent too.
std::optional<float> mean(const platform::AppDatabase& database, std::string_view query, const Scope& scope,
                          const host::SqlArguments& arguments, const std::string& name) {
    return readOptional<float>(database, query, [&](host::Database& db) -> std::optional<float> {
        const auto values = integerValues(db, scope, arguments, name);
        // Without this check an empty table would lead to a division of zero by zero.
        if (values.empty()) {
            return std::nullopt;
        }
        return static_cast<float>(platform::AppDatabase::sum(values)) / static_cast<float>(values.size());
    });
}

// Durations are fractional seconds, which the shared integer helpers do not read.
std::optional<double> meanDuration(const platform::AppDatabase& database, std::string_view query,
                                   const Scope& scope, const host::SqlArguments& arguments) {
    // The values are copied out during the read and averaged after it has ended.
    const auto values = readFigure(database, query, [&](host::Database& db) {
        std::vector<double> durations;
        for (const host::Row& row : db.fetchAll("SELECT \"duration\" AS v" + fromClause(scope), arguments)) {
            durations.push_back(row.get<double>("v"));
        }
        return durations;
    });
    // The order of the tests matters: the list may be looked at only once the read is known to
    // have succeeded.
    if (!values || values->empty()) {
        return std::nullopt;
    }
    return platform::mean(*values);
}

// Counts the rows whose match used no undo: undo counts of 0, 3 and 0 give 2. Wins that all used
// undo give 0, while having no wins at all gives an absent figure.
std::optional<std::int64_t> zeroCount(const platform::AppDatabase& database, std::string_view query,
                                      const Scope& scope, const host::SqlArguments& arguments) {
    const auto values = readFigure(database, query, [&](host::Database& db) {
        return integerValues(db, scope, arguments, "numberOfUndos");
    });
    if (!values || values->empty()) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(std::count(values->begin(), values->end(), 0));
}

// DISTINCT removes repeats within this one table. A failed read gives an empty list, so the daily
// streaks built on it treat a failure as having no days there.
std::vector<std::int64_t> distinctDays(const platform::AppDatabase& database, std::string_view query,
                                       const Scope& scope) {
    return readFigure(database, query,
                      [&](host::Database& db) {
                          std::vector<std::int64_t> days;
                          for (const host::Row& row :
                               db.fetchAll("SELECT DISTINCT \"dayNumber\" AS v" + fromClause(scope))) {
                              days.push_back(row.get<std::int64_t>("v"));
                          }
                          return days;
                      })
        .value_or(std::vector<std::int64_t>{});
}

std::vector<std::int64_t> allDailyDaysDescending(const platform::AppDatabase& database,
                                                 std::string_view query) {
    // Won daily rows and imported days are joined without removing days found in both. Such a day
    // appears twice, side by side once the list is sorted.
    std::vector<std::int64_t> days = distinctDays(database, query, dailyWon);
    const std::vector<std::int64_t> old = distinctDays(database, query, oldDays);
    days.insert(days.end(), old.begin(), old.end());
    // Sorting the reversed range in ascending order leaves the vector itself descending: 5, 9, 7
    // becomes 9, 7, 5. The streak functions depend on that order.
    std::sort(days.rbegin(), days.rend());
    return days;
}

// The days of the won custom matches of the draw mode: the day of each row's first store, the
// day the match was begun.
std::optional<std::vector<std::int64_t>> customWinDaysDescending(KlondikeGameMode gameMode,
                                                                 const platform::AppDatabase& database,
                                                                 std::string_view query) {
    const auto stamps = readFigure(database, query, [&](host::Database& db) {
        std::vector<std::string> values;
        for (const host::Row& row :
             db.fetchAll("SELECT \"createdAt\" AS v" + fromClause(customWon) + " ORDER BY \"createdAt\" DESC",
                         {storedValue(gameMode)})) {
            values.push_back(row.get<std::string>("v"));
        }
        return values;
    });
    // Unlike the daily list, a failed read stays absent here, so the custom streaks can be shown
    // as absent instead of 0.
    if (!stamps) {
        return std::nullopt;
    }
    std::vector<std::int64_t> days;
    for (const std::string& text : *stamps) {
        // A stamp that cannot be parsed is left out, and the remaining days still count.
        if (const auto time = host::parseSqlDate(text)) {
            const double seconds = std::chrono::duration<double>(time->time_since_epoch()).count();
            // Reduces the stamp to a day number, the unit in which streaks are compared. Two wins
            // begun on one day give the same number twice.
            days.push_back(platform::DailyPeriods::dayNumber(host::Date::fromUnixSeconds(seconds)));
        }
    }
    // The SQL ordered the stamps as stored; this sort guarantees descending day numbers, whatever
    // the conversion made of them.
    std::sort(days.rbegin(), days.rend());
    return days;
}

std::string sqlDate(KlondikeDatabaseStatistics::Clock::time_point time) {
    return host::formatSqlDate(time);
}

KlondikeDatabaseStatistics::Clock::time_point timePointOf(host::Date date) {
    // Anything finer than a microsecond is cut off toward zero; 1.5 seconds becomes 1,500,000
    // microseconds.
    const auto micros = static_cast<std::int64_t>(date.timeIntervalSince1970() * 1e6);
    // The conversion compiles where the system clock's ticks are at least as fine as a
    // microsecond.
    return KlondikeDatabaseStatistics::Clock::time_point(std::chrono::microseconds(micros));
}

} // namespace

// ---- migrations and writers ----

void KlondikeDatabaseStatistics::registerMigrations(host::DatabaseMigrator& migrator) {
    // Takes the old results from the record in the cloud key-value store; the overload below lets
    // the caller supply another one.
    registerMigrations(migrator, KlondikePersonalBestStore(platform::GamePersistance::cloudKeyValueStore()));
}

void KlondikeDatabaseStatistics::registerMigrations(host::DatabaseMigrator& migrator,
                                                    KlondikePersonalBestStore record) {
    // The registration order matters: the import at the end writes into the table that the
    // migration just before it creates.
    migrator.registerMigration("Create Daily Klondike Matches",
                               [](host::Database& db) { db.execute(createDailyTable()); });
    migrator.registerMigration("Create Custom Klondike Matches",
                               [](host::Database& db) { db.execute(createCustomTable()); });
    migrator.registerMigration("Create Old Daily Match Klondike Table", [](host::Database& db) {
        db.execute(sql::createTable("klondikeOldDailyMatches", {sql::idKey(), sql::integer("dayNumber")}));
    });
    // The record is captured by value because it is a parameter of this function and the migration
    // may run after the function has returned. Without a list of completed days the step does
    // nothing.
    migrator.registerMigration("Migrate Old Daily Data", [record](host::Database& db) {
        if (const auto days = record.completedDailyChallenges()) {
            importDays(db, *days);
        }
    });
}

// May be called repeatedly: days already stored are not added again, so a second call with the
// same record returns 0. The result is also 0 without a record, without a connection or when the
// write fails.
std::int64_t KlondikeDatabaseStatistics::importOldDailyResults(const KlondikePersonalBestStore& record,
                                                               const platform::AppDatabase& database) {
    const auto days = record.completedDailyChallenges();
    // The connection is tested before the queue is dereferenced in the write below.
    if (!days || !database.hasConnection()) {
        return 0;
    }
    try {
        // The whole list goes through one write. Errors of single days are caught inside
        // importDays, so the handler below is for a failure outside those inserts.
        return database.dbQueue->write([&](host::Database& db) { return importDays(db, *days); });
    } catch (const std::exception& error) {
        platform::logMessage(std::string("failed to import old daily results: ") + error.what(),
                             platform::LogCategory::statistics);
        return 0;
    }
}

// SQL errors are not caught here but pass to the caller; upsertOrLog is the wrapper that turns
// them into a log line.
void KlondikeDatabaseStatistics::upsert(host::Database& db, const DatabaseCustomMatch& row) {
    db.execute(upsertCustom(),
               {row.id, row.seed, sqlDate(row.createdAt), sqlDate(row.updatedAt), row.duration, row.completed,
                row.difficulty, row.gameMode, row.moves, row.deckFlips, row.numberOfUndos});
}

void KlondikeDatabaseStatistics::upsert(host::Database& db, const DatabaseDailyMatch& row) {
    db.execute(upsertDaily(),
               {row.id, sqlDate(row.createdAt), sqlDate(row.updatedAt), row.dayNumber, row.duration,
                row.completed, row.score, row.moves, row.deckFlips, row.numberOfUndos});
}

namespace {

// Writes the row, or logs "failed to upsert klondike <kind> match with id: <id>".
template <class Row>
void upsertOrLog(const platform::AppDatabase& database, const Row& row, std::string_view kind,
                 bool stampedInTheWrite = false,
                 std::optional<KlondikeDatabaseStatistics::Clock::time_point> at = std::nullopt) {
    database.writeOr(
        [&](host::Database& db) {
            // A running match's row takes its time inside the write (or the one it was given).
            Row stamped = row;
            // Both times are set on every such store, but on a conflict the upsert keeps the
            // stored createdAt. The first store thus fixes the beginning and later ones move
            // updatedAt alone. Mock rows leave the flag off and keep the dates they came with.
            if (stampedInTheWrite) {
                stamped.createdAt = stamped.updatedAt = at.value_or(KlondikeDatabaseStatistics::Clock::now());
            }
            // The row's type selects the overload, and with it the table.
            KlondikeDatabaseStatistics::upsert(db, stamped);
        },
        [&](const std::exception&) {
            // The failure ends here: the caller gets no sign that the row was not written.
            logGame("failed to upsert klondike " + std::string(kind) + " match with id: " + row.id);
        });
}

// The row of the running match of the creation data, with the figures every kind of row keeps;
// nothing for a new game or a restart, or without a database.
template <class Row>
std::optional<Row> runningRow(std::string_view idPrefix, const KlondikeCreateSessionMessageData& creationData,
                              const platform::AppDatabase& database) {
    // The caller still has to fill in the fields that belong to its kind of row. The times stay
    // unset as well, because upsertOrLog stamps them during the write.
    const auto* running = runningGameOf(creationData);
    if (!running || !database.hasConnection()) {
        return std::nullopt;
    }
    const KlondikeGameStateData& state = running->state;
    Row row;
    // The same match gives the same key each time, which is what makes a later store replace the
    // earlier figures instead of adding a row.
    row.id = std::string(idPrefix) + creationData.matchID().uuidString();
    row.duration = state.statistics.durationTime;
    // Unfinished matches are stored too, with false here. They count as played, and become wins
    // when a later store sets this to true.
    row.completed = state.isCompleted();
    row.moves = state.statistics.numberOfMoves;
    row.deckFlips = state.statistics.numberOfDeckFlips;
    row.numberOfUndos = state.ledger.numberOfUndos();
    return row;
}

// Debug: one won row per date with random moves, deck flips and undos, and what `fill` adds.
template <class Row, class Fill>
void writeMockRows(const std::vector<host::Date>& dates, const platform::AppDatabase& database,
                   std::string_view kind, Fill&& fill) {
    // One generator serves the whole list, so the rows draw successive numbers instead of each
    // starting over.
    platform::PsuedoRandomNumberGenerator random;
    for (const host::Date& date : dates) {
        const std::string id = host::UUID::random().uuidString();
        if (!database.hasConnection()) {
            continue;
        }
        Row row;
        // A bare identifier without the prefix that rows of real matches carry, and new for each
        // date, so repeated calls add rows rather than replace them.
        row.id = id;
        // For custom rows this date decides the day in the streaks; daily rows go by the day
        // number that `fill` sets.
        row.createdAt = row.updatedAt = timePointOf(date);
        row.completed = true;
        // Runs before the shared figures are drawn, so the numbers it takes come first in the
        // sequence. Moving it would change which numbers the moves, deck flips and undos receive.
        fill(row, date, random);
        row.moves = platform::randomInClosedRange(random, 0, 100);
        row.deckFlips = platform::randomInClosedRange(random, 0, 100);
        row.numberOfUndos = platform::randomInClosedRange(random, 0, 100);
        upsertOrLog(database, row, kind);
    }
}

} // namespace

void KlondikeDatabaseStatistics::updateCustom(const KlondikeCreateSessionMessageData& creationData,
                                              const KlondikeGameConfiguration& config,
                                              const platform::AppDatabase& database,
                                              std::optional<Clock::time_point> now) {
    auto row = runningRow<DatabaseCustomMatch>("custom_", creationData, database);
    if (!row) {
        return;
    }
    // The pointer cannot be null here: runningRow gave a row, which it does only for a running
    // match.
    row->seed = runningGameOf(creationData)->state.currentSeed;
    row->difficulty = config.initialDifficulty.textValue();
    // The custom queries filter on this number, so it has to come from the same storedValue they
    // use.
    row->gameMode = storedValue(config.gameMode);
    // The flag asks for stamping inside the write, with `now` if given and the clock's time
    // otherwise.
    upsertOrLog(database, *row, "custom", true, now);
}

void KlondikeDatabaseStatistics::updateDailyMatch(const KlondikeCreateSessionMessageData& creationData,
                                                  const KlondikeGameConfiguration& config,
                                                  const platform::AppDatabase& database,
                                                  std::optional<Clock::time_point> now) {
    const std::int64_t* dayNumber = config.initialDifficulty.dayNumber();
    // Checked before the match is looked at, so a configuration without a day is fatal even for a
    // new game or without a database. The dereference further down relies on fatalError not
    // returning.
    if (!dayNumber) {
        platform::fatalError(
            "failed to load daynumber from config, difficulity not set to daily something is wrong");
    }
    auto row = runningRow<DatabaseDailyMatch>("daily_", creationData, database);
    if (!row) {
        return;
    }
    row->dayNumber = *dayNumber;
    // Computed from the ledger at each store, with the configuration's mode and scoring, so an
    // unfinished match holds its score so far.
    row->score = runningGameOf(creationData)->state.ledger.score(config.gameMode, config.scoring);
    upsertOrLog(database, *row, "dayly", true, now);
}

// ---- custom queries ----

std::optional<std::int64_t> KlondikeDatabaseStatistics::customGamesWon(KlondikeGameMode g,
                                                                       const platform::AppDatabase& d) {
    // A win needs both the completed flag and the asked draw mode; the modes are never mixed in a
    // custom figure.
    return count(d, __func__, customWon, {storedValue(g)});
}
std::optional<std::int64_t> KlondikeDatabaseStatistics::customGamesPlayed(KlondikeGameMode g,
                                                                          const platform::AppDatabase& d) {
    return count(d, __func__, customPlayed, {storedValue(g)});
}
// Despite the name the result is a fraction from 0 to 1: 3 wins in 4 matches give 0.75. The counts
// come from two separate reads. It is absent when either fails or when nothing was played, which
// also avoids a division by zero.
std::optional<float> KlondikeDatabaseStatistics::customWinPercentage(KlondikeGameMode g,
                                                                     const platform::AppDatabase& d) {
    const auto won = customGamesWon(g, d);
    const auto played = customGamesPlayed(g, d);
    if (!won || !played || *played < 1) {
        return std::nullopt;
    }
    return static_cast<float>(*won) / static_cast<float>(*played);
}
std::optional<std::int64_t>
KlondikeDatabaseStatistics::customWinsWithoutUndo(KlondikeGameMode g, const platform::AppDatabase& d) {
    return zeroCount(d, __func__, customWon, {storedValue(g)});
}
std::optional<std::int64_t> KlondikeDatabaseStatistics::customFewestMoves(KlondikeGameMode g,
                                                                          const platform::AppDatabase& d) {
    // The last argument asks for ascending order, which puts the smallest number first;
    // customMostMoves passes false for the largest.
    return extreme<std::int64_t>(d, __func__, customWon, {storedValue(g)}, "moves", true);
}
std::optional<std::int64_t> KlondikeDatabaseStatistics::customMostMoves(KlondikeGameMode g,
                                                                        const platform::AppDatabase& d) {
    return extreme<std::int64_t>(d, __func__, customWon, {storedValue(g)}, "moves", false);
}
std::optional<std::int64_t> KlondikeDatabaseStatistics::customTotalMoves(KlondikeGameMode g,
                                                                         const platform::AppDatabase& d) {
    // Absent before the first win, where dailyTotalMoves answers 0.
    return total(d, __func__, customWon, {storedValue(g)}, "moves");
}
std::optional<float> KlondikeDatabaseStatistics::customAverageMoves(KlondikeGameMode g,
                                                                    const platform::AppDatabase& d) {
    return mean(d, __func__, customWon, {storedValue(g)}, "moves");
}
std::optional<double> KlondikeDatabaseStatistics::customShortestTime(KlondikeGameMode g,
                                                                     const platform::AppDatabase& d) {
    // Read as double, unlike the whole-number figures, because durations carry fractions of a
    // second.
    return extreme<double>(d, __func__, customWon, {storedValue(g)}, "duration", true);
}
std::optional<double> KlondikeDatabaseStatistics::customLongestTime(KlondikeGameMode g,
                                                                    const platform::AppDatabase& d) {
    return extreme<double>(d, __func__, customWon, {storedValue(g)}, "duration", false);
}
std::optional<double> KlondikeDatabaseStatistics::customAverageTime(KlondikeGameMode g,
                                                                    const platform::AppDatabase& d) {
    return meanDuration(d, __func__, customWon, {storedValue(g)});
}
std::optional<std::int64_t>
KlondikeDatabaseStatistics::customFewestDeckFlips(KlondikeGameMode g, const platform::AppDatabase& d) {
    return extreme<std::int64_t>(d, __func__, customWon, {storedValue(g)}, "deckFlips", true);
}
std::optional<std::int64_t> KlondikeDatabaseStatistics::customMostDeckFlips(KlondikeGameMode g,
                                                                            const platform::AppDatabase& d) {
    return extreme<std::int64_t>(d, __func__, customWon, {storedValue(g)}, "deckFlips", false);
}
std::optional<std::int64_t> KlondikeDatabaseStatistics::customTotalDeckFlips(KlondikeGameMode g,
                                                                             const platform::AppDatabase& d) {
    return total(d, __func__, customWon, {storedValue(g)}, "deckFlips");
}
std::optional<float> KlondikeDatabaseStatistics::customAverageDeckFlips(KlondikeGameMode g,
                                                                        const platform::AppDatabase& d) {
    return mean(d, __func__, customWon, {storedValue(g)}, "deckFlips");
}
// Counts days, not matches: two wins begun on one day lengthen the streak once. The day is when a
// won match was first stored, so one begun before midnight and finished after it belongs to the
// earlier day.
std::optional<std::int64_t> KlondikeDatabaseStatistics::customCurrentStreak(KlondikeGameMode g,
                                                                            const platform::AppDatabase& d,
                                                                            host::Date now) {
    const auto days = customWinDaysDescending(g, d, __func__);
    if (!days) {
        return std::nullopt;
    }
    return currentStreak(*days, platform::DailyPeriods::dayNumber(now));
}
std::optional<std::int64_t> KlondikeDatabaseStatistics::customBestStreak(KlondikeGameMode g,
                                                                         const platform::AppDatabase& d) {
    const auto days = customWinDaysDescending(g, d, __func__);
    if (!days) {
        return std::nullopt;
    }
    // Passing false makes several wins on one day count as a single day instead of ending the run.
    return bestStreak(*days, false);
}

// ---- daily queries ----

std::int64_t KlondikeDatabaseStatistics::dailyGamesWon(const platform::AppDatabase& d) {
    // Each imported day stands for a win. A count that fails enters as 0, so this figure is a
    // plain number where the custom one can be absent.
    return count(d, __func__, dailyWon, {}).value_or(0) + count(d, __func__, oldDays, {}).value_or(0);
}
std::int64_t KlondikeDatabaseStatistics::dailyGamesPlayed(const platform::AppDatabase& d) {
    // Imported days are added here as well, since a match that was won was also played. Leaving
    // them out would let the wins exceed the matches.
    return count(d, __func__, dailyPlayed, {}).value_or(0) + count(d, __func__, oldDays, {}).value_or(0);
}
// With 12 wins in 20 stored matches and 30 imported days this is 42 / 50, or 0.84. The check on
// the matches played keeps an empty table from dividing by zero.
std::optional<float> KlondikeDatabaseStatistics::dailyWinPercentage(const platform::AppDatabase& d) {
    const std::int64_t played = dailyGamesPlayed(d);
    if (played < 1) {
        return std::nullopt;
    }
    return static_cast<float>(dailyGamesWon(d)) / static_cast<float>(played);
}
// Imported days hold nothing but a day number, so they take no part in this figure or in the
// score, move, time and deck flip figures that follow.
std::optional<std::int64_t> KlondikeDatabaseStatistics::dailyWinsWithoutUndo(const platform::AppDatabase& d) {
    return zeroCount(d, __func__, dailyWon, {});
}
std::optional<std::int64_t> KlondikeDatabaseStatistics::dailyBestScore(const platform::AppDatabase& d) {
    // Descending order puts the highest score first; the lowest score asks for ascending.
    // Unfinished matches are left out of both.
    return extreme<std::int64_t>(d, __func__, dailyWon, {}, "score", false);
}
std::optional<std::int64_t> KlondikeDatabaseStatistics::dailyLowestScore(const platform::AppDatabase& d) {
    return extreme<std::int64_t>(d, __func__, dailyWon, {}, "score", true);
}
std::optional<float> KlondikeDatabaseStatistics::dailyAverageScore(const platform::AppDatabase& d) {
    return mean(d, __func__, dailyWon, {}, "score");
}
std::optional<std::int64_t> KlondikeDatabaseStatistics::dailyTotalScore(const platform::AppDatabase& d) {
    return total(d, __func__, dailyWon, {}, "score");
}
std::optional<std::int64_t> KlondikeDatabaseStatistics::dailyFewestMoves(const platform::AppDatabase& d) {
    return extreme<std::int64_t>(d, __func__, dailyWon, {}, "moves", true);
}
std::optional<std::int64_t> KlondikeDatabaseStatistics::dailyMostMoves(const platform::AppDatabase& d) {
    return extreme<std::int64_t>(d, __func__, dailyWon, {}, "moves", false);
}
// The moves of the won daily matches, like the fewest, the most and the average beside it: the
// average is this total over the games won. 0, not absent, before the first win.
std::optional<std::int64_t> KlondikeDatabaseStatistics::dailyTotalMoves(const platform::AppDatabase& d) {
    return total(d, __func__, dailyWon, {}, "moves", true);
}
std::optional<float> KlondikeDatabaseStatistics::dailyAverageMoves(const platform::AppDatabase& d) {
    return mean(d, __func__, dailyWon, {}, "moves");
}
std::optional<double> KlondikeDatabaseStatistics::dailyShortestTime(const platform::AppDatabase& d) {
    return extreme<double>(d, __func__, dailyWon, {}, "duration", true);
}
std::optional<double> KlondikeDatabaseStatistics::dailyLongestTime(const platform::AppDatabase& d) {
    return extreme<double>(d, __func__, dailyWon, {}, "duration", false);
}
std::optional<double> KlondikeDatabaseStatistics::dailyAverageTime(const platform::AppDatabase& d) {
    return meanDuration(d, __func__, dailyWon, {});
}
std::optional<std::int64_t> KlondikeDatabaseStatistics::dailyFewestDeckFlips(const platform::AppDatabase& d) {
    return extreme<std::int64_t>(d, __func__, dailyWon, {}, "deckFlips", true);
}
std::optional<std::int64_t> KlondikeDatabaseStatistics::dailyMostDeckFlips(const platform::AppDatabase& d) {
    return extreme<std::int64_t>(d, __func__, dailyWon, {}, "deckFlips", false);
}
std::optional<std::int64_t> KlondikeDatabaseStatistics::dailyTotalDeckFlips(const platform::AppDatabase& d) {
    return total(d, __func__, dailyWon, {}, "deckFlips");
}
std::optional<float> KlondikeDatabaseStatistics::dailyAverageDeckFlips(const platform::AppDatabase& d) {
    return mean(d, __func__, dailyWon, {}, "deckFlips");
}
// Built from stored wins and imported days together, so a streak can run on from one table into
// the other.
std::int64_t KlondikeDatabaseStatistics::dailyCurrentStreak(const platform::AppDatabase& d, host::Date now) {
    return currentStreak(allDailyDaysDescending(d, __func__), platform::DailyPeriods::dayNumber(now));
}
// Passing true makes a repeated day start a new run. A repeat arises when a day is both a stored
// win and an imported day, or when two won matches share a day across the two tables.
std::int64_t KlondikeDatabaseStatistics::dailyMaxStreak(const platform::AppDatabase& d) {
    return bestStreak(allDailyDaysDescending(d, __func__), true);
}

// Looks at the daily matches table alone and does not consult the imported days. The answer is
// false without a database, and also when the read fails, which is logged.
bool KlondikeDatabaseStatistics::hasCompletedDaily(host::Date date, const platform::AppDatabase& database) {
    const std::int64_t day = platform::DailyPeriods::dayNumber(date);
    return database
        .readOr(
            [&](host::Database& db) {
                // An unfinished match of that day does not count, and several rows for the day are
                // no different from one.
                return platform::AppDatabase::countRows(db, "klondikeDailyMatches",
                                                        R"("dayNumber" = ? AND "completed" = 1)", {day}) > 0;
            },
            [&](const std::exception&) {
                logGame("failed to get daily klondike status for " + std::to_string(day));
            })
        .value_or(false);
}

// ---- streaks ----

std::int64_t KlondikeDatabaseStatistics::currentStreak(const std::vector<std::int64_t>& days,
                                                       std::int64_t today) {
    // Expects days in descending order. A streak stays alive if its latest day is today or
    // yesterday, so it is not lost before today's match has been won. Any other latest day, even
    // one after today, gives 0.
    if (days.empty() || (days.front() != today && days.front() != today - 1)) {
        return 0;
    }
    std::int64_t streak = 1;
    std::int64_t previous = days.front();
    for (std::size_t i = 1; i < days.size(); ++i) {
        const std::int64_t day = days[i];
        // With today at 20 and the days 19, 19, 18, 16, the count starts at 1 for 19, passes over
        // the repeat, reaches 2 at 18 and stops at the gap before 16.
        if (day == previous) {
            continue;
        }
        if (day != previous - 1) {
            // Later entries lie further back still, so nothing after a gap can belong to the
            // current streak.
            break;
        }
        ++streak;
        previous = day;
    }
    return streak;
}

// Finds the longest run of consecutive days anywhere in a descending list, without regard to
// today. The days 9, 8, 5, 4, 3 give runs of 2 and 3, so the answer is 3.
std::int64_t KlondikeDatabaseStatistics::bestStreak(const std::vector<std::int64_t>& days,
                                                    bool repeatsBreakRun) {
    if (days.empty()) {
        return 0;
    }
    // A list with at least one day has a run of at least 1, even if no two days are adjacent.
    std::int64_t best = 1;
    std::int64_t run = 1;
    for (std::size_t i = 1; i < days.size(); ++i) {
        const std::int64_t a = days[i - 1];
        const std::int64_t b = days[i];
        // When repeats do break the run, an equal pair falls through to the reset below: 9, 8, 8,
        // 7 then gives 2, while skipping the repeat gives 3.
        if (a == b && !repeatsBreakRun) {
            continue;
        }
        if (a == b + 1) {
            ++run;
            best = std::max(best, run);
        } else {
            run = 1;
        }
    }
    return best;
}

// ---- mock rows ----

void KlondikeDatabaseStatistics::createMockDailyMatches(const std::vector<host::Date>& dates,
                                                        const platform::AppDatabase& database) {
    writeMockRows<DatabaseDailyMatch>(dates, database, "dayly",
                                      [](DatabaseDailyMatch& row, host::Date date, auto& random) {
                                          // Taken from the same date as the row's stamps, so the
                                          // day used for streaks and the stored times agree.
                                          row.dayNumber = platform::DailyPeriods::dayNumber(date);
                                          row.score = platform::randomInClosedRange(random, 0, 100);
                                      });
}

void KlondikeDatabaseStatistics::createMockCustomMatches(const std::vector<host::Date>& dates,
                                                         const platform::AppDatabase& database) {
    writeMockRows<DatabaseCustomMatch>(dates, database, "custom",
                                       [](DatabaseCustomMatch& row, host::Date, auto&) {
                                           row.seed = 12345;
                                           row.difficulty = "random";
                                           // The mock wins therefore show up in the figures for
                                           // one-card draw and leave those for three-card draw
                                           // unchanged.
                                           row.gameMode = 0;
                                       });
}

} // namespace klondike
