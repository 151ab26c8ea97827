#pragma once

#include <string>

namespace platform {

// What the telemetry service knows of the application: `version` becomes every event's
// app_version; `name` is handed along and written nowhere.
struct TelemetryProductInfo {
    std::string name;
    std::string version;
};

} // namespace platform
