/*
 * Wires bots and player slots together for a match with no runner. The one sender serves twice:
 * the bot executor gets it, and its network tells the slots who the local participant is. Slot
 * changes and player events end in receivers that do nothing.
 */
#include "games/hearts/session/HeartsHeadlessSeatTable.hpp"

namespace hearts {

namespace {

struct QuietSlotSender final : platform::PlayerSlotsNetworkSender<Hearts> {
    void sendSlotState(std::int64_t, const platform::PlayerSlotState<Hearts>&) override {}
    void sendSlotStates(const std::vector<platform::PlayerSlotState<Hearts>>&) override {}
};

struct QuietEvents final : platform::PlayerEventsListener {
    void tick(double) override {}
    void handlePlayerEvent(const platform::PlayerEvent&) override {}
};

// The role is fixed when the table is made and does not follow a later change of arbitrator.
struct ArbitratorFlag final : platform::CurrentIsArbitratorProvider {
    explicit ArbitratorFlag(bool value) : value(value) {}
    bool value;
    bool isArbitrator() const override { return value; }
};

} // namespace

HeartsHeadlessSeatTable HeartsHeadlessSeatTable::make(const std::shared_ptr<platform::EmberwickGameNetworkSender<Hearts>>& sender,
                                          std::vector<platform::PlayerSlotState<Hearts>> seats, bool isArbitrator,
                                          std::vector<std::shared_ptr<platform::TurnStateListener>> turnListeners) {
    // One configuration serves the bot calculator and the slots, so both work from the same
    // settings.
    const HeartsGameConfiguration configuration;
    HeartsHeadlessSeatTable table;
    table.bots = std::make_shared<platform::BotExecutor<Hearts>>(
        std::make_shared<const HeartsBotCalculator>(configuration), sender);
    platform::PlayerSlots<Hearts>::Dependencies d;
    d.networkSender = std::make_unique<QuietSlotSender>();
    d.currentLocalParticipantProvider = sender->network;
    d.currentIsArbitratorProvider = std::make_shared<ArbitratorFlag>(isArbitrator);
    // Shared with the returned table, so the caller and the slots hold the same executor.
    d.botExecutor = table.bots;
    d.playerEventsController = std::make_shared<platform::PlayerEventsController>(std::make_shared<QuietEvents>());
    d.turnStateListeners = std::move(turnListeners);
    table.slots = platform::PlayerSlots<Hearts>::create(Hearts::metaData(), seats, configuration, std::move(d));
    return table;
}

} // namespace hearts
