/*
 * Small adapters that meet platform interfaces with the simplest behaviour a running session
 * needs: a fixed arbitrator check, senders and listeners that do nothing, and a forwarder for
 * restarts. A plain function beside them translates one analytics enumeration into another. None
 * of them keeps state that changes after construction.
 */
#pragma once

#include "platform/analytics/AnalyticsMatchContext.hpp"
#include "platform/contract/Network.hpp"
#include "platform/contract/PlayerEventsController.hpp"
#include "platform/contract/PlayerSlots.hpp"
#include "platform/network/InGameReceiveLoop.hpp"

#include <memory>

namespace runner {

// This device arbitrates exactly when its participant id is the arbitrator's; fixed for the
// session.
template <typename Game>
class ImmutableIsArbitratorProvider final : public platform::CurrentIsArbitratorProvider {
public:
    // The parameters share the members' names; in the initialisers the inner name is the
    // parameter, which is moved from.
    ImmutableIsArbitratorProvider(std::shared_ptr<platform::Network<Game>> network,
                                  platform::NetworkParticipant arbitrator)
        : network(std::move(network)), arbitrator(std::move(arbitrator)) {}
    // The local id is read from the network on each call, while the arbitrator is the copy taken
    // at construction. `network` must not be null.
    bool isArbitrator() const override { return network->localParticipant().id == arbitrator.id; }
    const std::shared_ptr<platform::Network<Game>> network;
    const platform::NetworkParticipant arbitrator;
};

// A running session never sends seat changes: every device keeps its own table.
template <typename Game>
class NoOpPlayerSlotsNetworkSender final : public platform::PlayerSlotsNetworkSender<Game> {
public:
    void sendSlotState(std::int64_t, const platform::PlayerSlotState<Game>&) override {}
    void sendSlotStates(const std::vector<platform::PlayerSlotState<Game>>&) override {}
};

// Stands in where a listener is required but ticks and player events need no reaction.
class NoOpPlayerEventsListener final : public platform::PlayerEventsListener {
public:
    void tick(double) override {}
    void handlePlayerEvent(const platform::PlayerEvent&) override {}
};

// The receive loop records restarts in the match's analytics.
template <typename Game> class MatchRestartAnalytics final : public platform::MatchRestartTracker {
public:
    explicit MatchRestartAnalytics(std::shared_ptr<platform::AnalyticsMatchContext<Game>> analytics)
        : analytics_(std::move(analytics)) {}
    // Dereferences the context without a check, so a non-null one must be given at construction.
    void trackRestart() override { analytics_->trackRestart(); }

private:
    std::shared_ptr<platform::AnalyticsMatchContext<Game>> analytics_;
};

// The transport's analytics context as the match's game mode.
inline platform::Analytics::Context gameMode(platform::AnalyticsContext context) {
    using C = platform::Analytics::Context;
    // There is no `default`, which lets compilers warn when an enumerator is added without a case.
    switch (context) {
    case platform::AnalyticsContext::menu:
        return C::menu;
    case platform::AnalyticsContext::lobby:
        return C::lobby;
    case platform::AnalyticsContext::multiplayer:
        return C::multiplayer;
    case platform::AnalyticsContext::multiplayerRestart:
        return C::multiplayerRestart;
    case platform::AnalyticsContext::singleplayerRestart:
        return C::singleplayerRestart;
    case platform::AnalyticsContext::singleplayer:
        return C::singleplayer;
    case platform::AnalyticsContext::asyncChess:
        return C::asyncChess;
    }
    // Reached only by a value that matches no case, which then counts as single player.
    return C::singleplayer;
}

} // namespace runner
