#pragma once

#include "host/sql/DatabaseError.hpp"
#include "host/sql/Row.hpp"
#include "host/sql/SqlValue.hpp"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace host {

enum class JournalMode { automatic, wal };

// How a connection is opened. The defaults suit every store except the ones that
// share a file between several connections, which ask for write-ahead logging.
struct DatabaseConfiguration {
    JournalMode journalMode = JournalMode::automatic;
    bool foreignKeys = true;
    // How long a statement waits for another connection's lock before failing.
    int busyTimeoutMilliseconds = 5000;
};

// One SQLite connection. Not thread-safe: DatabaseQueue serialises access to it.
// Every statement takes its values as bound parameters ('?'), never spliced into SQL.
class Database {
public:
    // Opens (creating if missing) the file at `path`. Throws DatabaseError.
    static Database open(const std::filesystem::path& path, const DatabaseConfiguration& configuration = {});
    // A private database that lives only as long as the connection.
    static Database openInMemory(const DatabaseConfiguration& configuration = {});

    // Replaces everything the connection's database holds with a copy of a database file's bytes,
    // kept in memory from then on: the file as opened, without touching a disk. Bytes that are no
    // database fail here, as such a file fails at open. An image whose header asks for write-ahead
    // logging cannot be read this way (SQLite refuses it at its first use).
    void replaceWithImage(std::span<const std::uint8_t> image);

    // A private database in memory holding a copy of everything this connection's database
    // holds (its write-ahead log included), as `openInMemory` makes one. Throws DatabaseError.
    Database copyInMemory(const DatabaseConfiguration& configuration = {});

    Database(Database&& other) noexcept;
    Database& operator=(Database&& other) noexcept;
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database();

    // Runs one statement with bound arguments, or several ';'-separated statements
    // without arguments (schema scripts).
    void execute(std::string_view sql, const SqlArguments& arguments = {});
    std::vector<Row> fetchAll(std::string_view sql, const SqlArguments& arguments = {});
    std::optional<Row> fetchOne(std::string_view sql, const SqlArguments& arguments = {});

    // Maps every row through `map`, typically a record's `fromRow`.
    template <typename T, typename Map>
    std::vector<T> fetchAll(std::string_view sql, const SqlArguments& arguments, Map&& map) {
        std::vector<T> result;
        for (const Row& row : fetchAll(sql, arguments))
            result.push_back(map(row));
        return result;
    }

    std::int64_t lastInsertedRowId() const;
    int changesCount() const;
    bool tableExists(std::string_view table);
    bool isInTransaction() const;
    // Whether the connection can only read its file (SQLite opened it read-only: the file or
    // its folder may not be written).
    bool isReadOnly() const;

    // Runs `body` inside BEGIN IMMEDIATE ... COMMIT; any exception rolls back and
    // is rethrown, so either all of the body's writes land or none.
    void inTransaction(const std::function<void(Database&)>& body);

    const std::string& path() const { return path_; }

    // While set, every statement that would change the database is refused before it runs, with
    // the error SQLite gives a write to a read-only database (a read access sets it). Unlike the
    // `query_only` pragma, setting it leaves the connection's prepared statements valid.
    void setRefusingWrites(bool refusing) { refusingWrites_ = refusing; }

private:
    Database(sqlite3* handle, std::string path);
    void configure(const DatabaseConfiguration& configuration);
    [[noreturn]] void fail(int code, std::string_view sql) const;
    void refuseIfWriting(sqlite3_stmt* stmt, std::string_view sql) const;

    sqlite3* handle_ = nullptr;
    std::string path_;
    bool refusingWrites_ = false;
};

} // namespace host
