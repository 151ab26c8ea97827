/*
 * Turns three configured texts into an endpoint, or into nothing when one of them will not do. The
 * texts are gathered by configured and checked by make in a fixed order: presence, form of the
 * address, encryption, application id, header value. A missing text gives nothing silently, while
 * the later checks log which one failed without showing the value.
 */
#include "platform/analytics/TelemetryEndpoint.hpp"

#include "host/json/UUID.hpp"
#include "platform/foundation/Logging.hpp"

#include <cstdlib>

namespace platform {

namespace {

bool hasControlOrSpace(const std::string& text) {
    // The bytes are read as unsigned because a signed char would make those above 127 negative,
    // and so count UTF-8 text as control characters.
    for (const unsigned char c : text) {
        if (c <= ' ' || c == 0x7f) {
            return true;
        }
    }
    return false;
}

std::string firstSet(const char* variable, const host::KeyValueStore* settings, const char* key) {
    // A variable set to empty text counts as unset. Each value falls back on its own, so one may
    // come from the environment and another from the settings.
    if (const char* value = std::getenv(variable); value && *value) {
        return value;
    }
    if (settings) {
        if (auto stored = settings->stringValue(key)) {
            return *stored;
        }
    }
    return {};
}

// The host of an "http://host[:port]" address is this machine's loopback interface.
bool isLoopbackHttp(const std::string& baseUrl) {
    // The prefix is cut off by length alone, so the caller must have checked that it is there.
    std::string rest = baseUrl.substr(std::string("http://").size());
    rest = rest.substr(0, rest.find('/'));
    // User information before the @ is dropped first; otherwise a user called localhost with a
    // password would pass for the host.
    if (const auto at = rest.rfind('@'); at != std::string::npos)
        rest = rest.substr(at + 1);
    std::string host;
    // An IPv6 host has colons of its own, so it ends at the bracket and not at the first colon:
    // "[::1]:8080" gives "[::1]".
    if (rest.starts_with("[")) {
        host = rest.substr(0, rest.find(']') + 1);
    } else {
        host = rest.substr(0, rest.find(':'));
    }
    return host == "localhost" || host == "[::1]" || host.starts_with("127.");
}

} // namespace

std::optional<TelemetryEndpoint> TelemetryEndpoint::make(std::string baseUrl, std::string applicationId,
                                                         std::string authorization) {
    if (baseUrl.empty() || applicationId.empty() || authorization.empty()) {
        return std::nullopt;
    }
    // eventsUrl adds its own slash, so trailing ones would be doubled.
    while (!baseUrl.empty() && baseUrl.back() == '/') {
        baseUrl.pop_back();
    }
    const bool web = baseUrl.starts_with("https://") || baseUrl.starts_with("http://");
    // After a ? or #, the path that eventsUrl appends would become part of the query or fragment.
    if (!web || hasControlOrSpace(baseUrl) || baseUrl.find_first_of("?#") != std::string::npos) {
        logMessage("Failed to create telemetry submission URL: the endpoint is not an http(s) address; "
                   "telemetry is not sent",
                   LogCategory::telemetry);
        return std::nullopt;
    }
    // The authorization header travels with every upload: never in the clear over a network.
    if (baseUrl.starts_with("http://") && !isLoopbackHttp(baseUrl)) {
        logMessage("telemetry endpoint is plain http to another machine; telemetry is not sent",
                   LogCategory::telemetry);
        return std::nullopt;
    }
    if (!host::UUID::parse(applicationId)) {
        logMessage("telemetry application id is not a UUID; telemetry is not sent", LogCategory::telemetry);
        return std::nullopt;
    }
    // A line break would let the value add headers of its own.
    if (authorization.find_first_of("\r\n") != std::string::npos) {
        logMessage("telemetry authorization value is malformed; telemetry is not sent",
                   LogCategory::telemetry);
        return std::nullopt;
    }
    return TelemetryEndpoint{std::move(baseUrl), std::move(applicationId), std::move(authorization)};
}

std::optional<TelemetryEndpoint> TelemetryEndpoint::configured(const host::KeyValueStore* settings) {
    return make(firstSet("PLAYDEN_TELEMETRY_ENDPOINT", settings, "telemetryEndpoint"),
                firstSet("PLAYDEN_TELEMETRY_APPLICATION_ID", settings, "telemetryApplicationId"),
                firstSet("PLAYDEN_TELEMETRY_AUTHORIZATION", settings, "telemetryAuthorization"));
}

std::string TelemetryEndpoint::eventsUrl() const {
    return baseUrl + "/live/applications/" + applicationId + "/events";
}

} // namespace platform
