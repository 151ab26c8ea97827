#pragma once

#include "host/storage/KeyValueStore.hpp"

#include <optional>
#include <string>

namespace platform {

// Where telemetry goes: deployment values, never built into the code and never logged.
// Read from the environment (PLAYDEN_TELEMETRY_ENDPOINT, PLAYDEN_TELEMETRY_APPLICATION_ID,
// PLAYDEN_TELEMETRY_AUTHORIZATION), else from the settings keys "telemetryEndpoint",
// "telemetryApplicationId" and "telemetryAuthorization". Without all three, nothing is sent.
struct TelemetryEndpoint {
    std::string baseUrl;       // "https://host[:port]", no path
    std::string applicationId; // a UUID
    std::string authorization; // the whole Authorization header value

    // Nothing when a value is missing or malformed (a malformed one is logged by name only).
    static std::optional<TelemetryEndpoint> make(std::string baseUrl, std::string applicationId,
                                                 std::string authorization);
    static std::optional<TelemetryEndpoint> configured(const host::KeyValueStore* settings);

    // <base>/live/applications/<application id>/events
    std::string eventsUrl() const;
};

} // namespace platform
