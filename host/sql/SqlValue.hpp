#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host {

// A byte string stored in a BLOB column.
using SqlBlob = std::vector<std::uint8_t>;

// One value as SQLite stores it: NULL, integer, real, text or blob.
struct SqlValue {
    std::variant<std::monostate, std::int64_t, double, std::string, SqlBlob> storage;

    SqlValue() = default;
    SqlValue(std::nullptr_t) {}
    SqlValue(std::nullopt_t) {}
    SqlValue(bool v) : storage(std::int64_t{v ? 1 : 0}) {}
    SqlValue(int v) : storage(std::int64_t{v}) {}
    SqlValue(long v) : storage(std::int64_t{v}) {}
    SqlValue(long long v) : storage(std::int64_t{v}) {}
    SqlValue(unsigned v) : storage(std::int64_t{v}) {}
    SqlValue(double v) : storage(v) {}
    SqlValue(std::string v) : storage(std::move(v)) {}
    SqlValue(std::string_view v) : storage(std::string(v)) {}
    SqlValue(const char* v) : storage(std::string(v)) {}
    SqlValue(SqlBlob v) : storage(std::move(v)) {}
    template <typename T> SqlValue(const std::optional<T>& v) {
        if (v)
            *this = SqlValue(*v);
    }

    bool isNull() const { return std::holds_alternative<std::monostate>(storage); }
    friend bool operator==(const SqlValue&, const SqlValue&) = default;
};

// Values bound to the '?' or ':name' parameters of a statement, in order.
using SqlArguments = std::vector<SqlValue>;

} // namespace host
