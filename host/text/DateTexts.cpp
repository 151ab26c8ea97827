/*
 * Formats dates and answers time zone questions through ICU. The public functions turn their
 * arguments into ICU types with the small helpers at the top and report failure as an empty string
 * or nullopt. Zone identifiers given by callers pass through zoneNamed, which decides what counts
 * as a known zone.
 */
#include "host/text/DateTexts.hpp"
#include "host/text/IcuStrings.hpp"

#include <unicode/datefmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>

namespace host {

namespace {

using icutext::toUnicode;
using icutext::toUtf8;

icu::Locale icuLocale(const Locale& locale) {
    return icutext::toIcuLocale(locale);
}

UDate icuDate(double secondsSince1970) {
    // ICU counts in milliseconds: 1.5 seconds become 1500.
    return secondsSince1970 * 1000.0;
}

std::unique_ptr<icu::TimeZone> zoneNamed(std::string_view identifier) {
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone(toUnicode(identifier)));
    if (!zone || *zone == icu::TimeZone::getUnknown())
        return nullptr;
    return zone;
}

} // namespace

// The skeleton names the fields wanted, and the locale decides their order and punctuation. The
// result is in the default time zone, whereas longDateText takes its zone as an argument.
std::string dateText(double secondsSince1970, std::string_view skeleton, const Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    const auto where = icuLocale(locale);
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(where, status));
    // Must come before the generator is used, since a failed creation may leave it null.
    if (U_FAILURE(status))
        return {};
    const auto pattern = generator->getBestPattern(toUnicode(skeleton), status);
    icu::SimpleDateFormat format(pattern, where, status);
    if (U_FAILURE(status))
        return {};
    icu::UnicodeString text;
    format.format(icuDate(secondsSince1970), text);
    return toUtf8(text);
}

std::string longDateText(double secondsSince1970, const Locale& locale, std::string_view timeZone) {
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kLong, icuLocale(locale)));
    auto zone = zoneNamed(timeZone);
    if (!format || !zone)
        return {};
    // The format takes ownership, so the pointer is released to avoid deleting the zone twice.
    format->adoptTimeZone(zone.release());
    icu::UnicodeString text;
    format->format(icuDate(secondsSince1970), text);
    return toUtf8(text);
}

std::string weekdayName(int weekday, const Locale& locale) {
    UErrorCode status = U_ZERO_ERROR;
    icu::DateFormatSymbols symbols(icuLocale(locale), status);
    int32_t count = 0;
    const icu::UnicodeString* names = symbols.getWeekdays(count);
    // ICU's list has an empty entry 0, then Sunday ... Saturday.
    if (U_FAILURE(status) || count < 8 || weekday < 0)
        return {};
    // 0 is Sunday and 6 is Saturday at entry 7, hence the need for 8 entries; 7 wraps round to
    // Sunday.
    return toUtf8(names[1 + weekday % 7]);
}

bool isTimeZone(std::string_view identifier) {
    return zoneNamed(identifier) != nullptr;
}

std::string currentTimeZone() {
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createDefault());
    icu::UnicodeString id;
    zone->getID(id);
    const std::string identifier = toUtf8(id);
    // The system's zone may be one ICU does not know; "GMT" keeps the result usable with the other
    // functions.
    return isTimeZone(identifier) ? identifier : std::string("GMT");
}

std::optional<int> secondsFromGMT(std::string_view identifier, double secondsSince1970) {
    const auto zone = zoneNamed(identifier);
    if (!zone)
        return std::nullopt;
    std::int32_t rawOffset = 0;
    std::int32_t dstOffset = 0;
    UErrorCode status = U_ZERO_ERROR;
    // The false says that the time is UTC, not local wall time.
    zone->getOffset(icuDate(secondsSince1970), false, rawOffset, dstOffset, status);
    if (U_FAILURE(status))
        return std::nullopt;
    // Both offsets are in milliseconds: 3600000 plus 3600000 of summer time gives 7200.
    return (rawOffset + dstOffset) / 1000;
}

} // namespace host
