#pragma once

#include "host/gameservice/GameService.hpp"
#include "host/storage/CloudKeyValueStore.hpp"
#include "platform/analytics/AnalyticsScreen.hpp"
#include "platform/analytics/AnalyticsService.hpp"
#include "platform/analytics/ModeSwitchDuration.hpp"
#include "platform/analytics/TelemetryPayload.hpp"
#include "platform/analytics/TelemetrySendEventRecords.hpp"
#include "platform/analytics/TelemetrySetup.hpp"
#include "platform/contract/PlayerSlotState.hpp"
#include "platform/foundation/AppSettings.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

template <typename Game> class AnalyticsMatchContext;

// What the analytics contexts read from the device: settings, clock, time zone, model name.
struct AnalyticsEnvironment {
    std::shared_ptr<AppSettings> settings;
    std::shared_ptr<host::CloudKeyValueStore> cloudStore;
    std::shared_ptr<host::GameService> gameService;
    std::function<host::Date()> now = [] {
        return host::Date::now();
    };
    // Seconds east of Greenwich of the device's zone at that moment.
    std::function<double(host::Date)> timeZoneOffset;
    std::string deviceModel;

    // The device's own: standard settings and cloud store, the real clock and local zone.
    static AnalyticsEnvironment standard(std::shared_ptr<host::GameService> gameService);
};

// The application's analytics session: a session id, the matches started in it and four time
// accounts. A stay of more than 300 s in the background ends it. Turns menu openings, deep
// links, environment and spatial changes and in-game events into records for the service.
// Confined to the main loop.
class AnalyticsSessionContext : public std::enable_shared_from_this<AnalyticsSessionContext> {
public:
    enum class ScenePhase { active, inactive, background };

    static std::shared_ptr<AnalyticsSessionContext> create(std::shared_ptr<AnalyticsService> service,
                                                           AnalyticsEnvironment environment);

    const std::shared_ptr<AnalyticsService>& service() const { return service_; }
    const std::string& sessionId() const { return sessionId_; }
    std::int64_t gameCountForSession() const { return gameCountForSession_; }
    void setGameCountForSession(std::int64_t count) { gameCountForSession_ = count; }
    const std::shared_ptr<TelemetrySetup>& telemetrySetup() const { return telemetrySetup_; }
    const ModeSwitchDuration& sessionActive() const { return sessionActive_; }
    const ModeSwitchDuration& spatialMode() const { return spatialMode_; }
    const AnalyticsEnvironment& environment() const { return environment_; }

    // Whole seconds in spatial mode; nothing before the first spatial switch.
    std::optional<std::int64_t> timeInSpatial() const;

    template <typename Game>
    std::shared_ptr<AnalyticsMatchContext<Game>>
    makeMatchContext(const typename Game::ConfigurationType& config,
                     std::vector<PlayerSlotState<Game>> initialPlayerSlots, Analytics::Context gameMode) {
        return std::make_shared<AnalyticsMatchContext<Game>>(
            shared_from_this(), config, std::move(initialPlayerSlots), gameCountForSession_, gameMode);
    }

    void scenePhaseChanged(ScenePhase phase);
    void setSpatialPersona(bool on);
    void setVisionEnvironment(Analytics::EnvContext context);
    void setAR(bool on);
    void countMenuState();
    bool shouldAskForConsent();
    void setHasConsented(bool consented);
    void applyConsent();
    void markWinScreenSeen();

    template <typename Game>
    void trackIngameEvent(const typename Game::AnalyticsType& event,
                          const typename Game::ConfigurationType& config) {
        trackIngamePayloads(TelemetryPayload::of(event), TelemetryPayload::of(config.analyticsData()));
    }
    template <typename Game> void trackScreenView(const AnalyticsScreen& screen) {
        trackMenuEvent(screen, Game::metaData().analyticsNameString);
    }
    void trackScreenViewNA(const AnalyticsScreen& screen) { trackMenuEvent(screen, "N/A"); }
    void trackDeepLink(const std::string& query);
    void endSession();
    void trackMenuEvent(const AnalyticsScreen& screen, const std::string& gameType);

    // The header of a record made now, and the values every record shares.
    TelemetryEventHeader header(std::string eventName, host::Date now) const;
    bool firstSessionEver() const;
    void trackIngamePayloads(TelemetryPayload event, TelemetryPayload configAnalyticsData);

private:
    AnalyticsSessionContext(std::shared_ptr<AnalyticsService> service, AnalyticsEnvironment environment);

    std::shared_ptr<AnalyticsService> service_;
    AnalyticsEnvironment environment_;
    std::string sessionId_;
    std::int64_t gameCountForSession_ = 0;
    std::shared_ptr<TelemetrySetup> telemetrySetup_;
    std::optional<host::Date> timeWhenSetToBackground_;
    ModeSwitchDuration sessionActive_;
    ModeSwitchDuration visionVolumeMode_;
    ModeSwitchDuration visionLibraryMode_;
    ModeSwitchDuration spatialMode_;
};

} // namespace platform

#include "platform/analytics/AnalyticsMatchContext.hpp"
