#pragma once

#include "host/json/Date.hpp"
#include "platform/analytics/AnalyticsEvent.hpp"
#include "platform/analytics/TelemetrySendEventData.hpp"
#include "platform/analytics/TelemetryTimeZone.hpp"

namespace platform {

// An analytics event stamped with when and in which zone it happened.
struct TelemetryEvent {
    AnalyticsEvent analyticsEvent;
    host::Date date;
    TelemetryTimeZone timezone;

    // The record this event travels as: its header from the date and zone (timestamp with its
    // fraction, the zone's offset at that date), its fields copied from the payload, enumerations
    // as their raw texts, absent optionals left absent.
    TelemetrySendEventData record() const;
};

} // namespace platform
