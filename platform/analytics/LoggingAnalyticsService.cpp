/*
 * Writes a line to the telemetry log for each call and does nothing more: a tracked record leaves
 * just its event name there, and submitting finishes without awaiting anything.
 */
#include "platform/analytics/AnalyticsService.hpp"

#include "platform/foundation/Logging.hpp"

namespace platform {

void LoggingAnalyticsService::setTrackingMode(Analytics::TrackingMode mode) {
    logMessage("set mode: " + std::string(Analytics::rawValue(mode)), LogCategory::telemetry);
}

void LoggingAnalyticsService::track(const TelemetrySendEventData& record) {
    logMessage("track: " + record.event_name(), LogCategory::telemetry);
}

host::Task<void> LoggingAnalyticsService::submitSavedBatches() {
    logMessage("submit saved batches", LogCategory::telemetry);
    co_return;
}

} // namespace platform
