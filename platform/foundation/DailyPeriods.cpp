/*
 * Maps instants to whole day numbers and back, and derives weekdays, weeks and the deal's
 * difficulty from those numbers. Every function that takes an instant goes through dayNumber, so
 * they all change day at the same moment. From there the work is integer arithmetic, until
 * dayStart turns a number back into an instant.
 */
#include "platform/foundation/DailyPeriods.hpp"

#include "platform/foundation/FatalError.hpp"

#include <cmath>

namespace platform {

std::int64_t DailyPeriods::dayNumber(host::Date instant) {
    // Rounding down, not toward zero, keeps instants before day 0 in their own day: Unix time 0
    // gives -28800 / 86400, about -0.33, so day -1.
    const double days = std::floor((instant.timeIntervalSince1970() - zoneOffsetSeconds) / secondsPerDay);
    // Converting a double that does not fit 64 bits is undefined, so the range is tested before
    // the cast.
    if (!std::isfinite(days) || days < -9.2e18 || days > 9.2e18) {
        fatalError("a day number must come from a real date");
    }
    return static_cast<std::int64_t>(days);
}

host::Date DailyPeriods::dayStart(std::int64_t dayNumber) {
    return host::Date::fromUnixSeconds(zoneOffsetSeconds + static_cast<double>(dayNumber) * secondsPerDay);
}

host::Date DailyPeriods::nextDayStart(host::Date now) {
    // An instant exactly on a day's start gives the start of the following day, not itself.
    return dayStart(dayNumber(now.addingTimeInterval(secondsPerDay)));
}

std::int64_t DailyPeriods::weekdayOrdinalOfDay(std::int64_t dayNumber) {
    // Day 0 is a Thursday (4); the remainder is taken non-negative for days before it.
    const std::int64_t ordinal = (dayNumber % 7 + 7 + 3) % 7 + 1;
    if (ordinal < 1 || ordinal > 7) {
        fatalError("There should always be a weekday in a week.");
    }
    return ordinal;
}

std::int64_t DailyPeriods::weekdayOrdinal(host::Date instant) {
    return weekdayOrdinalOfDay(dayNumber(instant));
}

std::vector<std::int64_t> DailyPeriods::dayNumbersOfWeek(host::Date instant) {
    const auto day = dayNumber(instant);
    // Day 0 has ordinal 4, so its Monday is day -3 and its week runs from -3 to 3.
    const auto monday = day - (weekdayOrdinalOfDay(day) - 1);
    if (monday > day || day - monday > 6) {
        fatalError("It should always be possible to get week from a date");
    }
    std::vector<std::int64_t> days;
    for (std::int64_t i = 0; i < 7; ++i) {
        days.push_back(monday + i);
    }
    return days;
}

std::vector<host::Date> DailyPeriods::datesOfWeek(host::Date instant) {
    std::vector<host::Date> dates;
    for (const auto day : dayNumbersOfWeek(instant)) {
        dates.push_back(dayStart(day));
    }
    return dates;
}

KlondikeDailyType klondikeDailyTypeForDay(std::int64_t dayNumber) {
    switch (DailyPeriods::weekdayOrdinalOfDay(dayNumber)) {
    case 5:
    case 6:
        return KlondikeDailyType::mediumOneCardDraw;
    case 7:
        return KlondikeDailyType::hardOneCardDraw;
    default:
        return KlondikeDailyType::easyOneCardDraw;
    }
}

KlondikeDailyType klondikeDailyTypeToday(host::Date now) {
    return klondikeDailyTypeForDay(DailyPeriods::dayNumber(now));
}

} // namespace platform
