#pragma once

#include "host/text/Locale.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace host {

// How a number is written: plainly (no grouping), as a decimal, a percent or an ordinal.
enum class NumberStyle { none, decimal, percent, ordinal };

// Numbers and durations as a locale writes them, over ICU.
namespace LocaleFormatter {

// A whole number with the locale's digits and grouping: "1,234" in en_US, "1.234" in de_DE.
std::string integer(const Locale& locale, std::int64_t value);

// A number in a style, with at most that many fraction digits (rounded half to even):
// none (no grouping), decimal, percent (0.25 is "25%"), ordinal ("2nd", "2.").
// Nothing for a value the style cannot show (not a number, infinite).
std::optional<std::string> number(const Locale& locale, std::int64_t value, NumberStyle style,
                                  int maximumFractionDigits);
std::optional<std::string> number(const Locale& locale, double value, NumberStyle style,
                                  int maximumFractionDigits);

// The largest unit a duration is written in: a full day reads "1d", or "24h".
enum class LargestDurationUnit { day, hour };

// A time interval in abbreviated units, days (or hours) to seconds, zero units left out
// ("1h 2m 5s", "0s"); whole seconds, rounded down. Nothing when it is not finite or beyond a
// century.
std::optional<std::string> duration(const Locale& locale, double seconds,
                                    LargestDurationUnit largest = LargestDurationUnit::day);

// The same interval inside the locale's phrase for a time left: "59s remaining" in English,
// "Noch 59 Sek." in German. The interface speaks English and German only, so every other
// language gets the English phrase around its own units. Nothing when `duration` gives nothing.
std::optional<std::string> timeRemaining(const Locale& locale, double seconds,
                                         LargestDurationUnit largest = LargestDurationUnit::day);

} // namespace LocaleFormatter

} // namespace host
