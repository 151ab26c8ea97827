#pragma once

#include "host/json/Date.hpp"

#include <cstdint>
#include <vector>

namespace platform {

// One notion of "day" for every daily feature (the daily deal, the daily puzzle, daily
// leaderboards and statistics): days of the ISO calendar in the fixed zone GMT-8 (no daylight
// saving), so a day begins at 08:00 UTC for every player. Day 0 began at 1970-01-01T08:00:00Z,
// a Thursday. Pure arithmetic, so that rules may use it; stateless and safe from any thread.
struct DailyPeriods {
    DailyPeriods() = delete;

    static constexpr double zoneOffsetSeconds = 28800; // 8 hours behind UTC
    static constexpr double secondsPerDay = 86400;

    static std::int64_t dayNumber(host::Date instant);
    static host::Date dayStart(std::int64_t dayNumber);
    static host::Date nextDayStart(host::Date now = host::Date::now());
    // 1 Monday ... 7 Sunday.
    static std::int64_t weekdayOrdinal(host::Date instant);
    static std::int64_t weekdayOrdinalOfDay(std::int64_t dayNumber);
    // The seven days of the ISO week holding the instant, Monday first.
    static std::vector<host::Date> datesOfWeek(host::Date instant);
    static std::vector<std::int64_t> dayNumbersOfWeek(host::Date instant);
};

// The difficulty of the daily Klondike deal by weekday of the day: Monday to Thursday easy,
// Friday and Saturday medium, Sunday hard.
enum class KlondikeDailyType { easyOneCardDraw, mediumOneCardDraw, hardOneCardDraw };

KlondikeDailyType klondikeDailyTypeForDay(std::int64_t dayNumber);
KlondikeDailyType klondikeDailyTypeToday(host::Date now = host::Date::now());

} // namespace platform
