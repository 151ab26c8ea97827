#pragma once

#include "host/text/Locale.hpp"

#include <optional>
#include <string>
#include <string_view>

namespace host {

// Dates and time zones in the words of a locale, over ICU. Instants are seconds since 1970 UTC.

// The instant written as the locale writes the fields `skeleton` names, in the device's time zone
// ("MMMdj": the short month, the day and the hour; "j": the hour alone). Empty when ICU cannot answer.
std::string dateText(double secondsSince1970, std::string_view skeleton, const Locale& locale);
// The locale's long date ("December 17, 2026") of the instant in the zone `timeZone`. Empty when
// ICU cannot answer.
std::string longDateText(double secondsSince1970, const Locale& locale, std::string_view timeZone);
// The weekday's name in the locale, 0 for Sunday to 6 for Saturday. Empty when ICU cannot answer.
std::string weekdayName(int weekday, const Locale& locale);

// Whether the identifier names a time zone ("America/New_York", "GMT-08:00", "UTC").
bool isTimeZone(std::string_view identifier);
// The identifier of the device's time zone, or "GMT" where it cannot be read.
std::string currentTimeZone();
// Whole seconds east of Greenwich in force in the zone at the instant, daylight saving included;
// nothing when the identifier names no zone.
std::optional<int> secondsFromGMT(std::string_view identifier, double secondsSince1970);

} // namespace host
