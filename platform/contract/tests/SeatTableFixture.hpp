#pragma once

#include "host/async/TestMainLoop.hpp"
#include "platform/contract/PlayerSlots.hpp"
#include "platform/contract/tests/LoopbackNetwork.hpp"
#include "platform/contract/tests/TestGame.hpp"

#include <memory>
#include <vector>

namespace platform::testgame {

struct FixedLocalParticipant : CurrentLocalParticipantProvider {
    NetworkParticipant participant;
    explicit FixedLocalParticipant(std::int64_t id) : participant{id, PlayerName::defaultName(), "🙂"} {}
    NetworkParticipant localParticipant() const override { return participant; }
};

// The answer is read from value at each call, so a test that changes it through the fixture's
// pointer changes the answers that follow.
struct FixedArbitrator : CurrentIsArbitratorProvider {
    bool value = true;
    bool isArbitrator() const override { return value; }
};

// The log is borrowed, not owned: the sender itself is given away in a unique_ptr, so what it
// records has to live elsewhere to stay readable, and must outlive the sender.
struct RecordingSlotSender : PlayerSlotsNetworkSender<TestGame> {
    std::vector<std::pair<std::int64_t, PlayerSlotState<TestGame>>>* sent;
    explicit RecordingSlotSender(std::vector<std::pair<std::int64_t, PlayerSlotState<TestGame>>>* log)
        : sent(log) {}
    void sendSlotState(std::int64_t seat, const PlayerSlotState<TestGame>& state) override {
        sent->emplace_back(seat, state);
    }
    // Sends of the whole table leave no trace, so the log holds single-seat sends only.
    void sendSlotStates(const std::vector<PlayerSlotState<TestGame>>&) override {}
};

struct RecordingSlotListener : PlayerSlotListener {
    std::vector<std::vector<PlayerSlotOccupant>> calls;
    void occupantsChanged(const std::vector<PlayerSlotOccupant>& occupants) override {
        calls.push_back(occupants);
    }
};

struct RecordingTurnListener : TurnStateListener {
    std::vector<std::vector<std::pair<std::int64_t, TurnState>>> calls;
    void turnStatesChanged(const std::vector<std::pair<std::int64_t, TurnState>>& turns) override {
        calls.push_back(turns);
    }
};

struct RecordingEventsListener : PlayerEventsListener {
    std::vector<PlayerEvent> events;
    std::vector<double> ticks;
    void tick(double dt) override { ticks.push_back(dt); }
    void handlePlayerEvent(const PlayerEvent& event) override { events.push_back(event); }
};

// The name argument goes into the second part only; the participant part keeps the default name
// whatever is passed.
inline NetworkPlayer person(std::int64_t id, PlayerColor color, PlayerName name = PlayerName::defaultName()) {
    return NetworkPlayer{{id, PlayerName::defaultName(), "🙂"}, {color, std::move(name), {}}};
}

// One match on this device: loop-back network, sender, bot executor, seat table, instance.
struct MatchFixture {
    // Declared first, so it is built before the other members and destroyed after them.
    host::TestMainLoop loop;
    // Id 0 is also the id of the participant given to the loop-back network below, so both speak
    // of the same local participant.
    std::shared_ptr<FixedLocalParticipant> local = std::make_shared<FixedLocalParticipant>(0);
    std::shared_ptr<FixedArbitrator> arbitrator = std::make_shared<FixedArbitrator>();
    std::shared_ptr<LoopbackNetwork<TestGame>> network =
        std::make_shared<LoopbackNetwork<TestGame>>(NetworkParticipant{0, PlayerName::defaultName(), "💯"});
    std::shared_ptr<EmberwickGameNetworkSender<TestGame>> sender =
        std::make_shared<EmberwickGameNetworkSender<TestGame>>(network);
    std::shared_ptr<BotExecutor<TestGame>> botExecutor =
        std::make_shared<BotExecutor<TestGame>>(std::make_shared<TestBot>(TestConfiguration{}), sender);
    std::shared_ptr<RecordingSlotListener> slotListener = std::make_shared<RecordingSlotListener>();
    std::shared_ptr<RecordingTurnListener> turnListener = std::make_shared<RecordingTurnListener>();
    std::shared_ptr<RecordingEventsListener> eventsListener = std::make_shared<RecordingEventsListener>();
    std::shared_ptr<PlayerEventsController> events = std::make_shared<PlayerEventsController>(eventsListener);
    // Filled through the raw pointer held by RecordingSlotSender. It stands before table because
    // members are destroyed in reverse order, so the fixture lets go of the table while this
    // vector still exists.
    std::vector<std::pair<std::int64_t, PlayerSlotState<TestGame>>> slotMessages;
    std::shared_ptr<TestInstance> instance;
    std::shared_ptr<TestReceiver> receiver;
    std::shared_ptr<PlayerSlots<TestGame>> table;

    // The seat count of the configuration is taken from the list, so three seats give seats = 3
    // for the instance and the table alike.
    explicit MatchFixture(std::vector<PlayerSlotState<TestGame>> seats) {
        TestConfiguration configuration;
        configuration.seats = static_cast<std::int64_t>(seats.size());
        instance = std::make_shared<TestInstance>(TestGame::newGameCreationData(configuration));
        receiver = TestGame::makeNetworkReceiver(instance);
        // Captures this and looks up receiver when a move arrives, so the hook is tied to this one
        // fixture object: a copy's network would still feed the original. It is set before the
        // table is created, so it is in place for whatever creation sends.
        network->onExecute = [this](const TestMove& move) {
            receiver->receiveStateUpdate(move);
        };
        table = PlayerSlots<TestGame>::create(TestGame::metaData(), seats, configuration, dependencies());
    }

    // Each call makes a new slot sender but shares everything else, so a second table built from
    // it would write to the same slotMessages and tell the same listeners.
    PlayerSlots<TestGame>::Dependencies dependencies() {
        PlayerSlots<TestGame>::Dependencies d;
        d.networkSender = std::make_unique<RecordingSlotSender>(&slotMessages);
        d.currentLocalParticipantProvider = local;
        d.currentIsArbitratorProvider = arbitrator;
        d.botExecutor = botExecutor;
        d.playerEventsController = events;
        d.playerSlotListeners = {slotListener};
        d.turnStateListeners = {turnListener};
        return d;
    }

    GamePlayerSlots<TestGame> slots() const { return {table}; }
};

} // namespace platform::testgame
