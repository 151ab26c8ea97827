#pragma once

#include "host/async/Async.hpp"
#include "host/gameservice/GameService.hpp"
#include "host/http/HttpClient.hpp"
#include "host/storage/CloudKeyValueStore.hpp"
#include "platform/analytics/AnalyticsService.hpp"
#include "platform/analytics/TelemetryBatchManager.hpp"
#include "platform/analytics/TelemetryEndpoint.hpp"
#include "platform/analytics/TelemetryEvent.hpp"
#include "platform/analytics/TelemetrySendEvent.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace platform {

// The working analytics service: wraps each record in a send event, appends it to the open
// batch file (five events per batch) while the mode allows collection, and uploads the saved
// batches one POST each while it allows submission. Runs start 10 s after creation and after
// every run (longer, up to 10 minutes, after runs that had to keep batches), at every entry
// into the background, and when the consent logic asks.
//
// Confined to the main loop: tracking, mode changes and upload runs all happen there, so an
// event is never appended to a batch that a run is closing or deleting.
//
// An answer settles a batch only when it is final: 2xx deletes it; 4xx other than 429 deletes
// it with an error line; 3xx, 5xx, 429, transport and read errors keep it for a later run.
class CorvaneTelemetryService final : public AnalyticsService,
                                      public std::enable_shared_from_this<CorvaneTelemetryService> {
public:
    using ProductInfo = TelemetryProductInfo;

    struct Dependencies {
        std::shared_ptr<AppSettings> settings;
        std::shared_ptr<host::CloudKeyValueStore> cloudStore;
        std::shared_ptr<host::GameService> gameService;
        std::shared_ptr<host::HttpClient> http;
        // Nothing configured: batches are kept and nothing is sent.
        std::optional<TelemetryEndpoint> endpoint;
        // The Application Support folder; the standard one when empty.
        std::filesystem::path applicationSupport;
    };

    static constexpr double submissionInterval = 10.0;

    // Creates the service and arms its first upload timer (on the current main loop).
    static std::shared_ptr<CorvaneTelemetryService> create(ProductInfo productInfo,
                                                           Dependencies dependencies);
    ~CorvaneTelemetryService() override;

    Analytics::TrackingMode trackingMode() const override { return trackingMode_; }
    void setTrackingMode(Analytics::TrackingMode mode) override;
    void track(const TelemetrySendEventData& record) override { trackItem(record); }
    host::Task<void> submitSavedBatches() override;

    void trackItem(const TelemetrySendEventData& record);
    // Converts an analytics event into its record and tracks it like any other.
    void trackEvent(const TelemetryEvent& event);
    void trackSendEvent(const TelemetrySendEvent& event);
    // The application entered the background: start an upload run.
    void didEnterBackground();

    const ProductInfo& productInfo() const { return productInfo_; }
    TelemetryBatchManager& batches() { return batches_; }
    bool hasOpenBatch() const { return currentBatch_ != nullptr; }
    bool isSubmissionPending() const { return pendingSubmission_.has_value(); }

private:
    CorvaneTelemetryService(ProductInfo productInfo, Dependencies dependencies);
    void trackingModeChanged();
    void closeCurrentBatch();
    void armSubmissionTimer();
    host::Task<void> uploadRun(std::uint64_t run);
    host::Task<void> submitBatch(TelemetrySavedBatch batch);

    ProductInfo productInfo_;
    Dependencies dependencies_;
    TelemetryBatchManager batches_;
    std::unique_ptr<TelemetryActiveBatch> currentBatch_;
    std::optional<host::TaskHandle<void>> submissionTimer_;
    std::optional<host::TaskHandle<void>> pendingSubmission_;
    std::uint64_t runCounter_ = 0;
    Analytics::TrackingMode trackingMode_ = Analytics::TrackingMode::collectionOnly;
};

} // namespace platform
