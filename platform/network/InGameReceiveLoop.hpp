#pragma once

#include "host/async/Cancellation.hpp"
#include "host/reactive/PublisherAsync.hpp"
#include "host/session/SessionLoss.hpp"
#include "platform/foundation/AsyncStreamAdapters.hpp"
#include "platform/foundation/JoinedAsyncEventStream.hpp"
#include "platform/foundation/Logging.hpp"
#include "platform/contract/Network.hpp"
#include "platform/contract/NetworkVersion.hpp"
#include "platform/contract/ParticipantIdentity.hpp"
#include "platform/network/PickupSynchronizer.hpp"
#include "platform/network/RequestAuthority.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Records a restart of the match in analytics.
class MatchRestartTracker {
public:
    virtual ~MatchRestartTracker() = default;
    virtual void trackRestart() = 0;
};

// Tells the player that an opponent has left, that every opponent is back, that this device
// lost the session (and why: its connection, or the server's record of the match), or that its
// connection dropped and is being made again (and is back).
class OpponentDisconnectedNotice {
public:
    virtual ~OpponentDisconnectedNotice() = default;
    virtual void showOpponentDisconnected() = 0;
    virtual void showOpponentsBack() {}
    virtual void showConnectionLost(host::SessionLoss) {}
    virtual void showReconnecting() {}
    virtual void showReconnected() {}
};

// What the in-game loop works with; the runner passes its own fields.
template <typename Game> struct InGameReceiveContext {
    std::shared_ptr<typename Game::NetworkReceiverType> receiver;
    NetworkParticipant arbitrator;
    std::shared_ptr<PickupSynchronizer> pickupSynchronizer;
    std::shared_ptr<PlayerSlots<Game>> playerSlots;
    std::shared_ptr<MatchRestartTracker> analytics;
    std::shared_ptr<OpponentDisconnectedNotice> inGameUI;
    std::shared_ptr<TableAnchorSpatialMode> tableAnchor;
    // Lobby messages that reach the running match (a device coming back asks to join); none:
    // they are dropped.
    std::function<host::Task<void>(const LobbyMessage<Game>&, const NetworkParticipant&)> lobbyMessage =
        nullptr;
};

namespace detail {

inline void logNetwork(const std::string& message) {
    logMessage(message, LogCategory::network);
}

// The players of the match whose seats were emptied because they left, by seat, until they
// come back.
template <typename Game> using PlayersAway = std::map<std::int64_t, NetworkPlayer>;

// A new participant list. The seat table empties the seat of every seated player who is gone
// (and tells the game); a player of the match who comes back into the session, as the same
// participant, takes that seat again, so that the match goes on where it stood. The player is
// told while anyone of the match is away, and when all are back. An empty list is this
// device's own session gone, told with the cause the transport gives.
template <typename Game>
void handleParticipantUpdate(const InGameReceiveContext<Game>& context,
                             const std::vector<NetworkParticipant>& list, host::SessionLoss loss,
                             PlayersAway<Game>& away) {
    const auto present = [&](const NetworkParticipant& participant) {
        return std::any_of(list.begin(), list.end(),
                           [&](const NetworkParticipant& p) { return p.id == participant.id; });
    };
    auto& table = *context.playerSlots;
    const auto seats = table.states();
    for (std::size_t seat = 0; seat < seats.size(); ++seat) {
        if (auto player = seats[seat].player(); player && !present(player->networkParticipant))
            away[static_cast<std::int64_t>(seat)] = *player;
    }
    table.participantsChanged(context.receiver, {list.begin(), list.end()});

    bool cameBack = false;
    for (auto it = away.begin(); it != away.end();) {
        if (!present(it->second.networkParticipant)) {
            ++it;
            continue;
        }
        // Only the seat table empties seats, so the seat is still free.
        if (table.states()[static_cast<std::size_t>(it->first)].isEmpty()) {
            logMessage("participant " + it->second.networkParticipant.description() +
                           " came back so seat it again in slot " + std::to_string(it->first),
                       LogCategory::playerSlots);
            table.setState(it->first, PlayerSlotState<Game>::player(it->second));
            cameBack = true;
        }
        it = away.erase(it);
    }
    if (cameBack)
        table.publishSlotsChanged(context.receiver);

    if (list.empty()) {
        logNetwork("this device lost the session, so the game stops");
        if (context.inGameUI)
            context.inGameUI->showConnectionLost(loss);
        return;
    }
    if (!away.empty()) {
        logNetwork("Some players left that was a player so we'll stop the game");
        if (context.inGameUI)
            context.inGameUI->showOpponentDisconnected();
    } else {
        logNetwork("Someone left that was not a player so we'll continue");
        if (context.inGameUI)
            context.inGameUI->showOpponentsBack();
    }
}

// The connection of this device: a drop is told as what it is (not as players leaving, whom
// nobody can hear meanwhile), and the notice goes once it is back.
template <typename Game>
void handleConnectionUpdate(const InGameReceiveContext<Game>& context, bool connected) {
    if (!context.inGameUI)
        return;
    if (connected) {
        context.inGameUI->showReconnected();
    } else {
        logNetwork("the connection to the session dropped; reconnecting");
        context.inGameUI->showReconnecting();
    }
}

template <typename Game>
bool isPresent(const std::shared_ptr<Network<Game>>& network, const NetworkParticipant& participant) {
    for (const auto& p : network->participants()->currentParticipants()) {
        if (p.id == participant.id)
            return true;
    }
    return false;
}

// A request of this device's own, made while the arbitrator was away, reached nobody who
// could carry it out: it is kept until the arbitrator is back in the match.
template <typename Game>
void keepIfArbitratorAway(const std::shared_ptr<Network<Game>>& network,
                          const InGameReceiveContext<Game>& context, const IncomingMessage<Game>& incoming,
                          std::vector<NetworkMessage<Game>>& heldForArbitrator) {
    if (incoming.sender.id != network->localParticipant().id || isPresent(network, context.arbitrator))
        return;
    logNetwork("kept a move of this device until the arbitrator is back");
    heldForArbitrator.push_back(incoming.message);
}

// Routes one envelope of the running match. Executes count only from the arbitrator; the
// arbitrator carries out a request only for a sender entitled to it, and only when the
// game's receiver finds it legal in the match as it stands. Requests this device made while
// the arbitrator was away wait in `heldForArbitrator` and go out again once the arbitrator
// says it has loaded the match (it comes back into it).
template <typename Game>
host::Task<void> routeInGame(const std::shared_ptr<Network<Game>>& network,
                             const InGameReceiveContext<Game>& context, const IncomingMessage<Game>& incoming,
                             std::vector<NetworkMessage<Game>>& heldForArbitrator) {
    using Envelope = NetworkMessage<Game>;
    const auto local = network->localParticipant();
    const bool isArbitrator = local.id == context.arbitrator.id;
    const bool fromArbitrator = incoming.sender.id == context.arbitrator.id;
    const auto& sender = incoming.sender;

    if (auto full = std::get_if<typename Envelope::FullStateUpdate>(&incoming.message.type)) {
        if (full->_0.isRequest()) {
            if (!isArbitrator) {
                keepIfArbitratorAway(network, context, incoming, heldForArbitrator);
                co_return;
            }
            if (!mayRequestRestart(*context.playerSlots, sender, local)) {
                logNetwork("dropped restart request from " + participantLogText(sender) +
                           " since it holds no seat");
                co_return;
            }
            if (auto refusal = refusalOfRestartData<Game>(*context.receiver, full->_0.data())) {
                logNetwork("dropped restart request from " + participantLogText(sender) + ": " + *refusal);
                co_return;
            }
            auto execute = Envelope::fullStateUpdate(FullStateUpdateMessage<Game>::execute(full->_0.data()));
            auto everyone = network->participants()->currentParticipants();
            co_await network->send(std::move(execute), std::move(everyone));
            co_return;
        }
        if (!fromArbitrator) {
            logNetwork("dropped restart from " + participantLogText(sender) +
                       " since it is not the arbitrator");
            co_return;
        }
        if (context.analytics)
            context.analytics->trackRestart();
        context.receiver->restart(full->_0.data(), GamePlayerSlots<Game>{context.playerSlots});
    } else if (auto state = std::get_if<typename Envelope::StateUpdate>(&incoming.message.type)) {
        if (state->_0.isRequest()) {
            if (!isArbitrator) {
                keepIfArbitratorAway(network, context, incoming, heldForArbitrator);
                co_return;
            }
            if (!mayRequestUpdate<Game>(*context.playerSlots, *context.receiver, state->_0.update(), sender,
                                        local)) {
                logNetwork("dropped request from " + participantLogText(sender) +
                           " since it does not hold the seat it acts for");
                co_return;
            }
            if (auto refusal = refusalOfRequestInMatch<Game>(*context.receiver, state->_0.update())) {
                logNetwork("dropped request from " + participantLogText(sender) + ": " + *refusal);
                co_return;
            }
            auto execute = Envelope::stateUpdate(StateUpdateMessage<Game>::execute(state->_0.update()));
            auto everyone = network->participants()->currentParticipants();
            co_await network->send(std::move(execute), std::move(everyone));
            co_return;
        }
        if (!fromArbitrator) {
            logNetwork("dropped execute from " + participantLogText(sender) +
                       " since it is not the arbitrator");
            co_return;
        }
        context.receiver->receiveStateUpdate(state->_0.update());
    } else if (auto lobby = std::get_if<typename Envelope::Lobby>(&incoming.message.type)) {
        if (context.lobbyMessage && !lobby->_0.isFinishedLoading()) {
            co_await context.lobbyMessage(lobby->_0, sender);
        } else if (fromArbitrator && !isArbitrator && lobby->_0.isFinishedLoading() &&
                   !heldForArbitrator.empty()) {
            logNetwork("sent " + std::to_string(heldForArbitrator.size()) +
                       " kept moves to the arbitrator, who is back");
            auto held = std::exchange(heldForArbitrator, {});
            for (auto& message : held)
                co_await network->send(std::move(message), network->participants()->currentParticipants());
        } else if (isArbitrator) {
            logNetwork("cannot receive lobby messages while in game view");
        }
    } else {
        const auto& pickup = std::get<typename Envelope::PickupSynchronization>(incoming.message.type)._0;
        if (context.pickupSynchronizer)
            context.pickupSynchronizer->handle(pickup, sender);
    }
}

} // namespace detail

// The receive loop of a running match: one event at a time, messages and participant lists
// in the order they arrive. Ends done when its task is cancelled, disconnected when the
// transport's stream ends, incompatibleVersion (after disconnecting) at the first envelope of
// an incompatible version.
template <typename Game>
host::Task<ConnectionReturnReason> receiveInGame(std::shared_ptr<Network<Game>> network,
                                                 InGameReceiveContext<Game> context) {
    using Event = NetworkMessageOrParticipantUpdate<Game>;
    network->willReceiveInGame(context.playerSlots, context.tableAnchor);

    auto toMessage = [](IncomingMessage<Game> m) {
        return Event{typename Event::Message{std::move(m)}};
    };
    auto toUpdate = [](std::vector<NetworkParticipant> list) {
        return Event{typename Event::ParticipantUpdate{std::move(list)}};
    };
    auto toConnection = [](bool connected) {
        return Event{typename Event::ConnectionUpdate{connected}};
    };
    std::vector<host::AsyncStream<Event>> sources;
    sources.push_back(platform::map(network->stream()->events(), toMessage));
    sources.push_back(
        platform::map(host::asyncStream(network->participants()->participantsPublisher()), toUpdate));
    sources.push_back(platform::map(host::asyncStream(network->connectedPublisher()), toConnection));
    JoinedAsyncEventStream<Event> joined(std::move(sources));
    std::vector<NetworkMessage<Game>> heldForArbitrator;
    detail::PlayersAway<Game> away;
    bool connected = true;

    while (auto event = co_await joined.events().next()) {
        if (auto update = std::get_if<typename Event::ParticipantUpdate>(&event->value)) {
            detail::handleParticipantUpdate(context, update->_0, network->sessionLoss(), away);
            continue;
        }
        if (auto update = std::get_if<typename Event::ConnectionUpdate>(&event->value)) {
            if (update->connected != std::exchange(connected, update->connected))
                detail::handleConnectionUpdate(context, update->connected);
            continue;
        }
        const auto& incoming = std::get<typename Event::Message>(event->value)._0;
        const auto localVersion = NetworkVersion::current();
        if (!isCompatible(localVersion, incoming.message.version)) {
            co_await network->disconnect();
            co_return ConnectionReturnReason::incompatibleVersion(localVersion, incoming.message.version);
        }
        co_await detail::routeInGame(network, context, incoming, heldForArbitrator);
    }
    network->didFinishReceivingInGame(context.tableAnchor);
    co_return host::isCancelled() ? ConnectionReturnReason::done() : ConnectionReturnReason::disconnected();
}

} // namespace platform
