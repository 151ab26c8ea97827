/*
 * Builds instants from GMT calendar fields, and UUIDs from integers, by arithmetic alone.
 * makeGMTDate first brings the month into 1 to 12, carrying whole years, then counts days to the
 * first of that month and adds the remaining fields as offsets. Fields past their usual range
 * therefore roll over and are not rejected: day 0 is the last day of the month before.
 */
#include "platform/foundation/DateUtilities.hpp"

#include <algorithm>

namespace platform {
namespace {

// Days from 1970-01-01 to the first of the month, proleptic Gregorian (Howard Hinnant's method).
std::int64_t daysFromCivil(std::int64_t year, std::int64_t month) {
    // Years are counted from March, which puts the leap day last; January and February belong to
    // the year before.
    year -= month <= 2 ? 1 : 0;
    const std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    const std::int64_t yearOfEra = year - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    // For January 1970: era 4, year 369 of it, day 306 of that year, so 584388 + 135080 - 719468 =
    // 0.
    return era * 146097 + dayOfEra - 719468;
}

std::int64_t floorDivide(std::int64_t a, std::int64_t b) {
    const std::int64_t quotient = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}

} // namespace

std::optional<host::Date> makeGMTDate(std::int64_t day, std::int64_t month, std::int64_t year,
                                      std::int64_t hour, std::int64_t minute) {
    // Far beyond any calendar date the system uses; keeps every step below free of overflow.
    constexpr std::int64_t limit = 1'000'000'000;
    for (const std::int64_t component : {day, month, year, hour, minute}) {
        if (component < -limit || component > limit) {
            return std::nullopt;
        }
    }
    const std::int64_t monthIndex = month - 1;
    // Flooring handles months below 1: month 0 of 2024 has index -1, which floors to -1 and gives
    // month 12 of 2023.
    const std::int64_t normalisedYear = year + floorDivide(monthIndex, 12);
    const std::int64_t normalisedMonth = monthIndex - floorDivide(monthIndex, 12) * 12 + 1;
    const std::int64_t days = daysFromCivil(normalisedYear, normalisedMonth) + (day - 1);
    const double seconds = static_cast<double>(days) * 86400.0 + static_cast<double>(hour) * 3600.0 +
                           static_cast<double>(minute) * 60.0;
    return host::Date::fromUnixSeconds(seconds);
}

host::UUID makeUUID(std::int64_t value) {
    host::UUID::Bytes bytes{};
    if (value >= 0) {
        const auto clamp = [](std::int64_t part) {
            return static_cast<std::uint8_t>(std::min<std::int64_t>(part, 255));
        };
        bytes[12] = clamp(value >> 32);
        bytes[13] = clamp(value >> 16);
        bytes[14] = clamp(value >> 8);
        bytes[15] = clamp(value);
    }
    return host::UUID(bytes);
}

} // namespace platform
