#pragma once

#include "platform/analytics/TelemetryProductInfo.hpp"
#include "platform/analytics/TelemetrySendEventData.hpp"

#include <string>
#include <vector>

namespace platform {

struct TelemetryEvent;

// One event as it travels: a fixed envelope around one record, written as one flat object
// (the record's keys beside the envelope's; no "event_data" key).
struct TelemetrySendEvent {
    std::string event_id; // upper-case UUID text
    std::string event_type = "game_event";
    std::string app_version;
    TelemetrySendEventData event_data;
    double send_timestamp = 0; // 0 until the upload patches it in

    // A new envelope around a record: a fresh event id, the product's version, send time 0.
    static TelemetrySendEvent wrapping(TelemetrySendEventData record,
                                       const TelemetryProductInfo& productInfo);
    // The envelope of an analytics event, with the record it converts into.
    static TelemetrySendEvent from(const TelemetryEvent& event, const TelemetryProductInfo& productInfo);

    // Pretty-printed with sorted keys ("key" : value, whole numbers without a fraction); the
    // empty text, with a log line, when it cannot be written.
    std::string jsonString() const;
};

void encodeCoded(host::Encoder& encoder, const TelemetrySendEvent& event);

// The body of an upload rebuilt from legacy batch lines: {"events": [...]}.
struct TelemetrySendEventContainer {
    std::vector<TelemetrySendEvent> events;
};

void encodeCoded(host::Encoder& encoder, const TelemetrySendEventContainer& container);

// The JSON form every telemetry text uses.
host::JsonOptions telemetryJsonOptions();

} // namespace platform
