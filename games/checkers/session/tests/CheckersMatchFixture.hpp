#pragma once

// One checkers match on one device: the loop-back network of a single-player game, the seat
// table with the bot executor, the in-game receive loop, and a silent table and pages.

#include "games/checkers/session/HeadlessSeatTable.hpp"
#include "games/checkers/session/CheckersGameInstance.hpp"
#include "games/checkers/session/CheckersNetworkReceiver.hpp"
#include "games/checkers/session/SilentCheckersTable.hpp"

#include "host/async/TestMainLoop.hpp"
#include "platform/contract/BotExecutor.hpp"
#include "platform/network/InGameReceiveLoop.hpp"
#include "platform/network/SingleplayerNetwork.hpp"

#include <memory>
#include <vector>

namespace checkers::testing {

struct RecordingSaveService final : platform::GameSaveService<Checkers> {
    int saves = 0;
    int finishes = 0;
    void save() override { ++saves; }
    void finish() override { ++finishes; }
    void setInstance(const std::shared_ptr<CheckersGameInstance>&) override {}
};

struct RecordingTurns : platform::TurnStateListener {
    std::vector<std::pair<std::int64_t, platform::TurnState>> last;
    void turnStatesChanged(const std::vector<std::pair<std::int64_t, platform::TurnState>>& turns) override {
        last = turns;
    }
};

inline platform::PlayerSlotState<Checkers> localSeat() {
    return platform::PlayerSlotState<Checkers>::localSingleplayer();
}
inline platform::PlayerSlotState<Checkers> botSeat(platform::EmberwickAIConfiguration level =
                                                      platform::EmberwickAIConfiguration::hard()) {
    return platform::PlayerSlotState<Checkers>::ai(level, platform::AIColor::red);
}

struct CheckersMatchFixture {
    host::TestMainLoop loop;
    std::shared_ptr<platform::SingleplayerNetwork<Checkers>> network =
        std::make_shared<platform::SingleplayerNetwork<Checkers>>();
    std::shared_ptr<platform::EmberwickGameNetworkSender<Checkers>> sender =
        std::make_shared<platform::EmberwickGameNetworkSender<Checkers>>(network);
    std::shared_ptr<platform::BotExecutor<Checkers>> bots;
    std::shared_ptr<platform::PlayerSlots<Checkers>> slots;
    std::shared_ptr<RecordingTurns> turns = std::make_shared<RecordingTurns>();
    std::shared_ptr<SilentCheckersTable> table = std::make_shared<SilentCheckersTable>();
    // What the instance shows on: the silent table unless a test brings its own.
    std::shared_ptr<CheckersTable> presentation = table;
    std::shared_ptr<SilentCheckersPages> pages = std::make_shared<SilentCheckersPages>();
    // What the controller opens its pages on: the silent pages unless a test brings its own.
    std::shared_ptr<CheckersPages> pagesOverride;
    std::shared_ptr<RecordingSaveService> saves = std::make_shared<RecordingSaveService>();
    std::vector<platform::Analytics::Result> results;
    std::shared_ptr<CheckersGameInstance> instance;
    std::shared_ptr<CheckersNetworkReceiver> receiver;
    host::TaskHandle<platform::ConnectionReturnReason> receiving;

    explicit CheckersMatchFixture(std::vector<platform::PlayerSlotState<Checkers>> seats = {localSeat(), botSeat()}) {
        auto seating = HeadlessSeatTable::make(sender, std::move(seats), true, 0.02, 1.0, {turns});
        bots = seating.bots;
        slots = seating.slots;
    }

    // A bot still thinking is stopped and let finish, so nothing outlives the loop.
    ~CheckersMatchFixture() {
        bots->cancelAll();
        receiving.cancel();
        loop.runUntilSettled();
    }

    // Builds the instance from the creation data and starts receiving.
    void start(const CheckersCreateSessionMessageData& state) {
        CheckersGame::Dependencies deps{Checkers::defaultConfiguration(),
                                        platform::GamePlayerSlots<Checkers>{slots},
                                        CheckersNetworkSender<Checkers>{sender},
                                        presentation,
                                        pagesOverride ? pagesOverride : pages,
                                        saves,
                                        nullptr,
                                        [this](platform::Analytics::Result r) { results.push_back(r); }};
        instance = CheckersGameInstance::create(std::move(deps), state);
        receiver = Checkers::makeNetworkReceiver(instance);
        platform::InGameReceiveContext<Checkers> context{receiver, network->localParticipant(), nullptr, slots,
                                                        nullptr, nullptr, nullptr};
        std::shared_ptr<platform::Network<Checkers>> transport = network;
        receiving = host::spawn([transport, context] { return platform::receiveInGame<Checkers>(transport, context); });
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

    CheckersGame& game() { return *instance->game; }

    static CheckersCreateSessionMessageData running(std::vector<CheckersMoveData> moves,
                                                    CheckersForcedEndingReason ending = CheckersForcedEndingReason::none,
                                                    host::UUID id = host::UUID::random()) {
        return {CheckersCreateSessionMessageData::runningGame{CheckersGameStateData{std::move(moves), ending}, id}};
    }
};

} // namespace checkers::testing
