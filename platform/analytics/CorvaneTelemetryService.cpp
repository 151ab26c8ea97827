/*
 * Collects telemetry events into batch files and sends the saved ones to a configured endpoint. An
 * event arrives through trackItem or trackEvent, is wrapped with the product info and passes the
 * consent checks in trackSendEvent before it is appended to the open batch. submitSavedBatches
 * closes that batch and starts uploadRun as a task of its own, which hands the batches one by one
 * to submitBatch and then arms the timer for the next run. trackingMode_ governs both halves, and
 * pendingSubmission_ keeps a second run from starting while one is under way.
 */
#include "platform/analytics/CorvaneTelemetryService.hpp"

#include "host/text/Utf8.hpp"

#include "platform/analytics/TelemetryUploadBody.hpp"
#include "platform/foundation/Logging.hpp"

namespace platform {

namespace {

// Cloud store key under which trackingModeChanged writes the mode and trackSendEvent reads it
// back, so a refusal stored there also stops tracking here.
constexpr const char* consentKey = "AnalyticsConsent";

void log(const std::string& message) {
    logMessage(message, LogCategory::telemetry);
}

} // namespace

// batches_ is built from the member dependencies_, since the parameter has been moved from by
// then. This relies on dependencies_ being declared before batches_ in the class.
CorvaneTelemetryService::CorvaneTelemetryService(ProductInfo productInfo, Dependencies dependencies)
    : productInfo_(std::move(productInfo)), dependencies_(std::move(dependencies)),
      batches_(dependencies_.settings, dependencies_.applicationSupport) {}

std::shared_ptr<CorvaneTelemetryService> CorvaneTelemetryService::create(ProductInfo productInfo,
                                                                         Dependencies dependencies) {
    auto service = std::shared_ptr<CorvaneTelemetryService>(
        new CorvaneTelemetryService(std::move(productInfo), std::move(dependencies)));
    // Armed here and not in the constructor: weak_from_this is empty until a shared_ptr owns the
    // object, so the timer's lock would fail and its run would not start.
    service->armSubmissionTimer();
    return service;
}

CorvaneTelemetryService::~CorvaneTelemetryService() {
    if (submissionTimer_) {
        submissionTimer_->cancel();
    }
}

void CorvaneTelemetryService::setTrackingMode(Analytics::TrackingMode mode) {
    const auto old = trackingMode_;
    trackingMode_ = mode;
    if (old != mode) {
        trackingModeChanged();
    }
}

// Expects trackingMode_ to hold the new value already. Data is discarded just for disabled; a
// change to collectionOnly leaves the open batch, the saved batches and a running upload as they
// are.
void CorvaneTelemetryService::trackingModeChanged() {
    if (trackingMode_ == Analytics::TrackingMode::disabled) {
        if (pendingSubmission_) {
            pendingSubmission_->cancel();
            pendingSubmission_.reset();
        }
        // Closed before the deletion, so currentBatch_ no longer stands for a batch when the saved
        // ones go, and the next permitted event opens a new one.
        closeCurrentBatch();
        batches_.deleteSavedTelemetryBatches();
    }
    if (dependencies_.cloudStore) {
        dependencies_.cloudStore->setString(consentKey, std::string(Analytics::rawValue(trackingMode_)));
    }
}

void CorvaneTelemetryService::trackItem(const TelemetrySendEventData& record) {
    trackSendEvent(TelemetrySendEvent::wrapping(record, productInfo_));
}

void CorvaneTelemetryService::trackEvent(const TelemetryEvent& event) {
    trackSendEvent(TelemetrySendEvent::from(event, productInfo_));
}

void CorvaneTelemetryService::trackSendEvent(const TelemetrySendEvent& event) {
    if (trackingMode_ == Analytics::TrackingMode::disabled) {
        return;
    }
    const auto mirror =
        dependencies_.cloudStore ? dependencies_.cloudStore->stringValue(consentKey) : std::nullopt;
    // A missing store or a missing value counts as permission; it takes the stored text "disabled"
    // to refuse.
    const bool allowed = !mirror || *mirror != "disabled";
    const bool underage = dependencies_.gameService && dependencies_.gameService->localPlayer().isUnderage;
    if (allowed && !underage) {
        log("Tracking event: " + event.jsonString());
        if (!currentBatch_) {
            currentBatch_ = batches_.openNewTelemetryBatch(productInfo_);
        }
        currentBatch_->append(event);
        // The fifth append brings the count to 5 and closes the batch; the sixth event then opens
        // a new one.
        if (currentBatch_->eventCount() > 4) {
            closeCurrentBatch();
        }
        return;
    }
    // A refused event does more than get dropped: it switches the service to disabled, which
    // cancels a pending upload, deletes the saved batches and writes the mode to the store. Later
    // events stop at the first check until setTrackingMode changes the mode.
    const auto old = trackingMode_;
    trackingMode_ = Analytics::TrackingMode::disabled;
    if (old != Analytics::TrackingMode::disabled) {
        trackingModeChanged();
    }
}

void CorvaneTelemetryService::closeCurrentBatch() {
    if (currentBatch_) {
        currentBatch_->close();
        currentBatch_.reset();
    }
}

void CorvaneTelemetryService::armSubmissionTimer() {
    if (submissionTimer_) {
        submissionTimer_->cancel();
    }
    std::weak_ptr<CorvaneTelemetryService> weakSelf = weak_from_this();
    // The task sleeps once and holds just a weak pointer meanwhile, so a waiting timer does not
    // keep the service alive. It takes a strong one for the length of the run.
    submissionTimer_ = host::spawn([weakSelf]() -> host::Task<void> {
        if (!co_await host::trySleepFor(submissionInterval)) {
            co_return;
        }
        if (auto self = weakSelf.lock()) {
            try {
                co_await self->submitSavedBatches();
            } catch (const host::CancellationError&) {
                // A newer timer replaced this one while its run went on.
            }
        }
    });
}

void CorvaneTelemetryService::didEnterBackground() {
    std::weak_ptr<CorvaneTelemetryService> weakSelf = weak_from_this();
    host::spawn([weakSelf]() -> host::Task<void> {
        if (auto self = weakSelf.lock()) {
            co_await self->submitSavedBatches();
        }
    });
}

host::Task<void> CorvaneTelemetryService::submitSavedBatches() {
    if (pendingSubmission_) {
        log("skipping submitSavedBatches, pending submission is ongoing");
        co_return;
    }
    if (trackingMode_ != Analytics::TrackingMode::collectionAndSubmission) {
        log("skipping submitSavedBatches, trackingMode=" + std::string(Analytics::rawValue(trackingMode_)));
        co_return;
    }
    if (!dependencies_.endpoint || !dependencies_.http) {
        log("skipping submitSavedBatches, no telemetry endpoint is configured");
        co_return;
    }
    // Closes a partly filled batch too, so that a batch of two events does not have to wait for
    // three more before it can be sent.
    closeCurrentBatch();
    const std::uint64_t run = ++runCounter_;
    auto self = shared_from_this();
    // The upload gets its own task because uploadRun ends by re-arming the timer, which cancels
    // the timer task that may be waiting here. The captured self keeps the service alive until the
    // upload is over.
    auto handle = host::spawn([self, run]() -> host::Task<void> { co_await self->uploadRun(run); });
    pendingSubmission_ = handle;
    const host::AnyTask runTask = handle;
    co_await runTask.finished();
}

host::Task<void> CorvaneTelemetryService::uploadRun(std::uint64_t run) {
    for (const auto& batch : batches_.savedTelemetryBatches()) {
        if (host::isCancelled()) {
            co_return; // telemetry was turned off: its batches are gone
        }
        try {
            co_await submitBatch(batch);
            log("Done submitting batch " + std::to_string(batch.number()));
        } catch (const host::CancellationError&) {
            co_return;
        } catch (const std::exception& error) {
            log("Failed to submit saved batches: " + std::string(error.what()));
        }
    }
    // A run may clear the shared handle only if it is still the latest. If run 1 is cancelled and
    // run 2 starts before it ends, run 1 finds runCounter_ at 2 and leaves run 2's handle alone.
    if (host::isCancelled() || runCounter_ != run) {
        co_return;
    }
    pendingSubmission_.reset();
    armSubmissionTimer();
}

// Needs the endpoint and the HTTP client to be set, which submitSavedBatches checks before it
// starts a run. The batch is taken by value, so it stays valid across the suspension.
host::Task<void> CorvaneTelemetryService::submitBatch(TelemetrySavedBatch batch) {
    log("Submitting batch " + std::to_string(batch.number()));
    // A file no request can be made of (empty, unreadable or not a batch) would fail the same
    // way on every run: it goes.
    std::optional<host::HttpRequest> request;
    try {
        request = makeTelemetryRequest(batch, batches_, productInfo_, *dependencies_.endpoint);
    } catch (const TelemetryBatchReadError&) {
        request.reset();
    }
    if (!request) {
        log("failed to create request while submitting batches");
        batches_.markFailed(batch);
        co_return;
    }
    // A transport error goes to the run, which keeps the batch for a later one.
    const host::HttpResponse response = co_await dependencies_.http->send(std::move(*request));
    // The mode may have been disabled during the send, and the saved batches deleted with it, so
    // the batch is not marked any more.
    if (host::isCancelled()) {
        co_return;
    }
    // Any answer of the server settles the batch: a client error is logged with its body.
    const long status = response.statusCode;
    if (status <= 0) {
        co_return; // not an HTTP answer: the batch stays for a later run
    }
    if (status >= 400 && status <= 499) {
        const std::string body = host::isValidUtf8(response.body) ? response.body : std::string("nil");
        log("HTTP error when submitting batches: " + response.debugDescription + ", body=" + body);
        batches_.markFailed(batch);
        co_return;
    }
    batches_.markSubmitted(batch);
}

} // namespace platform
