#include "platform/analytics/TelemetryTimeZone.hpp"

#include "host/text/DateTexts.hpp"

namespace platform {

TelemetryTimeZone TelemetryTimeZone::current() {
    // A host without a readable zone setting counts as Greenwich.
    return TelemetryTimeZone(host::currentTimeZone());
}

std::optional<TelemetryTimeZone> TelemetryTimeZone::named(const std::string& identifier) {
    if (!host::isTimeZone(identifier)) {
        return std::nullopt;
    }
    return TelemetryTimeZone(identifier);
}

int TelemetryTimeZone::secondsFromGMT(host::Date date) const {
    return host::secondsFromGMT(identifier_, date.timeIntervalSince1970()).value_or(0);
}

} // namespace platform
