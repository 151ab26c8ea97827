#pragma once

#include "host/sql/DatabaseError.hpp"
#include "host/sql/SqlValue.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace host {

// One fetched row, copied out of its statement, read by column name.
// Reading a missing column or a value of the wrong kind throws DatabaseError,
// so a record type that maps rows fails loudly instead of inventing defaults.
class Row {
public:
    Row(std::vector<std::string> columns, std::vector<SqlValue> values);

    const std::vector<std::string>& columns() const { return columns_; }
    bool hasColumn(std::string_view name) const { return index(name).has_value(); }
    // The raw value; throws when the row has no such column.
    const SqlValue& value(std::string_view name) const;
    const SqlValue& value(std::size_t position) const;

    // Typed access: std::int64_t, int, bool, double, std::string, SqlBlob,
    // or std::optional of one of them (NULL gives nothing).
    template <typename T> T get(std::string_view name) const { return convert<T>(value(name), name); }

private:
    template <typename T> struct IsOptional : std::false_type {};
    template <typename T> struct IsOptional<std::optional<T>> : std::true_type {};

    template <typename T> static T convert(const SqlValue& v, std::string_view name) {
        if constexpr (IsOptional<T>::value) {
            if (v.isNull())
                return std::nullopt;
            return convert<typename T::value_type>(v, name);
        } else if constexpr (std::is_same_v<T, bool>) {
            return integer(v, name) != 0;
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
            return integer(v, name);
        } else if constexpr (std::is_same_v<T, int>) {
            return static_cast<int>(integer(v, name));
        } else if constexpr (std::is_same_v<T, double>) {
            return real(v, name);
        } else if constexpr (std::is_same_v<T, std::string>) {
            return text(v, name);
        } else if constexpr (std::is_same_v<T, SqlBlob>) {
            return blob(v, name);
        } else {
            static_assert(sizeof(T) == 0, "unsupported column type");
        }
    }

    static std::int64_t integer(const SqlValue& v, std::string_view name);
    static double real(const SqlValue& v, std::string_view name);
    static std::string text(const SqlValue& v, std::string_view name);
    static SqlBlob blob(const SqlValue& v, std::string_view name);

    std::optional<std::size_t> index(std::string_view name) const;

    std::vector<std::string> columns_;
    std::vector<SqlValue> values_;
};

} // namespace host
