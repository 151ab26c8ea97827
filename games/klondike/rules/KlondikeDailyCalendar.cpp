/*
 * Converts between instants and day numbers by counting whole days from an 08:00 UTC start, and
 * derives a challenge type from the weekday of such a number.
 */
#include "games/klondike/rules/KlondikeDailyCalendar.hpp"

#include "platform/foundation/IntegerArithmetic.hpp"

#include <cmath>
#include <limits>

namespace klondike {

namespace {
constexpr double secondsPerDay = 86400.0;
constexpr double dayZeroStart = 8 * 3600.0; // 1970-01-01T08:00:00Z
} // namespace

std::int64_t KlondikeDailyCalendar::dayNumber(host::Date date) {
    // floor rounds towards the earlier day: an instant one hour before day 0 gives -1, where a
    // plain cast would give 0.
    const double days = std::floor((date.timeIntervalSince1970() - dayZeroStart) / secondsPerDay);
    // Dates come from clocks and stored rows; keep absurd ones inside the integer range.
    if (!(days > -9.0e15)) {
        // NaN also lands here because the test is negated.
        return -9000000000000000;
    }
    if (days > 9.0e15) {
        return 9000000000000000;
    }
    return static_cast<std::int64_t>(days);
}

host::Date KlondikeDailyCalendar::dayStart(std::int64_t dayNumber) {
    return host::Date::fromUnixSeconds(dayZeroStart + static_cast<double>(dayNumber) * secondsPerDay);
}

KlondikeDailyType dailyTypeForDay(std::int64_t dayNumber) {
    // 0 Monday ... 6 Sunday; day 0 is a Thursday.
    const std::int64_t weekday = platform::positiveModulo(platform::positiveModulo(dayNumber, 7) + 3, 7);
    // Day 0 gives 0 + 3 = 3; day -1 gives 6 + 3 = 9, then 2, a Wednesday.
    if (weekday <= 3) {
        return KlondikeDailyType::easyOneCardDraw;
    }
    if (weekday <= 5) {
        return KlondikeDailyType::mediumOneCardDraw;
    }
    return KlondikeDailyType::hardOneCardDraw;
}

} // namespace klondike
