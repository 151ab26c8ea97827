#pragma once

#include "host/async/Task.hpp"
#include "platform/analytics/Analytics.hpp"
#include "platform/analytics/TelemetrySendEventData.hpp"

namespace platform {

// The sink every producer of analytics writes to. Confined to the main loop.
class AnalyticsService {
public:
    virtual ~AnalyticsService() = default;

    virtual Analytics::TrackingMode trackingMode() const = 0;
    virtual void setTrackingMode(Analytics::TrackingMode mode) = 0;
    // Records one complete event; whether it is kept depends on the mode and the consent.
    virtual void track(const TelemetrySendEventData& record) = 0;
    // Uploads what was stored; returns when the run it started has ended.
    virtual host::Task<void> submitSavedBatches() = 0;
};

// A service that only logs; its mode is always disabled.
class LoggingAnalyticsService final : public AnalyticsService {
public:
    Analytics::TrackingMode trackingMode() const override { return Analytics::TrackingMode::disabled; }
    void setTrackingMode(Analytics::TrackingMode mode) override;
    void track(const TelemetrySendEventData& record) override;
    host::Task<void> submitSavedBatches() override;
};

} // namespace platform
