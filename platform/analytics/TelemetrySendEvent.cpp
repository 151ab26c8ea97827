/*
 * Turns telemetry envelopes into JSON: an event becomes one flat object with its record's keys
 * among the envelope's, and a container becomes an object holding an array of such events.
 * jsonString goes through the same encodeCoded and reports an exception or invalid UTF-8 as an
 * empty string, so callers must check for that.
 */
#include "platform/analytics/TelemetrySendEvent.hpp"

#include "host/text/Utf8.hpp"
#include "platform/foundation/Logging.hpp"

namespace platform {

void encodeCoded(host::Encoder& encoder, const TelemetrySendEvent& event) {
    auto object = encoder.keyed();
    object.encode("event_id", event.event_id);
    object.encode("event_type", event.event_type);
    object.encode("app_version", event.app_version);
    event.event_data.write(object);
    object.encode("send_timestamp", event.send_timestamp);
}

void encodeCoded(host::Encoder& encoder, const TelemetrySendEventContainer& container) {
    auto object = encoder.keyed();
    auto events = object.nestedUnkeyed("events");
    for (const auto& event : container.events) {
        events.encode(event);
    }
}

host::JsonOptions telemetryJsonOptions() {
    host::JsonOptions options;
    // Sorting overrides the order in which records list their fields: app_version comes out ahead
    // of device, and device ahead of event_id.
    options.sortedKeys = true;
    options.prettyPrinted = true;
    return options;
}

std::string TelemetrySendEvent::jsonString() const {
    std::string text;
    try {
        text = host::encodeJson(*this, telemetryJsonOptions());
    } catch (const std::exception&) {
        logMessage("Failed to create json for event", LogCategory::telemetry);
        return {};
    }
    if (!host::isValidUtf8(text)) {
        logMessage("Failed to create string from json-data for event", LogCategory::telemetry);
        return {};
    }
    return text;
}

} // namespace platform
