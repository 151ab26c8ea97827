/*
 * Derives the analytics tracking mode from age and stored consent, and decides when the consent
 * question is due. create applies the consent, then start launches the upload of saved batches and
 * subscribes to changes; later changes come back through applyConsentLater to applyConsent.
 * Separately, the menu counter and the win-screen flag feed runAskCheck, which raises the setting
 * that shouldAskForConsent reads. The callbacks hold weak pointers, so they do not keep this
 * object alive.
 */
#include "platform/analytics/TelemetrySetup.hpp"

#include "host/async/Async.hpp"
#include "platform/foundation/Logging.hpp"

namespace platform {

namespace {
constexpr const char* consentKey = "AnalyticsConsent";
}

TelemetrySetup::TelemetrySetup(std::shared_ptr<AnalyticsService> service, Dependencies dependencies)
    : service_(std::move(service)), dependencies_(std::move(dependencies)) {}

std::shared_ptr<TelemetrySetup> TelemetrySetup::create(std::shared_ptr<AnalyticsService> service,
                                                       Dependencies dependencies) {
    // Construction and start are separate steps because weak_from_this yields an empty pointer
    // until a shared_ptr owns the object.
    auto setup =
        std::shared_ptr<TelemetrySetup>(new TelemetrySetup(std::move(service), std::move(dependencies)));
    // Must come before start, so that the tracking mode is already set when the saved batches are
    // submitted.
    setup->applyConsent();
    setup->start();
    return setup;
}

TelemetrySetup::~TelemetrySetup() {
    // The id is empty if the upload had not finished and no observer was added yet, so there is
    // then nothing to remove.
    if (authenticationObserver_ && dependencies_.gameService) {
        dependencies_.gameService->removeAuthenticationObserver(*authenticationObserver_);
    }
    if (settingsObserver_) {
        dependencies_.settings->removeChangeObserver(*settingsObserver_);
    }
}

void TelemetrySetup::start() {
    std::weak_ptr<TelemetrySetup> weakSelf = weak_from_this();
    std::weak_ptr<AnalyticsService> weakService = service_;
    // The saved batches go first; the player's sign-ins and sign-outs are followed after that.
    host::spawn([weakSelf, weakService]() -> host::Task<void> {
        if (auto service = weakService.lock()) {
            co_await service->submitSavedBatches();
        }
        // Locked only after the await, since the setup may have been destroyed during the upload;
        // in that case no observer is registered.
        auto self = weakSelf.lock();
        if (!self || !self->dependencies_.gameService)
            co_return;
        self->authenticationObserver_ =
            self->dependencies_.gameService->addAuthenticationObserver([weakSelf] {
                if (auto alive = weakSelf.lock()) {
                    alive->applyConsentLater();
                }
            });
    });
    settingsObserver_ = dependencies_.settings->addChangeObserver([weakSelf] {
        if (auto self = weakSelf.lock()) {
            self->applyConsentLater();
        }
    });
}

void TelemetrySetup::applyConsentLater() {
    std::weak_ptr<TelemetrySetup> weakSelf = weak_from_this();
    // The settings are read when the posted task runs, not when the change was reported, so the
    // latest values count.
    host::MainLoop::current().post([weakSelf] {
        if (auto self = weakSelf.lock()) {
            self->applyConsent();
        }
    });
}

void TelemetrySetup::applyConsent() {
    // Age overrides any stored answer. The early return also leaves the cloud mirror as it was.
    const bool underage = dependencies_.gameService && dependencies_.gameService->localPlayer().isUnderage;
    if (underage) {
        service_->setTrackingMode(Analytics::TrackingMode::disabled);
        return;
    }
    const auto answer = dependencies_.settings->value(AppSettings::hasConsentedToAnalytics());
    // No answer yet means events are collected but not submitted, and nothing is mirrored, so the
    // cloud copy is written only after a real yes or no.
    if (!answer) {
        service_->setTrackingMode(Analytics::TrackingMode::collectionOnly);
        return;
    }
    service_->setTrackingMode(*answer ? Analytics::TrackingMode::collectionAndSubmission
                                      : Analytics::TrackingMode::disabled);
    if (dependencies_.cloudStore) {
        dependencies_.cloudStore->setString(consentKey,
                                            std::string(Analytics::rawValue(service_->trackingMode())));
        dependencies_.cloudStore->synchronize();
    }
}

void TelemetrySetup::countMenuState() {
    auto& settings = *dependencies_.settings;
    const auto count = settings.value(AppSettings::menuStateCount());
    // The counter stops at 5: 3 becomes 4, 4 becomes 5, and 5 stays 5, which is enough for the
    // count > 4 test in runAskCheck.
    settings.set(std::min<std::int64_t>(count < 5 ? count + 1 : 5, 5), AppSettings::menuStateCount());
    runAskCheck();
}

void TelemetrySetup::markWinScreenSeen() {
    dependencies_.settings->set(true, AppSettings::hasSeenWinScreen());
    runAskCheck();
}

void TelemetrySetup::runAskCheck() {
    auto& settings = *dependencies_.settings;
    const auto count = settings.value(AppSettings::menuStateCount());
    const bool seen = settings.value(AppSettings::hasSeenWinScreen());
    // Both conditions are needed and may be met in either order, so both callers run this check.
    // The flag is only ever raised here, not cleared.
    if (count > 4 && seen) {
        settings.set(true, AppSettings::shouldAskForGDPRAndAnalytis());
    } else {
        logMessage("do not ask for GDPR or analytics yet menuStateCount: " + std::to_string(count) +
                       ", hasSeenWinScreen: " + (seen ? "true" : "false"),
                   LogCategory::telemetry);
    }
}

bool TelemetrySetup::shouldAskForConsent() {
    if (!dependencies_.gameService) {
        return false;
    }
    const auto player = dependencies_.gameService->localPlayer();
    if (!player.isAuthenticated || player.isUnderage) {
        return false;
    }
    auto& settings = *dependencies_.settings;
    const auto answer = settings.value(AppSettings::hasConsentedToAnalytics());
    const auto mirror =
        dependencies_.cloudStore ? dependencies_.cloudStore->stringValue(consentKey) : std::nullopt;
    // This query can change settings: the mirror wins over an opposite local answer. With no local
    // answer neither comparison holds, so the mirror is not adopted and the user can still be
    // asked.
    if (mirror == "collectionAndSubmission" && answer == false) {
        settings.set(std::optional<bool>(true), AppSettings::hasConsentedToAnalytics());
    } else if (mirror == "disabled" && answer == true) {
        settings.set(std::optional<bool>(false), AppSettings::hasConsentedToAnalytics());
    }
    if (settings.value(AppSettings::shouldAskForGDPRAndAnalytis())) {
        // Asks only while the answer is empty; a stored no counts as answered just like a yes.
        return !settings.value(AppSettings::hasConsentedToAnalytics()).has_value();
    }
    return false;
}

} // namespace platform
