#pragma once

#include <stdexcept>
#include <string>

namespace host {

// A failure reported by SQLite or by the record layer (a missing column, a value of
// the wrong type). `code` is SQLite's primary result code, or 0 for the layer's own.
class DatabaseError : public std::runtime_error {
public:
    DatabaseError(int code, const std::string& message, std::string sql = {})
        : std::runtime_error(message), code_(code), sql_(std::move(sql)) {}

    int code() const { return code_; }
    // The file's pages are malformed, or it is not a database at all.
    bool isMalformed() const;
    // Trouble around the file rather than in it: a lock held by another connection, no
    // permission, a read-only or full disk, an I/O error, no memory. Such a file is not damaged.
    bool isTroubleAroundFile() const;
    // The file (or its folder) may not be written.
    bool isReadOnly() const;
    // The disk holding the file is full.
    bool isDiskFull() const;
    const std::string& sql() const { return sql_; }

private:
    int code_;
    std::string sql_;
};

} // namespace host
