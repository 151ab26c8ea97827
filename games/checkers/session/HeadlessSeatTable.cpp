/*
 * Wires up a seat table whose outgoing slot changes and player events end in empty handlers, while
 * bots still compute and answer through the given sender. The bot executor is shared between the
 * returned struct and the slots, so callers can reach the same one the seats use.
 */
#include "games/checkers/session/HeadlessSeatTable.hpp"

namespace checkers {

namespace {

struct QuietSlotSender final : platform::PlayerSlotsNetworkSender<Checkers> {
    void sendSlotState(std::int64_t, const platform::PlayerSlotState<Checkers>&) override {}
    void sendSlotStates(const std::vector<platform::PlayerSlotState<Checkers>>&) override {}
};

struct QuietEvents final : platform::PlayerEventsListener {
    void tick(double) override {}
    void handlePlayerEvent(const platform::PlayerEvent&) override {}
};

// Answers with the role given to make; nothing here changes it afterwards.
struct ArbitratorFlag final : platform::CurrentIsArbitratorProvider {
    explicit ArbitratorFlag(bool value) : value(value) {}
    bool value;
    bool isArbitrator() const override { return value; }
};

} // namespace

HeadlessSeatTable HeadlessSeatTable::make(const std::shared_ptr<platform::EmberwickGameNetworkSender<Checkers>>& sender,
                                          std::vector<platform::PlayerSlotState<Checkers>> seats, bool isArbitrator,
                                          double botSearchSeconds, double botAnswerSeconds, std::vector<std::shared_ptr<platform::TurnStateListener>> turnListeners) {
    const CheckersGameConfiguration configuration = Checkers::defaultConfiguration();
    HeadlessSeatTable table;
    auto calculator = std::make_shared<CheckersBotCalculator>(configuration);
    // Both limits are set before the calculator is moved into the executor, after which this
    // pointer is empty.
    calculator->searchTimeLimit = botSearchSeconds;
    calculator->minimumAnswerSeconds = botAnswerSeconds;
    table.bots = std::make_shared<platform::BotExecutor<Checkers>>(std::move(calculator), sender);
    platform::PlayerSlots<Checkers>::Dependencies d;
    d.networkSender = std::make_unique<QuietSlotSender>();
    // The sender is dereferenced here, so it must not be null; its network also tells the slots
    // who the local participant is.
    d.currentLocalParticipantProvider = sender->network;
    d.currentIsArbitratorProvider = std::make_shared<ArbitratorFlag>(isArbitrator);
    d.botExecutor = table.bots;
    d.playerEventsController = std::make_shared<platform::PlayerEventsController>(std::make_shared<QuietEvents>());
    d.turnStateListeners = std::move(turnListeners);
    // The dependencies are moved in last, once every one of them is filled.
    table.slots = platform::PlayerSlots<Checkers>::create(Checkers::metaData(), seats, configuration, std::move(d));
    return table;
}

} // namespace checkers
