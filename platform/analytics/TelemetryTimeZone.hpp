#pragma once

#include "host/json/Date.hpp"

#include <optional>
#include <string>

namespace platform {

// A time zone by its identifier ("America/New_York", "GMT-08:00", "UTC"), as the telemetry
// conversion needs it: the offset from Greenwich at a given instant, daylight saving included.
class TelemetryTimeZone {
public:
    // The device's current zone.
    static TelemetryTimeZone current();
    // The zone with that identifier, or nothing when the identifier names no zone.
    static std::optional<TelemetryTimeZone> named(const std::string& identifier);

    const std::string& identifier() const { return identifier_; }
    // Whole seconds east of Greenwich in force at that instant.
    int secondsFromGMT(host::Date date) const;

    friend bool operator==(const TelemetryTimeZone&, const TelemetryTimeZone&) = default;

private:
    explicit TelemetryTimeZone(std::string identifier) : identifier_(std::move(identifier)) {}
    std::string identifier_;
};

} // namespace platform
