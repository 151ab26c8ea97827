#pragma once

#include "platform/analytics/AnalyticsMatchContext.hpp"
#include "platform/analytics/AnalyticsService.hpp"
#include "platform/analytics/AnalyticsSessionContext.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/ingame/InGameUiEvent.hpp"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace platform {

// What every 2D screen of a running match may use: the match's analytics, its configuration,
// the statistics database (a copy of this game's, see AppDatabase::forGame), the state of the match as
// creation data, and the one-way channel to the session. Built once per match by the runner scene; constant
// afterwards.
template <typename Game> class InGameUIDependencies {
public:
    using Event = InGameUiEvent<Game>;
    using SendEvent = std::function<void(Event)>;
    using Serialize = std::function<typename Game::GameCreationDataType()>;

    InGameUIDependencies(std::shared_ptr<AnalyticsMatchContext<Game>> analytics, SendEvent sendEvent,
                         typename Game::ConfigurationType gameConfiguration, AppDatabase appDatabase,
                         Serialize serialize)
        : analytics(std::move(analytics)), sendEvent(std::move(sendEvent)),
          gameConfiguration(std::move(gameConfiguration)),
          appDatabase(appDatabase.forGame(Game::sessionType)), serialize(std::move(serialize)) {}

    // A bundle of its own for screens shown without a match (a picture of a page, a test): a
    // single-player match of the default configuration reported to a service that only logs,
    // no statistics database, every event ignored, and the state of a new match of the default
    // configuration, every time.
    static std::shared_ptr<InGameUIDependencies> mock() {
        auto service = std::make_shared<LoggingAnalyticsService>();
        AnalyticsEnvironment environment;
        // The device's settings are read; no consent is mirrored, no player is asked about.
        environment.settings = AppSettings::shared();
        auto session = AnalyticsSessionContext::create(service, std::move(environment));
        auto analytics = std::make_shared<AnalyticsMatchContext<Game>>(
            session, Game::defaultConfiguration(),
            std::vector<PlayerSlotState<Game>>{PlayerSlotState<Game>::localSingleplayer()}, 0,
            Analytics::Context::singleplayer);
        return std::make_shared<InGameUIDependencies>(
            std::move(analytics), [](Event) {}, Game::defaultConfiguration(), AppDatabase{},
            [configuration = Game::defaultConfiguration()] {
                return Game::newGameCreationData(configuration);
            });
    }

    const std::shared_ptr<AnalyticsMatchContext<Game>> analytics;
    const SendEvent sendEvent;
    const typename Game::ConfigurationType gameConfiguration;
    const AppDatabase appDatabase;
    const Serialize serialize;
};

} // namespace platform
