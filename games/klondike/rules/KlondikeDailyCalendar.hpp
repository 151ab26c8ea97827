#pragma once

#include "host/json/Date.hpp"

#include <cstdint>

namespace klondike {

// The days of daily challenges: consecutive calendar days in the fixed time zone GMT-8 have
// consecutive numbers, day 0 beginning at 1970-01-01T08:00:00Z (a Thursday).
// (The shared daily helpers of the analytics layer will own this once they exist.)
struct KlondikeDailyCalendar {
    static std::int64_t dayNumber(host::Date date);
    static host::Date dayStart(std::int64_t dayNumber);
};

// Which table a day's challenge is dealt from, by its weekday in GMT-8.
enum class KlondikeDailyType { easyOneCardDraw, mediumOneCardDraw, hardOneCardDraw };

// Monday to Thursday easy, Friday and Saturday medium, Sunday hard. Any day number works,
// negative ones included.
KlondikeDailyType dailyTypeForDay(std::int64_t dayNumber);

} // namespace klondike
