/*
 * Builds player slots that work without a UI or a seat network: the slots get listeners that do
 * nothing, a fixed arbitrator answer and a bot executor that reports through the caller's sender.
 */
#include "games/reversi/session/HeadlessSeatTable.hpp"

namespace reversi {

namespace {

struct QuietSlotSender final : platform::PlayerSlotsNetworkSender<Reversi> {
    void sendSlotState(std::int64_t, const platform::PlayerSlotState<Reversi>&) override {}
    void sendSlotStates(const std::vector<platform::PlayerSlotState<Reversi>>&) override {}
};

struct QuietEvents final : platform::PlayerEventsListener {
    void tick(double) override {}
    void handlePlayerEvent(const platform::PlayerEvent&) override {}
};

// The answer is set once from the argument of make; a table does not change its role during a
// match.
struct ArbitratorFlag final : platform::CurrentIsArbitratorProvider {
    explicit ArbitratorFlag(bool value) : value(value) {}
    bool value;
    bool isArbitrator() const override { return value; }
};

} // namespace

HeadlessSeatTable HeadlessSeatTable::make(const std::shared_ptr<platform::EmberwickGameNetworkSender<Reversi>>& sender,
                                          std::vector<platform::PlayerSlotState<Reversi>> seats, bool isArbitrator,
                                          std::vector<std::shared_ptr<platform::TurnStateListener>> turnListeners) {
    const ReversiGameConfiguration configuration;
    HeadlessSeatTable table;
    // The same executor is kept in the table and handed to the slots below, so a caller can reach
    // the bots that the slots start.
    table.bots = std::make_shared<platform::BotExecutor<Reversi>>(
        std::make_shared<const ReversiBotCalculator>(configuration), sender);
    platform::PlayerSlots<Reversi>::Dependencies d;
    d.networkSender = std::make_unique<QuietSlotSender>();
    // The sender is dereferenced here, so it must not be null.
    d.currentLocalParticipantProvider = sender->network;
    d.currentIsArbitratorProvider = std::make_shared<ArbitratorFlag>(isArbitrator);
    d.botExecutor = table.bots;
    d.playerEventsController = std::make_shared<platform::PlayerEventsController>(std::make_shared<QuietEvents>());
    d.turnStateListeners = std::move(turnListeners);
    table.slots = platform::PlayerSlots<Reversi>::create(Reversi::metaData(), seats, configuration, std::move(d));
    return table;
}

} // namespace reversi
