#pragma once

#include "host/json/Date.hpp"
#include "platform/foundation/QFString.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// One notion of "day" for every daily feature: days of the ISO calendar in the fixed zone
// GMT-8 (no daylight saving), so a day begins at 08:00 UTC for every player. Day 0 began at
// 1970-01-01T08:00:00Z, a Thursday. Stateless; safe from any thread.
struct DailyLeaderboardHelpers {
    DailyLeaderboardHelpers() = delete;

    static constexpr double zoneOffsetSeconds = 28800;  // 8 hours behind UTC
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

    // The current locale's weekday name; index 0 is Sunday, taken modulo 7 (not negative).
    static std::string weekdaySymbol(std::int64_t index);
    // The date in the long style of the current locale, in GMT-8.
    static QFString longDateText(host::Date instant);
    static QFString todayLongDateText(host::Date now = host::Date::now());
    // From the localized templates "MMM d j" and "j", in the device's own zone.
    static QFString shortDateText(host::Date instant);
    static QFString hourText(host::Date instant);
    // Time left until the next day, in abbreviated units ("5h 3m 12s"); the phrase adds
    // "remaining".
    static std::string timeLeftText(host::Date now = host::Date::now());
    static std::string timeLeftPhrase(host::Date now = host::Date::now());
};

// The difficulty of the daily Klondike deal by weekday of the day: Monday to Thursday easy,
// Friday and Saturday medium, Sunday hard.
enum class KlondikeDailyType { easyOneCardDraw, mediumOneCardDraw, hardOneCardDraw };

KlondikeDailyType klondikeDailyTypeForDay(std::int64_t dayNumber);
KlondikeDailyType klondikeDailyTypeToday(host::Date now = host::Date::now());
QFString title(KlondikeDailyType type);

} // namespace platform
