#include "platform/analytics/DailyLeaderboardHelpers.hpp"

#include "host/text/Locale.hpp"
#include "platform/foundation/FatalError.hpp"

#include <unicode/datefmt.h>
#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include <cmath>
#include <memory>

namespace platform {

namespace {

std::string utf8(const icu::UnicodeString& text) {
    std::string out;
    text.toUTF8String(out);
    return out;
}

icu::Locale currentLocale() {
    return icu::Locale(host::Locale::current().identifier().c_str());
}

UDate icuDate(host::Date instant) {
    return instant.timeIntervalSince1970() * 1000.0;
}

std::unique_ptr<icu::TimeZone> referenceZone() {
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createTimeZone("GMT-08:00"));
    if (!zone || *zone == icu::TimeZone::getUnknown()) {
        fatalError("GMT-8 should always be a valid time zone");
    }
    return zone;
}

QFString formatWithTemplate(host::Date instant, const char* skeleton) {
    UErrorCode status = U_ZERO_ERROR;
    const auto locale = currentLocale();
    std::unique_ptr<icu::DateTimePatternGenerator> generator(
        icu::DateTimePatternGenerator::createInstance(locale, status));
    if (U_FAILURE(status)) {
        return QFString::verbatim("");
    }
    const auto pattern = generator->getBestPattern(icu::UnicodeString(skeleton), status);
    icu::SimpleDateFormat format(pattern, locale, status);
    if (U_FAILURE(status)) {
        return QFString::verbatim("");
    }
    icu::UnicodeString text;
    format.format(icuDate(instant), text);
    return QFString::verbatim(utf8(text));
}

} // namespace

std::int64_t DailyLeaderboardHelpers::dayNumber(host::Date instant) {
    const double days = std::floor((instant.timeIntervalSince1970() - zoneOffsetSeconds) / secondsPerDay);
    if (!std::isfinite(days) || days < -9.2e18 || days > 9.2e18) {
        fatalError("a day number must come from a real date");
    }
    return static_cast<std::int64_t>(days);
}

host::Date DailyLeaderboardHelpers::dayStart(std::int64_t dayNumber) {
    return host::Date::fromUnixSeconds(zoneOffsetSeconds + static_cast<double>(dayNumber) * secondsPerDay);
}

host::Date DailyLeaderboardHelpers::nextDayStart(host::Date now) {
    return dayStart(dayNumber(now.addingTimeInterval(secondsPerDay)));
}

std::int64_t DailyLeaderboardHelpers::weekdayOrdinalOfDay(std::int64_t dayNumber) {
    // Day 0 is a Thursday (4); the remainder is taken non-negative for days before it.
    const std::int64_t shifted = (dayNumber % 7 + 7 + 3) % 7;
    return shifted + 1;
}

std::int64_t DailyLeaderboardHelpers::weekdayOrdinal(host::Date instant) {
    return weekdayOrdinalOfDay(dayNumber(instant));
}

std::vector<std::int64_t> DailyLeaderboardHelpers::dayNumbersOfWeek(host::Date instant) {
    const auto day = dayNumber(instant);
    const auto monday = day - (weekdayOrdinalOfDay(day) - 1);
    std::vector<std::int64_t> days;
    for (std::int64_t i = 0; i < 7; ++i) {
        days.push_back(monday + i);
    }
    return days;
}

std::vector<host::Date> DailyLeaderboardHelpers::datesOfWeek(host::Date instant) {
    std::vector<host::Date> dates;
    for (const auto day : dayNumbersOfWeek(instant)) {
        dates.push_back(dayStart(day));
    }
    return dates;
}

std::string DailyLeaderboardHelpers::weekdaySymbol(std::int64_t index) {
    UErrorCode status = U_ZERO_ERROR;
    icu::DateFormatSymbols symbols(currentLocale(), status);
    int32_t count = 0;
    const icu::UnicodeString* names = symbols.getWeekdays(count);
    // ICU's list has an empty entry 0, then Sunday ... Saturday.
    if (U_FAILURE(status) || count < 8 || index < 0) {
        return {};
    }
    return utf8(names[1 + index % 7]);
}

QFString DailyLeaderboardHelpers::longDateText(host::Date instant) {
    std::unique_ptr<icu::DateFormat> format(
        icu::DateFormat::createDateInstance(icu::DateFormat::kLong, currentLocale()));
    if (!format) {
        return QFString::verbatim("");
    }
    format->adoptTimeZone(referenceZone().release());
    icu::UnicodeString text;
    format->format(icuDate(instant), text);
    return QFString::verbatim(utf8(text));
}

QFString DailyLeaderboardHelpers::todayLongDateText(host::Date now) {
    return longDateText(now);
}

QFString DailyLeaderboardHelpers::shortDateText(host::Date instant) {
    return formatWithTemplate(instant, "MMMdj");
}

QFString DailyLeaderboardHelpers::hourText(host::Date instant) {
    return formatWithTemplate(instant, "j");
}

std::string DailyLeaderboardHelpers::timeLeftText(host::Date now) {
    const double seconds = nextDayStart(now).timeIntervalSince1970() - now.timeIntervalSince1970();
    auto text = QFString::initDuration(seconds).description();
    if (text.empty()) {
        fatalError("It should always be possible to convert an interval to a string");
    }
    return text;
}

std::string DailyLeaderboardHelpers::timeLeftPhrase(host::Date now) {
    return timeLeftText(now) + " remaining";
}

KlondikeDailyType klondikeDailyTypeForDay(std::int64_t dayNumber) {
    switch (DailyLeaderboardHelpers::weekdayOrdinalOfDay(dayNumber)) {
    case 5:
    case 6: return KlondikeDailyType::mediumOneCardDraw;
    case 7: return KlondikeDailyType::hardOneCardDraw;
    default: return KlondikeDailyType::easyOneCardDraw;
    }
}

KlondikeDailyType klondikeDailyTypeToday(host::Date now) {
    return klondikeDailyTypeForDay(DailyLeaderboardHelpers::dayNumber(now));
}

QFString title(KlondikeDailyType type) {
    switch (type) {
    case KlondikeDailyType::easyOneCardDraw: return QFString::localized("Klondike.Daily.EasyOneCardDraw");
    case KlondikeDailyType::mediumOneCardDraw: return QFString::localized("Klondike.Daily.MediumOneCardDraw");
    case KlondikeDailyType::hardOneCardDraw: return QFString::localized("Klondike.Daily.HardOneCardDraw");
    }
    return QFString::localized("Klondike.Daily.EasyOneCardDraw");
}

} // namespace platform
