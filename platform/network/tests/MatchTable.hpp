/*
 * makeTable joins a seat list, a transport and an arbitrator role into one PlayerSlots object for
 * the test game. The given network is used twice: under the sender that goes to the bot executor,
 * and as the source of the local participant. Slot-state and player-event callbacks end in empty
 * overrides, so nothing leaves the table by those two routes.
 */
#pragma once

// Builds the seat table of one match of the network test game over a transport.

#include "platform/contract/BotExecutor.hpp"
#include "platform/contract/EmberwickGameNetworkSender.hpp"
#include "platform/contract/PlayerSlots.hpp"
#include "platform/network/tests/NetworkTestGame.hpp"

#include <memory>
#include <vector>

namespace platform::nettest {

struct QuietSlotSender : PlayerSlotsNetworkSender<NetTestGame> {
    void sendSlotState(std::int64_t, const PlayerSlotState<NetTestGame>&) override {}
    void sendSlotStates(const std::vector<PlayerSlotState<NetTestGame>>&) override {}
};

struct QuietEvents : PlayerEventsListener {
    void tick(double) override {}
    void handlePlayerEvent(const PlayerEvent&) override {}
};

struct ArbitratorFlag : CurrentIsArbitratorProvider {
    bool value = true;
    bool isArbitrator() const override { return value; }
};

// People seated this way share one colour and the default name, so only the participant tells
// their seats apart.
inline NetworkPlayer seatedPerson(const NetworkParticipant& participant) {
    return NetworkPlayer{participant, PlayerData{PlayerColor::blue, PlayerName::defaultName(), {}}};
}

inline std::shared_ptr<PlayerSlots<NetTestGame>> makeTable(std::shared_ptr<Network<NetTestGame>> network,
                                                           std::vector<PlayerSlotState<NetTestGame>> seats,
                                                           bool isArbitrator) {
    TestConfiguration configuration;
    // The seat count follows the list, so two seats give a configuration for two, and the bot and
    // the table both get that configuration.
    configuration.seats = static_cast<std::int64_t>(seats.size());
    auto sender = std::make_shared<EmberwickGameNetworkSender<NetTestGame>>(network);
    auto flag = std::make_shared<ArbitratorFlag>();
    // The role is fixed here, since the flag goes to the table and is not handed back to the
    // caller.
    flag->value = isArbitrator;
    PlayerSlots<NetTestGame>::Dependencies d;
    d.networkSender = std::make_unique<QuietSlotSender>();
    d.currentLocalParticipantProvider = network;
    d.currentIsArbitratorProvider = flag;
    d.botExecutor =
        std::make_shared<BotExecutor<NetTestGame>>(std::make_shared<NetTestBot>(configuration), sender);
    d.playerEventsController = std::make_shared<PlayerEventsController>(std::make_shared<QuietEvents>());
    return PlayerSlots<NetTestGame>::create(NetTestGame::metaData(), seats, configuration, std::move(d));
}

} // namespace platform::nettest
