/*
 * Looks up a fetched row's values by name or position and turns them into C++ types, throwing
 * DatabaseError with code 0 when the column is absent or the stored type does not fit. NULL fits
 * none of the conversions here; optional reads deal with it beforehand.
 */
#include "host/sql/Row.hpp"

namespace host {

// The vectors run in parallel, value i belonging to column i. Their lengths are not compared, so
// the caller must pass them equal.
Row::Row(std::vector<std::string> columns, std::vector<SqlValue> values)
    : columns_(std::move(columns)), values_(std::move(values)) {}

std::optional<std::size_t> Row::index(std::string_view name) const {
    // Names must match exactly, including case; of two columns with the same name the first is
    // found.
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (columns_[i] == name)
            return i;
    }
    return std::nullopt;
}

const SqlValue& Row::value(std::string_view name) const {
    auto i = index(name);
    if (!i)
        throw DatabaseError(0, "no such column: " + std::string(name));
    return values_[*i];
}

const SqlValue& Row::value(std::size_t position) const {
    if (position >= values_.size())
        throw DatabaseError(0, "column index out of range");
    return values_[position];
}

namespace {
[[noreturn]] void mismatch(std::string_view name, const char* expected) {
    throw DatabaseError(0, "column " + std::string(name) + " does not hold " + expected);
}
} // namespace

std::int64_t Row::integer(const SqlValue& v, std::string_view name) {
    if (auto p = std::get_if<std::int64_t>(&v.storage))
        return *p;
    mismatch(name, "an integer");
}

double Row::real(const SqlValue& v, std::string_view name) {
    if (auto p = std::get_if<double>(&v.storage))
        return *p;
    // An integer is accepted as a real, so a stored 3 reads as 3.0. The reverse is refused.
    if (auto p = std::get_if<std::int64_t>(&v.storage))
        return static_cast<double>(*p);
    mismatch(name, "a number");
}

std::string Row::text(const SqlValue& v, std::string_view name) {
    if (auto p = std::get_if<std::string>(&v.storage))
        return *p;
    mismatch(name, "text");
}

SqlBlob Row::blob(const SqlValue& v, std::string_view name) {
    if (auto p = std::get_if<SqlBlob>(&v.storage))
        return *p;
    // Text is accepted as its raw bytes, without any decoding.
    if (auto p = std::get_if<std::string>(&v.storage))
        return SqlBlob(p->begin(), p->end());
    mismatch(name, "a blob");
}

} // namespace host
