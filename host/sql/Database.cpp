#include "host/sql/Database.hpp"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <utility>
#include <vector>

namespace host {

namespace {

// Most statements run again and again on one connection (every store reads and writes through
// the same few), and preparing one (parsing its text, resolving names against the schema) costs
// more than running it. So a statement whose text is one whole statement stays prepared on its
// connection after the call, reset and with its bindings cleared, and the next call with the same
// text takes it up again. SQLite prepares it anew by itself when the schema has changed since.
// The connection's own list of statements is the cache (no other code prepares statements on it);
// it is finalized before the connection closes.
constexpr int statementsKept = 64;

// A kept statement of exactly this text that no call is running, or null.
sqlite3_stmt* keptStatement(sqlite3* db, std::string_view sql) {
    for (sqlite3_stmt* stmt = sqlite3_next_stmt(db, nullptr); stmt; stmt = sqlite3_next_stmt(db, stmt)) {
        const char* text = sqlite3_sql(stmt);
        if (text && !sqlite3_stmt_busy(stmt) && std::string_view(text) == sql)
            return stmt;
    }
    return nullptr;
}

// Finalizes the oldest kept statements but `current` while there are more than the bound (texts
// built at run time would otherwise collect without end).
void trimKeptStatements(sqlite3* db, sqlite3_stmt* current) {
    std::vector<sqlite3_stmt*> idle;
    int count = 0;
    for (sqlite3_stmt* stmt = sqlite3_next_stmt(db, nullptr); stmt; stmt = sqlite3_next_stmt(db, stmt)) {
        ++count;
        if (stmt != current && !sqlite3_stmt_busy(stmt))
            idle.push_back(stmt);
    }
    // The list holds the newest first.
    while (count > statementsKept && !idle.empty()) {
        sqlite3_finalize(idle.back());
        idle.pop_back();
        --count;
    }
}

void finalizeKeptStatements(sqlite3* db) {
    if (!db)
        return;
    while (sqlite3_stmt* stmt = sqlite3_next_stmt(db, nullptr))
        sqlite3_finalize(stmt);
}

// A prepared statement for the length of one call: a kept one of the same text, or one prepared
// from the front of `sql` (which then loses what was used), kept afterwards when it is the whole text.
class Statement {
public:
    Statement(sqlite3* db, std::string_view& sql) {
        if ((stmt_ = keptStatement(db, sql))) {
            kept_ = true;
            sql.remove_prefix(sql.size());
            return;
        }
        const char* tail = nullptr;
        code_ = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, &tail);
        std::size_t used = tail ? static_cast<std::size_t>(tail - sql.data()) : sql.size();
        const char* text = stmt_ ? sqlite3_sql(stmt_) : nullptr;
        kept_ = code_ == SQLITE_OK && used == sql.size() && text && std::string_view(text) == sql;
        sql.remove_prefix(used);
        if (kept_)
            trimKeptStatements(db, stmt_);
    }
    ~Statement() {
        if (kept_) {
            sqlite3_reset(stmt_);
            sqlite3_clear_bindings(stmt_);
        } else {
            sqlite3_finalize(stmt_);
        }
    }
    Statement(const Statement&) = delete;
    Statement& operator=(const Statement&) = delete;

    int prepareCode() const { return code_; }
    sqlite3_stmt* get() const { return stmt_; }

private:
    sqlite3_stmt* stmt_ = nullptr;
    int code_ = SQLITE_OK;
    bool kept_ = false;
};

// A pragma given no value ("PRAGMA journal_mode") only asks for one. SQLite counts the journal
// mode and checkpoint pragmas as writers in every form (the same instruction can switch the mode),
// so the question passes here.
bool isPragmaQuestion(std::string_view sql) {
    constexpr std::string_view keyword = "pragma";
    const auto start = sql.find_first_not_of(" \t\r\n");
    if (start == std::string_view::npos || sql.size() - start <= keyword.size())
        return false;
    for (std::size_t i = 0; i < keyword.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(sql[start + i])) != keyword[i])
            return false;
    }
    const std::string_view rest = sql.substr(start + keyword.size());
    return std::isspace(static_cast<unsigned char>(rest.front())) &&
           rest.find_first_of("=(") == std::string_view::npos;
}

// Whether running the statement could change what the database holds.
bool changesDatabase(sqlite3_stmt* stmt) {
    if (sqlite3_stmt_readonly(stmt))
        return false;
    const char* text = sqlite3_sql(stmt);
    return !(text && isPragmaQuestion(text));
}

int bind(sqlite3_stmt* stmt, int index, const SqlValue& value) {
    struct Binder {
        sqlite3_stmt* stmt;
        int index;
        int operator()(std::monostate) const { return sqlite3_bind_null(stmt, index); }
        int operator()(std::int64_t v) const { return sqlite3_bind_int64(stmt, index, v); }
        int operator()(double v) const { return sqlite3_bind_double(stmt, index, v); }
        int operator()(const std::string& v) const {
            return sqlite3_bind_text64(stmt, index, v.data(), v.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
        }
        int operator()(const SqlBlob& v) const {
            // A zero-length blob must still bind as a blob, not NULL.
            static const std::uint8_t empty = 0;
            return sqlite3_bind_blob64(stmt, index, v.empty() ? &empty : v.data(), v.size(),
                                       SQLITE_TRANSIENT);
        }
    };
    return std::visit(Binder{stmt, index}, value.storage);
}

// Binds `arguments` to the statement's parameters, which must be as many: SQLITE_OK, or the code
// of the first binding that failed.
int bindAll(sqlite3_stmt* stmt, const SqlArguments& arguments, std::string_view sql) {
    const int count = sqlite3_bind_parameter_count(stmt);
    if (count != static_cast<int>(arguments.size()))
        throw DatabaseError(SQLITE_RANGE, "wrong number of statement arguments", std::string(sql));
    for (int i = 0; i < count; ++i) {
        const int code = bind(stmt, i + 1, arguments[static_cast<std::size_t>(i)]);
        if (code != SQLITE_OK)
            return code;
    }
    return SQLITE_OK;
}

SqlValue columnValue(sqlite3_stmt* stmt, int i) {
    switch (sqlite3_column_type(stmt, i)) {
    case SQLITE_INTEGER:
        return SqlValue(static_cast<long long>(sqlite3_column_int64(stmt, i)));
    case SQLITE_FLOAT:
        return SqlValue(sqlite3_column_double(stmt, i));
    case SQLITE_TEXT: {
        auto text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
        return SqlValue(std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt, i))));
    }
    case SQLITE_BLOB: {
        auto bytes = static_cast<const std::uint8_t*>(sqlite3_column_blob(stmt, i));
        auto size = static_cast<std::size_t>(sqlite3_column_bytes(stmt, i));
        return SqlValue(SqlBlob(bytes, bytes + size));
    }
    default:
        return SqlValue();
    }
}

} // namespace

bool DatabaseError::isMalformed() const {
    return code_ == SQLITE_CORRUPT || code_ == SQLITE_NOTADB;
}

bool DatabaseError::isTroubleAroundFile() const {
    switch (code_) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_READONLY:
    case SQLITE_INTERRUPT:
    case SQLITE_IOERR:
    case SQLITE_FULL:
    case SQLITE_CANTOPEN:
    case SQLITE_PROTOCOL:
    case SQLITE_PERM:
    case SQLITE_NOLFS:
    case SQLITE_AUTH:
        return true;
    default:
        return false;
    }
}

bool DatabaseError::isReadOnly() const {
    return code_ == SQLITE_READONLY || code_ == SQLITE_PERM;
}

bool DatabaseError::isDiskFull() const {
    return code_ == SQLITE_FULL;
}

Database::Database(sqlite3* handle, std::string path) : handle_(handle), path_(std::move(path)) {}

Database::Database(Database&& other) noexcept
    : handle_(std::exchange(other.handle_, nullptr)), path_(std::move(other.path_)),
      refusingWrites_(std::exchange(other.refusingWrites_, false)) {}

Database& Database::operator=(Database&& other) noexcept {
    if (this != &other) {
        finalizeKeptStatements(handle_);
        sqlite3_close_v2(handle_);
        handle_ = std::exchange(other.handle_, nullptr);
        path_ = std::move(other.path_);
        refusingWrites_ = std::exchange(other.refusingWrites_, false);
    }
    return *this;
}

Database::~Database() {
    finalizeKeptStatements(handle_);
    sqlite3_close_v2(handle_);
}

Database Database::open(const std::filesystem::path& path, const DatabaseConfiguration& configuration) {
    sqlite3* handle = nullptr;
    int code = sqlite3_open_v2(path.c_str(), &handle,
                               SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        std::string message = handle ? sqlite3_errmsg(handle) : sqlite3_errstr(code);
        sqlite3_close_v2(handle);
        throw DatabaseError(code & 0xff, "cannot open database at " + path.string() + ": " + message);
    }
    Database db(handle, path.string());
    db.configure(configuration);
    return db;
}

Database Database::openInMemory(const DatabaseConfiguration& configuration) {
    sqlite3* handle = nullptr;
    int code = sqlite3_open_v2(":memory:", &handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (code != SQLITE_OK) {
        sqlite3_close_v2(handle);
        throw DatabaseError(code & 0xff,
                            std::string("cannot open in-memory database: ") + sqlite3_errstr(code));
    }
    Database db(handle, ":memory:");
    db.configure(configuration);
    return db;
}

void Database::replaceWithImage(std::span<const std::uint8_t> image) {
    const auto size = static_cast<sqlite3_int64>(image.size());
    // SQLite owns the copy from here (it frees it when replaced, closed, or refused).
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(std::max<std::size_t>(image.size(), 1)));
    if (!copy)
        throw DatabaseError(SQLITE_NOMEM, "no memory for a database image");
    if (!image.empty())
        std::memcpy(copy, image.data(), image.size());
    const int code = sqlite3_deserialize(handle_, "main", copy, size, size,
                                         SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_RESIZEABLE);
    if (code != SQLITE_OK)
        fail(code, "");
    fetchAll("SELECT count(*) FROM sqlite_master");
}

Database Database::copyInMemory(const DatabaseConfiguration& configuration) {
    Database copy = openInMemory(configuration);
    sqlite3_backup* backup = sqlite3_backup_init(copy.handle_, "main", handle_, "main");
    if (!backup)
        copy.fail(sqlite3_errcode(copy.handle_), "");
    const int stepped = sqlite3_backup_step(backup, -1);
    const int finished = sqlite3_backup_finish(backup);
    const int code = stepped != SQLITE_DONE ? stepped : finished;
    if (code != SQLITE_DONE && code != SQLITE_OK)
        throw DatabaseError(code & 0xff, "cannot copy " + path_ + " into memory: " + sqlite3_errstr(code));
    return copy;
}

bool Database::isReadOnly() const {
    return sqlite3_db_readonly(handle_, "main") == 1;
}

void Database::configure(const DatabaseConfiguration& configuration) {
    sqlite3_extended_result_codes(handle_, 1);
    sqlite3_busy_timeout(handle_, configuration.busyTimeoutMilliseconds);
    execute(configuration.foreignKeys ? "PRAGMA foreign_keys = ON" : "PRAGMA foreign_keys = OFF");
    // Reading the schema here makes a file that is not a database fail at open
    // time rather than at the first query.
    fetchAll("SELECT count(*) FROM sqlite_master");
    if (configuration.journalMode == JournalMode::wal) {
        auto row = fetchOne("PRAGMA journal_mode = WAL");
        // In-memory databases keep their "memory" journal; only files must switch.
        if (path_ != ":memory:" && (!row || row->get<std::string>("journal_mode") != "wal")) {
            throw DatabaseError(SQLITE_ERROR, "could not enable write-ahead logging for " + path_);
        }
    }
}

void Database::fail(int code, std::string_view sql) const {
    throw DatabaseError(code & 0xff, std::string(sqlite3_errmsg(handle_)), std::string(sql));
}

void Database::refuseIfWriting(sqlite3_stmt* stmt, std::string_view sql) const {
    if (refusingWrites_ && changesDatabase(stmt))
        throw DatabaseError(SQLITE_READONLY, sqlite3_errstr(SQLITE_READONLY), std::string(sql));
}

void Database::execute(std::string_view sql, const SqlArguments& arguments) {
    std::string_view rest = sql;
    bool first = true;
    while (!rest.empty()) {
        std::string_view current = rest;
        Statement stmt(handle_, rest);
        if (stmt.prepareCode() != SQLITE_OK)
            fail(stmt.prepareCode(), current);
        if (!stmt.get())
            continue; // only whitespace or a comment was left
        // Arguments belong to the first statement; a script's later statements take none.
        if (!first && !arguments.empty()) {
            throw DatabaseError(SQLITE_MISUSE, "arguments given to a multi-statement script",
                                std::string(sql));
        }
        first = false;
        if (const int code = bindAll(stmt.get(), arguments, sql); code != SQLITE_OK)
            fail(code, sql);
        refuseIfWriting(stmt.get(), sql);
        int code;
        while ((code = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        }
        if (code != SQLITE_DONE)
            fail(code, sql);
    }
}

std::vector<Row> Database::fetchAll(std::string_view sql, const SqlArguments& arguments) {
    std::string_view rest = sql;
    Statement stmt(handle_, rest);
    if (stmt.prepareCode() != SQLITE_OK)
        fail(stmt.prepareCode(), sql);
    if (!stmt.get())
        throw DatabaseError(SQLITE_MISUSE, "empty query", std::string(sql));
    if (const int code = bindAll(stmt.get(), arguments, sql); code != SQLITE_OK)
        fail(code, sql);
    refuseIfWriting(stmt.get(), sql);
    // The columns are read once the first row is there: a statement kept from an earlier call is
    // prepared anew inside the step when the schema has changed since (a "*" may name more now).
    int columnCount = 0;
    std::vector<std::string> names;
    std::vector<Row> rows;
    int code;
    while ((code = sqlite3_step(stmt.get())) == SQLITE_ROW) {
        if (rows.empty()) {
            columnCount = sqlite3_column_count(stmt.get());
            for (int i = 0; i < columnCount; ++i)
                names.emplace_back(sqlite3_column_name(stmt.get(), i));
        }
        std::vector<SqlValue> values;
        values.reserve(static_cast<std::size_t>(columnCount));
        for (int i = 0; i < columnCount; ++i)
            values.push_back(columnValue(stmt.get(), i));
        rows.emplace_back(names, std::move(values));
    }
    if (code != SQLITE_DONE)
        fail(code, sql);
    return rows;
}

std::optional<Row> Database::fetchOne(std::string_view sql, const SqlArguments& arguments) {
    auto rows = fetchAll(sql, arguments);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

std::int64_t Database::lastInsertedRowId() const {
    return sqlite3_last_insert_rowid(handle_);
}

int Database::changesCount() const {
    return sqlite3_changes(handle_);
}

bool Database::tableExists(std::string_view table) {
    return fetchOne("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?", {std::string(table)})
        .has_value();
}

bool Database::isInTransaction() const {
    return sqlite3_get_autocommit(handle_) == 0;
}

void Database::inTransaction(const std::function<void(Database&)>& body) {
    execute("BEGIN IMMEDIATE TRANSACTION");
    try {
        body(*this);
        execute("COMMIT TRANSACTION");
    } catch (...) {
        // SQLite may already have rolled back on some errors; then there is nothing to undo.
        if (isInTransaction())
            sqlite3_exec(handle_, "ROLLBACK TRANSACTION", nullptr, nullptr, nullptr);
        throw;
    }
}

} // namespace host
