#pragma once

// One reversi match on one device: the loop-back network of a single-player game, the seat
// table with the bot executor, the in-game receive loop, and a silent table and pages.

#include "games/reversi/session/HeadlessSeatTable.hpp"
#include "games/reversi/session/ReversiEntryPoint.hpp"
#include "games/reversi/session/ReversiNetworkReceiver.hpp"
#include "games/reversi/session/SilentReversiTable.hpp"

#include "host/async/TestMainLoop.hpp"
#include "platform/contract/BotExecutor.hpp"
#include "platform/network/InGameReceiveLoop.hpp"
#include "platform/network/SingleplayerNetwork.hpp"

#include <memory>
#include <vector>

namespace reversi::testing {

struct RecordingSaveService final : platform::GameSaveService<Reversi> {
    int saves = 0;
    int finishes = 0;
    void save() override { ++saves; }
    void finish() override { ++finishes; }
    void setInstance(const std::shared_ptr<ReversiEntryPoint>&) override {}
};

struct RecordingTurns : platform::TurnStateListener {
    std::vector<std::pair<std::int64_t, platform::TurnState>> last;
    void turnStatesChanged(const std::vector<std::pair<std::int64_t, platform::TurnState>>& turns) override {
        last = turns;
    }
};

inline platform::PlayerSlotState<Reversi> localSeat() {
    return platform::PlayerSlotState<Reversi>::localSingleplayer();
}
inline platform::PlayerSlotState<Reversi> botSeat(platform::EmberwickAIConfiguration level =
                                                      platform::EmberwickAIConfiguration::hard()) {
    return platform::PlayerSlotState<Reversi>::ai(level, platform::AIColor::red);
}

struct ReversiMatchFixture {
    host::TestMainLoop loop;
    std::shared_ptr<platform::SingleplayerNetwork<Reversi>> network =
        std::make_shared<platform::SingleplayerNetwork<Reversi>>();
    std::shared_ptr<platform::EmberwickGameNetworkSender<Reversi>> sender =
        std::make_shared<platform::EmberwickGameNetworkSender<Reversi>>(network);
    std::shared_ptr<platform::BotExecutor<Reversi>> bots;
    std::shared_ptr<platform::PlayerSlots<Reversi>> slots;
    std::shared_ptr<RecordingTurns> turns = std::make_shared<RecordingTurns>();
    std::shared_ptr<SilentReversiTable> table = std::make_shared<SilentReversiTable>();
    // What the instance shows on: the silent table unless a test brings its own.
    std::shared_ptr<ReversiTable> presentation = table;
    std::shared_ptr<SilentReversiPages> pages = std::make_shared<SilentReversiPages>();
    std::shared_ptr<RecordingSaveService> saves = std::make_shared<RecordingSaveService>();
    std::vector<platform::Analytics::Result> results;
    std::shared_ptr<ReversiEntryPoint> instance;
    std::shared_ptr<ReversiNetworkReceiver> receiver;
    host::TaskHandle<platform::ConnectionReturnReason> receiving;

    explicit ReversiMatchFixture(std::vector<platform::PlayerSlotState<Reversi>> seats = {localSeat(), botSeat()}) {
        auto seating = HeadlessSeatTable::make(sender, std::move(seats), true, {turns});
        bots = seating.bots;
        slots = seating.slots;
    }

    // A bot still thinking is stopped and let finish, so nothing outlives the loop.
    ~ReversiMatchFixture() {
        bots->cancelAll();
        receiving.cancel();
        loop.runUntilSettled();
    }

    // Builds the instance from the creation data and starts receiving.
    void start(const ReversiGameCreationData& state) {
        ReversiEntryPoint::Dependencies deps{ReversiGameConfiguration{},
                                             platform::GamePlayerSlots<Reversi>{slots},
                                             ReversiNetworkSender<Reversi>{sender},
                                             presentation,
                                             pages,
                                             saves,
                                             nullptr,
                                             [this](platform::Analytics::Result r) { results.push_back(r); }};
        instance = ReversiEntryPoint::create(std::move(deps), state);
        receiver = Reversi::makeNetworkReceiver(instance);
        platform::InGameReceiveContext<Reversi> context{receiver, network->localParticipant(), nullptr, slots,
                                                        nullptr, nullptr, nullptr};
        std::shared_ptr<platform::Network<Reversi>> transport = network;
        receiving = host::spawn([transport, context] { return platform::receiveInGame<Reversi>(transport, context); });
        loop.runUntilIdle();
    }

    // Frames of 1/60 s on the loop's clock, the instance ticking in each.
    void play(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            loop.advance(1.0 / 60.0);
            loop.runUntilSettled();
            instance->tick(1.0 / 60.0);
            loop.runUntilIdle();
        }
    }

    static ReversiGameCreationData running(std::vector<PlayerMoveData> moves, host::UUID id = host::UUID::random()) {
        return {ReversiGameCreationData::runningGame{ReversiNetworkedData{std::move(moves)}, id}};
    }
};

} // namespace reversi::testing
