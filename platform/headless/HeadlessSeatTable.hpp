/*
 * Wires a bot executor and a slot table around one network sender, so that a match can seat
 * players and let bots move without announcing seats to other devices. The factory builds the
 * executor first, hands it to the slots among their dependencies, and returns shared handles to
 * both. The arbitrator role is decided once, when the table is made.
 */
#pragma once

#include "platform/contract/BotExecutor.hpp"
#include "platform/contract/EmberwickGameNetworkSender.hpp"
#include "platform/contract/PlayerSlots.hpp"

#include <memory>
#include <vector>

namespace platform {

// The seat table of a match played without a runner (the headless match driver, tests): seat
// changes go nowhere, player events are dropped, and bots run on the arbitrator's executor.
template <typename Game> struct HeadlessSeatTable {
    using BotCalculator = typename Game::BotCalculatorType;

    std::shared_ptr<BotExecutor<Game>> bots;
    std::shared_ptr<PlayerSlots<Game>> slots;

    // `calculator`: the bots' brain; nothing: the game's own for the configuration.
    static HeadlessSeatTable
    make(const std::shared_ptr<EmberwickGameNetworkSender<Game>>& sender,
         std::vector<PlayerSlotState<Game>> seats, bool isArbitrator,
         std::vector<std::shared_ptr<TurnStateListener>> turnListeners = {},
         std::shared_ptr<const BotCalculator> calculator = nullptr,
         const typename Game::ConfigurationType& configuration = Game::defaultConfiguration()) {
        // Only this default follows `configuration`; a calculator passed in is used as it is, so
        // the caller must have built it for the same configuration.
        if (!calculator)
            calculator = std::make_shared<const BotCalculator>(configuration);
        HeadlessSeatTable table;
        // The slots get this same executor below, so a caller that cancels through `bots` reaches
        // the bots the slots run.
        table.bots = std::make_shared<BotExecutor<Game>>(std::move(calculator), sender);
        typename PlayerSlots<Game>::Dependencies d;
        d.networkSender = std::make_unique<QuietSlotSender>();
        // The sender is dereferenced here, so it must not be null; the seats then take the local
        // participant from the network that the sender holds.
        d.currentLocalParticipantProvider = sender->network;
        d.currentIsArbitratorProvider = std::make_shared<ArbitratorFlag>(isArbitrator);
        d.botExecutor = table.bots;
        d.playerEventsController = std::make_shared<PlayerEventsController>(std::make_shared<QuietEvents>());
        d.turnStateListeners = std::move(turnListeners);
        table.slots = PlayerSlots<Game>::create(Game::metaData(), seats, configuration, std::move(d));
        return table;
    }

private:
    struct QuietSlotSender final : PlayerSlotsNetworkSender<Game> {
        void sendSlotState(std::int64_t, const PlayerSlotState<Game>&) override {}
        void sendSlotStates(const std::vector<PlayerSlotState<Game>>&) override {}
    };
    struct QuietEvents final : PlayerEventsListener {
        void tick(double) override {}
        void handlePlayerEvent(const PlayerEvent&) override {}
    };
    struct ArbitratorFlag final : CurrentIsArbitratorProvider {
        explicit ArbitratorFlag(bool value) : value(value) {}
        bool value;
        bool isArbitrator() const override { return value; }
    };
};

} // namespace platform
