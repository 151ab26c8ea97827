#pragma once

#include "host/gameservice/GameService.hpp"
#include "host/storage/CloudKeyValueStore.hpp"
#include "platform/analytics/AnalyticsService.hpp"
#include "platform/foundation/AppSettings.hpp"

#include <memory>

namespace platform {

// Turns the user's stored answer ("hasConsentedToAnalytics"), the player's age and the cloud
// mirror ("AnalyticsConsent") into the service's tracking mode, re-applies it whenever the
// player's sign-in or any setting changes, and decides when to ask the question (after five
// counted menu states and a seen win screen). Confined to the main loop: changes reported from
// elsewhere are posted to it.
class TelemetrySetup : public std::enable_shared_from_this<TelemetrySetup> {
public:
    struct Dependencies {
        std::shared_ptr<AppSettings> settings;
        std::shared_ptr<host::CloudKeyValueStore> cloudStore;
        std::shared_ptr<host::GameService> gameService;
    };

    // Applies the consent at once, asks the service for one upload run, and starts listening.
    static std::shared_ptr<TelemetrySetup> create(std::shared_ptr<AnalyticsService> service,
                                                  Dependencies dependencies);
    ~TelemetrySetup();
    TelemetrySetup(const TelemetrySetup&) = delete;
    TelemetrySetup& operator=(const TelemetrySetup&) = delete;

    void applyConsent();
    void countMenuState();
    void markWinScreenSeen();
    bool shouldAskForConsent();

    const std::shared_ptr<AnalyticsService>& service() const { return service_; }

private:
    TelemetrySetup(std::shared_ptr<AnalyticsService> service, Dependencies dependencies);
    void start();
    void runAskCheck();
    void applyConsentLater();

    std::shared_ptr<AnalyticsService> service_;
    Dependencies dependencies_;
    std::optional<host::GameService::ObserverId> authenticationObserver_;
    std::optional<AppSettings::ObserverId> settingsObserver_;
};

} // namespace platform
