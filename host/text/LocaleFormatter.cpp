/*
 * Writes numbers and time intervals through ICU's formatters for a locale. Plain, decimal and
 * percent numbers go through a number formatter built per call, while ordinals take a separate
 * rule-based path. Durations are split into whole units by integer arithmetic first, and ICU only
 * words the result. ICU failures come back as nothing, except for whole numbers, which fall back
 * to plain digits.
 */
#include "host/text/LocaleFormatter.hpp"
#include "host/text/IcuStrings.hpp"

#include <unicode/locid.h>
#include <unicode/measfmt.h>
#include <unicode/measunit.h>
#include <unicode/measure.h>
#include <unicode/numberformatter.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace host::LocaleFormatter {

namespace {

using icutext::toUtf8;

icu::Locale icuLocale(const host::Locale& locale) {
    return icutext::toIcuLocale(locale);
}

icu::number::LocalizedNumberFormatter formatterFor(const host::Locale& locale, NumberStyle style,
                                                   int maximumFractionDigits) {
    using namespace icu::number;
    // The clamp keeps the digit count within what ICU accepts: a request for -1 digits formats
    // with 0. It sets a maximum, so no trailing zeros are padded in.
    auto precision = Precision::maxFraction(std::clamp(maximumFractionDigits, 0, 20));
    auto formatter = NumberFormatter::withLocale(icuLocale(locale)).precision(precision);
    switch (style) {
    case NumberStyle::none:
        return formatter.grouping(UNUM_GROUPING_OFF);
    case NumberStyle::percent:
        // The percent unit only adds the sign, so the scale multiplies by 100: 0.25 becomes 25.
        // Rounding follows scaling, so the digit limit counts digits of the percentage.
        return formatter.unit(icu::NoUnit::percent()).scale(Scale::powerOfTen(2));
    case NumberStyle::decimal:
    // Ordinals leave through the rule-based path in `formatted` before reaching this switch.
    case NumberStyle::ordinal:
        break;
    }
    return formatter;
}

std::optional<std::string> ordinal(const host::Locale& locale, const icu::Formattable& value) {
    UErrorCode status = U_ZERO_ERROR;
    icu::RuleBasedNumberFormat format(icu::URBNF_ORDINAL, icuLocale(locale), status);
    if (U_FAILURE(status))
        return std::nullopt;
    icu::UnicodeString text;
    icu::FieldPosition position;
    format.format(value, text, position, status);
    if (U_FAILURE(status))
        return std::nullopt;
    return toUtf8(text);
}

// Shared by both `number` overloads. The type picks formatInt or formatDouble at compile time, so
// a 64-bit integer is never passed through a double, which cannot hold every integer past 2^53.
template <typename Number>
std::optional<std::string> formatted(const host::Locale& locale, Number value, NumberStyle style,
                                     int maximumFractionDigits) {
    if (style == NumberStyle::ordinal)
        return ordinal(locale, icu::Formattable(value));
    UErrorCode status = U_ZERO_ERROR;
    auto formatter = formatterFor(locale, style, maximumFractionDigits);
    auto result = [&] {
        if constexpr (std::is_same_v<Number, std::int64_t>)
            return formatter.formatInt(value, status);
        else
            return formatter.formatDouble(value, status);
    }();
    if (U_FAILURE(status))
        return std::nullopt;
    icu::UnicodeString text = result.toString(status);
    if (U_FAILURE(status))
        return std::nullopt;
    return toUtf8(text);
}

} // namespace

std::string integer(const host::Locale& locale, std::int64_t value) {
    auto text = formatted(locale, value, NumberStyle::decimal, 0);
    // The fallback loses grouping and local digits but always yields a number, so callers need no
    // failure case.
    return text ? *text : std::to_string(value);
}

std::optional<std::string> number(const host::Locale& locale, std::int64_t value, NumberStyle style,
                                  int maximumFractionDigits) {
    return formatted(locale, value, style, maximumFractionDigits);
}

std::optional<std::string> number(const host::Locale& locale, double value, NumberStyle style,
                                  int maximumFractionDigits) {
    // ICU would write text for these values, so they are turned away before it is asked.
    if (!std::isfinite(value))
        return std::nullopt;
    return formatted(locale, value, style, maximumFractionDigits);
}

std::optional<std::string> duration(const host::Locale& locale, double seconds, LargestDurationUnit largest) {
    constexpr double century = 100.0 * 365.25 * 86400.0;
    // The limit is 3,155,760,000 seconds, itself still accepted. It also keeps the cast to a
    // 64-bit integer below in range.
    if (!std::isfinite(seconds) || std::fabs(seconds) > century)
        return std::nullopt;
    const bool negative = seconds < 0;
    // The floor is taken of the magnitude, so a negative interval rounds towards zero: -65.9
    // counts as 65 seconds.
    auto total = static_cast<std::int64_t>(std::floor(std::fabs(seconds)));
    const bool days = largest == LargestDurationUnit::day;
    // 90061 seconds split into 1, 1, 1, 1 when days are allowed. With hours as the largest unit
    // the hours are not wrapped at 24, giving 0, 25, 1, 1.
    const std::int64_t parts[] = {days ? total / 86400 : 0, days ? total / 3600 % 24 : total / 3600,
                                  total / 60 % 60, total % 60};

    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::MeasureUnit> units[] = {
        std::unique_ptr<icu::MeasureUnit>(icu::MeasureUnit::createDay(status)),
        std::unique_ptr<icu::MeasureUnit>(icu::MeasureUnit::createHour(status)),
        std::unique_ptr<icu::MeasureUnit>(icu::MeasureUnit::createMinute(status)),
        std::unique_ptr<icu::MeasureUnit>(icu::MeasureUnit::createSecond(status)),
    };
    // The units are dereferenced below, so a failed creation has to stop here.
    if (U_FAILURE(status))
        return std::nullopt;
    std::vector<icu::Measure> measures;
    for (int i = 0; i < 4; ++i) {
        // Zero units are skipped, but seconds stay when nothing came before them, so there is at
        // least one measure to format.
        if (parts[i] == 0 && !(i == 3 && measures.empty()))
            continue;
        double amount = static_cast<double>(parts[i]);
        // Only the first unit written carries the sign: -65 gives the amounts -1 and 5, read as
        // "-1m 5s".
        if (negative && measures.empty())
            amount = -amount;
        // A Measure takes ownership of the unit it is given, so it gets a clone while `units`
        // keeps the original.
        measures.emplace_back(icu::Formattable(amount), units[i]->clone(), status);
    }
    icu::MeasureFormat format(icuLocale(locale), UMEASFMT_WIDTH_NARROW, status);
    if (U_FAILURE(status))
        return std::nullopt;
    icu::UnicodeString text;
    icu::FieldPosition position;
    format.formatMeasures(measures.data(), static_cast<int32_t>(measures.size()), text, position, status);
    if (U_FAILURE(status))
        return std::nullopt;
    return toUtf8(text);
}

std::optional<std::string> timeRemaining(const host::Locale& locale, double seconds,
                                         LargestDurationUnit largest) {
    auto interval = duration(locale, seconds, largest);
    if (!interval)
        return std::nullopt;
    // The test is on the language alone, so "de_AT" and "de_CH" get the German phrase too.
    if (locale.languageCode() == "de")
        return "Noch " + *interval;
    return *interval + " remaining";
}

} // namespace host::LocaleFormatter
