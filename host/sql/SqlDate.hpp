#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace host {

// Dates in table columns are UTC text "yyyy-MM-dd HH:mm:ss.SSS", which sorts and
// compares correctly as text.
std::string formatSqlDate(std::chrono::system_clock::time_point time);

// Reads "yyyy-MM-dd", "yyyy-MM-dd HH:mm", "yyyy-MM-dd HH:mm:ss" or with ".SSS"
// (a 'T' may stand for the space). Nothing for any other text, an invalid date or a date
// the clock cannot represent (years before 1678 or after 2261).
std::optional<std::chrono::system_clock::time_point> parseSqlDate(std::string_view text);

} // namespace host
