/*
 * Turns the instants and day numbers of the daily periods into texts in the current locale. The
 * long date is fixed to the reference zone, while the short date and the hour pass no zone to the
 * formatter. The time-left texts both measure from the given instant to nextDayStart and differ in
 * how they word the result.
 */
#include "platform/analytics/DailyLeaderboardHelpers.hpp"

#include "host/text/DateTexts.hpp"
#include "host/text/LocaleFormatter.hpp"
#include "localizations/QFStringKeys.hpp"
#include "platform/foundation/FatalError.hpp"

#include <cmath>

namespace platform {

namespace {

// The day's dates are shown as they are in the daily periods' reference zone.
constexpr std::string_view referenceZone = "GMT-08:00";

QFString formatWithTemplate(host::Date instant, const char* skeleton) {
    return QFString::verbatim(
        host::dateText(instant.timeIntervalSince1970(), skeleton, host::Locale::current()));
}

} // namespace

// A negative index gives an empty string. Others wrap around the week: 9 % 7 is 2, which is
// Tuesday. Taking the remainder before the cast keeps large indexes within the range of int.
std::string DailyLeaderboardHelpers::weekdaySymbol(std::int64_t index) {
    if (index < 0) {
        return {};
    }
    return host::weekdayName(static_cast<int>(index % 7), host::Locale::current());
}

QFString DailyLeaderboardHelpers::longDateText(host::Date instant) {
    // Checked before formatting, so that an unknown zone ends in fatalError and not in a date of
    // some other zone.
    if (!host::isTimeZone(referenceZone)) {
        fatalError("GMT-8 should always be a valid time zone");
    }
    return QFString::verbatim(
        host::longDateText(instant.timeIntervalSince1970(), host::Locale::current(), referenceZone));
}

QFString DailyLeaderboardHelpers::todayLongDateText(host::Date now) {
    return longDateText(now);
}

QFString DailyLeaderboardHelpers::shortDateText(host::Date instant) {
    // In the template, j asks for the locale's own hour style, so the same instant may read as 3
    // PM or as 15.
    return formatWithTemplate(instant, "MMMdj");
}

QFString DailyLeaderboardHelpers::hourText(host::Date instant) {
    return formatWithTemplate(instant, "j");
}

std::string DailyLeaderboardHelpers::timeLeftText(host::Date now) {
    // Computed from instants, so the device's zone plays no part in the subtraction: 18192 seconds
    // left are 5 hours, 3 minutes and 12 seconds.
    const double seconds = nextDayStart(now).timeIntervalSince1970() - now.timeIntervalSince1970();
    auto text = QFString::initDuration(seconds).description();
    if (text.empty()) {
        fatalError("It should always be possible to convert an interval to a string");
    }
    return text;
}

std::string DailyLeaderboardHelpers::timeLeftPhrase(host::Date now) {
    const double seconds = nextDayStart(now).timeIntervalSince1970() - now.timeIntervalSince1970();
    auto text = host::LocaleFormatter::timeRemaining(host::Locale::current(), seconds);
    // Unlike the text above, the phrase is optional; no value and an empty one are treated alike.
    if (!text || text->empty()) {
        fatalError("It should always be possible to convert an interval to a string");
    }
    return *text;
}

QFString title(KlondikeDailyType type) {
    switch (type) {
    case KlondikeDailyType::easyOneCardDraw:
        return loc::QFString::Klondike::Daily::EasyOneCardDraw();
    case KlondikeDailyType::mediumOneCardDraw:
        return loc::QFString::Klondike::Daily::MediumOneCardDraw();
    case KlondikeDailyType::hardOneCardDraw:
        return loc::QFString::Klondike::Daily::HardOneCardDraw();
    }
    // Reached just for a value outside the enumerators. The switch has no default, so a compiler
    // can warn when a new type is not handled.
    return loc::QFString::Klondike::Daily::EasyOneCardDraw();
}

} // namespace platform
