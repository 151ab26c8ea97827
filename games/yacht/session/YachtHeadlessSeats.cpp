#include "games/yacht/session/YachtHeadlessSeats.hpp"

namespace yacht {

namespace {

struct QuietSlotSender final : platform::PlayerSlotsNetworkSender<Yacht> {
    void sendSlotState(std::int64_t, const platform::PlayerSlotState<Yacht>&) override {}
    void sendSlotStates(const std::vector<platform::PlayerSlotState<Yacht>>&) override {}
};

struct QuietEvents final : platform::PlayerEventsListener {
    void tick(double) override {}
    void handlePlayerEvent(const platform::PlayerEvent&) override {}
};

// The role is fixed when the seats are made; a match that hands arbitration to another device
// needs new seats.
struct ArbitratorFlag final : platform::CurrentIsArbitratorProvider {
    explicit ArbitratorFlag(bool value) : value(value) {}
    bool value;
    bool isArbitrator() const override { return value; }
};

} // namespace

// The sender must not be null, as its network is read below to tell who the local participant is.
YachtHeadlessSeats YachtHeadlessSeats::make(const std::shared_ptr<platform::EmberwickGameNetworkSender<Yacht>>& sender,
                                            std::vector<platform::PlayerSlotState<Yacht>> seats, bool isArbitrator,
                                            std::shared_ptr<const YachtBotCalculator> calculator) {
    YachtGameConfiguration configuration;
    // The seat count follows the list, so four slot states give a four-seat configuration for both
    // the slots and the default calculator.
    configuration.seats = static_cast<std::int64_t>(seats.size());
    YachtHeadlessSeats table;
    // Has to come after the seat count is set, because the calculator is built from the
    // configuration.
    if (!calculator) calculator = std::make_shared<const YachtBotCalculator>(configuration);
    table.bots = std::make_shared<platform::BotExecutor<Yacht>>(std::move(calculator), sender);
    platform::PlayerSlots<Yacht>::Dependencies d;
    d.networkSender = std::make_unique<QuietSlotSender>();
    d.currentLocalParticipantProvider = sender->network;
    d.currentIsArbitratorProvider = std::make_shared<ArbitratorFlag>(isArbitrator);
    d.botExecutor = table.bots;
    d.playerEventsController = std::make_shared<platform::PlayerEventsController>(std::make_shared<QuietEvents>());
    table.slots = platform::PlayerSlots<Yacht>::create(Yacht::metaData(), seats, configuration, std::move(d));
    return table;
}

} // namespace yacht
