/*
 * Writes the four keys shared by the telemetry records; TelemetrySendEventData::write calls it
 * before the record's own fields.
 */
#include "platform/analytics/TelemetrySendEventRecords.hpp"

namespace platform {

void TelemetryEventHeader::write(host::KeyedEncodingContainer& object) const {
    object.encode("event_name", event_name);
    object.encode("event_timestamp", event_timestamp);
    object.encode("event_timezone_offset", event_timezone_offset);
    object.encode("session_id", session_id);
}

} // namespace platform
