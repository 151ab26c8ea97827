/*
 * Pins the exact text that number, duration and time-left formatting gives for a few locales,
 * along with the inputs that must give nothing. The expected strings depend on ICU's locale data,
 * so an ICU update can change them without any change in the formatter.
 */
#include "host/text/LocaleFormatter.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace host {
namespace {

const host::Locale us("en_US");
const host::Locale de("de_DE");
// German puts a no-break space before the percent sign; an ordinary space would look the same in a
// failure message but not match.
const std::string nbsp = "\u00A0";

TEST(LocaleFormatterTest, WholeNumbersUseTheLocalesGrouping) {
    EXPECT_EQ(LocaleFormatter::integer(us, 1234567), "1,234,567");
    EXPECT_EQ(LocaleFormatter::integer(de, 1234567), "1.234.567");
    EXPECT_EQ(LocaleFormatter::integer(us, -5), "-5");
    // The lowest 64-bit value has no positive counterpart, so this catches code that negates
    // before formatting.
    EXPECT_EQ(LocaleFormatter::integer(us, INT64_MIN), "-9,223,372,036,854,775,808");
}

TEST(LocaleFormatterTest, NumberStylesFollowTheLocale) {
    struct Case {
        // A reference is enough because the rows point at the file's constants, which outlive the
        // vector.
        const host::Locale& locale;
        double value;
        NumberStyle style;
        int fractionDigits;
        std::string expected;
    };
    // The rows give doubles, so they reach the floating-point overload. 1234.0 with two digits
    // allowed gives "1234", which shows the digit count is a limit and not padding.
    const std::vector<Case> cases = {
        {us, 2.5, NumberStyle::decimal, 2, "2.5"},
        {de, 2.5, NumberStyle::decimal, 2, "2,5"},
        {us, 1234.567, NumberStyle::decimal, 2, "1,234.57"},
        {us, 1234.567, NumberStyle::decimal, 0, "1,235"},
        {us, 1234.0, NumberStyle::none, 2, "1234"},
        {us, 0.125, NumberStyle::decimal, 2, "0.12"}, // half to even
        {us, 0.25, NumberStyle::percent, 0, "25%"},
        {de, 0.5, NumberStyle::percent, 0, "50" + nbsp + "%"},
        {us, 2, NumberStyle::ordinal, 0, "2nd"},
        {de, 2, NumberStyle::ordinal, 0, "2."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(LocaleFormatter::number(c.locale, c.value, c.style, c.fractionDigits), c.expected)
            << c.locale.identifier() << " " << c.value;
    }
    EXPECT_EQ(LocaleFormatter::number(us, std::int64_t{3}, NumberStyle::ordinal, 0), "3rd");
    // This is 2^53 + 1, which a double cannot hold; passing through one would print a last digit
    // of 2.
    EXPECT_EQ(LocaleFormatter::number(us, std::int64_t{9007199254740993}, NumberStyle::none, 2),
              "9007199254740993");
    EXPECT_EQ(LocaleFormatter::number(us, std::nan(""), NumberStyle::decimal, 2), std::nullopt);
}

TEST(LocaleFormatterTest, DurationsUseAbbreviatedUnitsAndLeaveOutZeros) {
    EXPECT_EQ(LocaleFormatter::duration(us, 3725), "1h 2m 5s");
    EXPECT_EQ(LocaleFormatter::duration(us, 60), "1m");
    EXPECT_EQ(LocaleFormatter::duration(us, 0), "0s");
    // Rounding to nearest would give a full minute here.
    EXPECT_EQ(LocaleFormatter::duration(us, 59.9), "59s");
    EXPECT_EQ(LocaleFormatter::duration(us, 90061), "1d 1h 1m 1s");
    // The minus stands once, before the largest unit, and applies to the whole interval.
    EXPECT_EQ(LocaleFormatter::duration(us, -65), "-1m 5s");
    EXPECT_EQ(LocaleFormatter::duration(us, std::numeric_limits<double>::infinity()), std::nullopt);
    // Finite, but far beyond the century limit and too large for a 64-bit integer.
    EXPECT_EQ(LocaleFormatter::duration(us, 1e300), std::nullopt);
    // Checks only that German gets an answer, not its wording.
    EXPECT_NE(LocaleFormatter::duration(de, 3725), std::nullopt);
    // Up to hours only: a day and more in hours.
    EXPECT_EQ(LocaleFormatter::duration(us, 86400, LocaleFormatter::LargestDurationUnit::hour), "24h");
    // 90061 is 25 × 3600 + 61, so the day is folded into the hours.
    EXPECT_EQ(LocaleFormatter::duration(us, 90061, LocaleFormatter::LargestDurationUnit::hour), "25h 1m 1s");
}

// A time left is the interval inside the locale's own phrase, English for a language the
// interface does not speak.
TEST(LocaleFormatterTest, ATimeLeftIsWrittenInTheLocalesPhrase) {
    // "en_GB" at 0.4 covers an interval that rounds down to zero, "de_AT" a German locale other
    // than "de_DE", and "sv_SE" a language with no phrase of its own.
    const struct {
        const char* locale;
        double seconds;
        const char* text;
    } cases[] = {
        {"en_US", 3725, "1h 2m 5s remaining"}, {"en_GB", 0.4, "0s remaining"},
        {"de_DE", 59.5, "Noch 59 Sek."},       {"de_AT", 3600, "Noch 1 Std."},
        {"sv_SE", 30, "30s remaining"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LocaleFormatter::timeRemaining(Locale(c.locale), c.seconds), c.text) << c.locale;
    // Nothing from the interval must stay nothing, not become a phrase around an empty string.
    EXPECT_EQ(LocaleFormatter::timeRemaining(us, std::numeric_limits<double>::quiet_NaN()), std::nullopt);
}

} // namespace
} // namespace host
