#pragma once

#include "platform/analytics/AnalyticsMatchContext.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "platform/ingame/InGameUiEvent.hpp"

#include <functional>
#include <memory>
#include <utility>

namespace platform {

// What every 2D screen of a running match may use: the match's analytics, its configuration,
// the statistics database, the state of the match as creation data, and the one-way channel to
// the session. Built once per match by the runner scene; constant afterwards.
template <typename Game> class InGameUIDependencies {
public:
    using Event = InGameUiEvent<Game>;
    using SendEvent = std::function<void(Event)>;
    using Serialize = std::function<typename Game::GameCreationDataType()>;

    InGameUIDependencies(std::shared_ptr<AnalyticsMatchContext<Game>> analytics, SendEvent sendEvent,
                         typename Game::ConfigurationType gameConfiguration, AppDatabase appDatabase,
                         Serialize serialize)
        : analytics(std::move(analytics)), sendEvent(std::move(sendEvent)),
          gameConfiguration(std::move(gameConfiguration)), appDatabase(std::move(appDatabase)),
          serialize(std::move(serialize)) {}

    const std::shared_ptr<AnalyticsMatchContext<Game>> analytics;
    const SendEvent sendEvent;
    const typename Game::ConfigurationType gameConfiguration;
    const AppDatabase appDatabase;
    const Serialize serialize;
};

} // namespace platform
