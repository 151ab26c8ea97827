#pragma once

#include "host/json/Date.hpp"
#include "platform/foundation/DailyPeriods.hpp"
#include "platform/foundation/QFString.hpp"

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// The daily periods (see DailyPeriods) with the texts the daily screens show for them.
struct DailyLeaderboardHelpers : DailyPeriods {
    DailyLeaderboardHelpers() = delete;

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

QFString title(KlondikeDailyType type);

} // namespace platform
