/*
 * Converts between clock times and the fixed-width UTC text kept in date columns. Writing drops
 * anything finer than a millisecond; reading checks length, separators and ranges before building
 * a time, and gives nothing on the first mismatch.
 */
#include "host/sql/SqlDate.hpp"

#include <cstdio>

namespace host {

using namespace std::chrono;

std::string formatSqlDate(system_clock::time_point time) {
    // Rounding down, not towards zero, keeps times before 1970 right: 1 ms before the epoch falls
    // on day -1 with 23:59:59.999 left, giving 1969-12-31 23:59:59.999.
    const auto ms = floor<milliseconds>(time);
    const auto day = floor<days>(ms);
    const year_month_day ymd{day};
    const hh_mm_ss<milliseconds> tod{ms - day};
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02d:%02d:%02d.%03d", static_cast<int>(ymd.year()),
                  static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                  static_cast<int>(tod.hours().count()), static_cast<int>(tod.minutes().count()),
                  static_cast<int>(tod.seconds().count()), static_cast<int>(tod.subseconds().count()));
    return buffer;
}

namespace {
// Reads exactly `count` digits at `pos`.
std::optional<int> digits(std::string_view text, std::size_t pos, std::size_t count) {
    // Text that is too short is refused here, so a successful read also proves that the characters
    // before it exist.
    if (pos + count > text.size())
        return std::nullopt;
    int value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        if (text[i] < '0' || text[i] > '9')
            return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}
} // namespace

std::optional<system_clock::time_point> parseSqlDate(std::string_view text) {
    auto y = digits(text, 0, 4), mo = digits(text, 5, 2), d = digits(text, 8, 2);
    // The digits are tested first: once the day at 8 and 9 was read, positions 4 and 7 are within
    // the text.
    if (!y || !mo || !d || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    year_month_day ymd{year{*y}, month{static_cast<unsigned>(*mo)}, day{static_cast<unsigned>(*d)}};
    // Catches days the month lacks, such as 2023-02-29.
    if (!ymd.ok())
        return std::nullopt;
    // Parts the text leaves out stay zero, so "2024-03-01" means midnight and "2024-03-01T09:30"
    // means 09:30:00.000.
    int h = 0, mi = 0, s = 0, frac = 0;
    if (text.size() > 10) {
        if (text[10] != ' ' && text[10] != 'T')
            return std::nullopt;
        auto hh = digits(text, 11, 2), mm = digits(text, 14, 2);
        if (!hh || !mm || text.size() < 16 || text[13] != ':')
            return std::nullopt;
        h = *hh;
        mi = *mm;
        if (text.size() > 16) {
            auto ss = digits(text, 17, 2);
            if (!ss || text[16] != ':')
                return std::nullopt;
            s = *ss;
            if (text.size() > 19) {
                auto ff = digits(text, 20, 3);
                // A fraction has exactly three digits and ends the text: ".5" and a trailing "Z"
                // are both refused.
                if (!ff || text[19] != '.' || text.size() != 23)
                    return std::nullopt;
                frac = *ff;
            }
        }
        // A leap second written as 60 is refused too.
        if (h > 23 || mi > 59 || s > 59)
            return std::nullopt;
    }
    // Milliseconds hold any four-digit year; the clock's own unit (nanoseconds) reaches only
    // about 1678 to 2261, and a date outside it is refused rather than overflowing.
    const sys_time<milliseconds> exact =
        sys_days{ymd} + hours{h} + minutes{mi} + seconds{s} + milliseconds{frac};
    // The limits are rounded inwards to whole milliseconds, so a value that passes converts to the
    // clock's unit without overflow.
    constexpr auto earliest = ceil<milliseconds>(system_clock::time_point::min());
    constexpr auto latest = floor<milliseconds>(system_clock::time_point::max());
    if (exact < earliest || exact > latest)
        return std::nullopt;
    return time_point_cast<system_clock::duration>(exact);
}

} // namespace host
