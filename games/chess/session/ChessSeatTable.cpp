/*
 * Assembles a seat table whose bots act through the given sender, while seat changes and player
 * events end in objects that ignore them. The bot executor is built first, because the slots and
 * the returned table share it.
 */
#include "games/chess/session/ChessSeatTable.hpp"

namespace chess {

namespace {

struct QuietSlotSender final : platform::PlayerSlotsNetworkSender<Chess> {
    void sendSlotState(std::int64_t, const platform::PlayerSlotState<Chess>&) override {}
    void sendSlotStates(const std::vector<platform::PlayerSlotState<Chess>>&) override {}
};

struct QuietEvents final : platform::PlayerEventsListener {
    void tick(double) override {}
    void handlePlayerEvent(const platform::PlayerEvent&) override {}
};

struct ArbitratorFlag final : platform::CurrentIsArbitratorProvider {
    explicit ArbitratorFlag(bool value) : value(value) {}
    bool value;
    bool isArbitrator() const override { return value; }
};

} // namespace

ChessSeatTable ChessSeatTable::make(const std::shared_ptr<platform::EmberwickGameNetworkSender<Chess>>& sender,
                                    std::vector<platform::PlayerSlotState<Chess>> seats, bool isArbitrator) {
    // The bot calculator and the slots both get this one configuration, so they cannot differ in
    // settings.
    const ChessGameConfiguration configuration;
    ChessSeatTable table;
    table.bots = std::make_shared<platform::BotExecutor<Chess>>(std::make_shared<const ChessBotCalculator>(configuration),
                                                                sender);
    platform::PlayerSlots<Chess>::Dependencies d;
    d.networkSender = std::make_unique<QuietSlotSender>();
    // `sender` must not be null, as its network is read here.
    d.currentLocalParticipantProvider = sender->network;
    // The role is fixed by the argument; the flag does not follow a later change of arbitrator.
    d.currentIsArbitratorProvider = std::make_shared<ArbitratorFlag>(isArbitrator);
    d.botExecutor = table.bots;
    d.playerEventsController = std::make_shared<platform::PlayerEventsController>(std::make_shared<QuietEvents>());
    table.slots = platform::PlayerSlots<Chess>::create(Chess::metaData(), seats, configuration, std::move(d));
    return table;
}

} // namespace chess
