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

QFString title(KlondikeDailyType type) {
    switch (type) {
    case KlondikeDailyType::easyOneCardDraw: return QFString::localized("Klondike.Daily.EasyOneCardDraw");
    case KlondikeDailyType::mediumOneCardDraw: return QFString::localized("Klondike.Daily.MediumOneCardDraw");
    case KlondikeDailyType::hardOneCardDraw: return QFString::localized("Klondike.Daily.HardOneCardDraw");
    }
    return QFString::localized("Klondike.Daily.EasyOneCardDraw");
}

} // namespace platform
