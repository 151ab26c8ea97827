#include "platform/analytics/TelemetryTimeZone.hpp"

#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <memory>

namespace platform {

namespace {

std::unique_ptr<icu::TimeZone> makeZone(const std::string& identifier) {
    std::unique_ptr<icu::TimeZone> zone(
        icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(identifier)));
    if (!zone || *zone == icu::TimeZone::getUnknown()) {
        return nullptr;
    }
    return zone;
}

} // namespace

TelemetryTimeZone TelemetryTimeZone::current() {
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createDefault());
    icu::UnicodeString id;
    zone->getID(id);
    std::string identifier;
    id.toUTF8String(identifier);
    // A host without a readable zone setting counts as Greenwich.
    return TelemetryTimeZone(makeZone(identifier) ? identifier : std::string("GMT"));
}

std::optional<TelemetryTimeZone> TelemetryTimeZone::named(const std::string& identifier) {
    if (!makeZone(identifier)) {
        return std::nullopt;
    }
    return TelemetryTimeZone(identifier);
}

int TelemetryTimeZone::secondsFromGMT(host::Date date) const {
    const auto zone = makeZone(identifier_);
    if (!zone) {
        return 0;
    }
    std::int32_t rawOffset = 0;
    std::int32_t dstOffset = 0;
    UErrorCode status = U_ZERO_ERROR;
    zone->getOffset(date.millisecondsSince1970(), false, rawOffset, dstOffset, status);
    if (U_FAILURE(status)) {
        return 0;
    }
    return (rawOffset + dstOffset) / 1000;
}

} // namespace platform
