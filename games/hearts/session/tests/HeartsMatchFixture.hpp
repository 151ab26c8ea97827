#pragma once

// One hearts match on one device: the loop-back network of a single-player game, the seat table
// with the bot executor, the in-game receive loop, and a silent table and pages.

#include "games/hearts/session/HeartsGameInstance.hpp"
#include "games/hearts/session/HeartsHeadlessSeatTable.hpp"
#include "games/hearts/session/HeartsNetworkReceiver.hpp"
#include "games/hearts/session/SilentHeartsTable.hpp"

#include "host/async/TestMainLoop.hpp"
#include "platform/network/InGameReceiveLoop.hpp"
#include "platform/network/SingleplayerNetwork.hpp"

#include <memory>
#include <vector>

namespace hearts::testing {

struct RecordingSaveService final : platform::GameSaveService<Hearts> {
    int saves = 0;
    int finishes = 0;
    void save() override { ++saves; }
    void finish() override { ++finishes; }
    void setInstance(const std::shared_ptr<HeartsGameInstance>&) override {}
};

inline platform::PlayerSlotState<Hearts> localSeat() {
    return platform::PlayerSlotState<Hearts>::localSingleplayer();
}
inline platform::PlayerSlotState<Hearts> botSeat(platform::AIColor color = platform::AIColor::red) {
    return platform::PlayerSlotState<Hearts>::ai(platform::EmberwickAIConfiguration::hard(), color);
}
inline std::vector<platform::PlayerSlotState<Hearts>> playerAndThreeBots() {
    return {localSeat(), botSeat(platform::AIColor::red), botSeat(platform::AIColor::yellow),
            botSeat(platform::AIColor::blue)};
}

// A table played to its end with the first card each acting seat may move.
inline HeartsTableReferee playedOut(std::int64_t seed) {
    HeartsTableReferee table(seed);
    while (!table.isMatchOver()) {
        const std::int64_t seat = table.seatsToAct().front();
        table.drop({table.movableCards(seat).front()}, *table.nextPileFor(seat));
    }
    return table;
}

struct HeartsMatchFixture {
    host::TestMainLoop loop;
    std::shared_ptr<platform::SingleplayerNetwork<Hearts>> network =
        std::make_shared<platform::SingleplayerNetwork<Hearts>>();
    std::shared_ptr<platform::EmberwickGameNetworkSender<Hearts>> sender =
        std::make_shared<platform::EmberwickGameNetworkSender<Hearts>>(network);
    std::shared_ptr<platform::BotExecutor<Hearts>> bots;
    std::shared_ptr<platform::PlayerSlots<Hearts>> slots;
    std::shared_ptr<SilentHeartsTable> table = std::make_shared<SilentHeartsTable>();
    // What the controller shows on: the silent table unless a test brings its own.
    std::shared_ptr<HeartsTableView> presentation = table;
    std::shared_ptr<SilentHeartsPages> pages = std::make_shared<SilentHeartsPages>();
    std::shared_ptr<RecordingSaveService> saves = std::make_shared<RecordingSaveService>();
    std::vector<platform::Analytics::Result> results;
    std::shared_ptr<HeartsGameInstance> instance;
    std::shared_ptr<HeartsNetworkReceiver> receiver;
    host::TaskHandle<platform::ConnectionReturnReason> receiving;

    explicit HeartsMatchFixture(std::vector<platform::PlayerSlotState<Hearts>> seats = playerAndThreeBots()) {
        auto seating = HeartsHeadlessSeatTable::make(sender, std::move(seats), true);
        bots = seating.bots;
        slots = seating.slots;
    }

    // A bot still thinking is stopped and let finish, so nothing outlives the loop.
    ~HeartsMatchFixture() {
        bots->cancelAll();
        receiving.cancel();
        loop.runUntilSettled();
    }

    void start(const HeartsCreateSessionMessageData& data) {
        HeartsGame::Dependencies deps{HeartsGameConfiguration{},
                                      platform::GamePlayerSlots<Hearts>{slots},
                                      HeartsNetworkSender<Hearts>{sender},
                                      presentation,
                                      pages,
                                      saves,
                                      [this](platform::Analytics::Result r) { results.push_back(r); }};
        instance = HeartsGameInstance::create(std::move(deps), data);
        receiver = Hearts::makeNetworkReceiver(instance);
        platform::InGameReceiveContext<Hearts> context{receiver, network->localParticipant(), nullptr, slots,
                                                       nullptr, nullptr, nullptr};
        std::shared_ptr<platform::Network<Hearts>> transport = network;
        receiving = host::spawn([transport, context] { return platform::receiveInGame<Hearts>(transport, context); });
        loop.runUntilIdle();
    }

    // Frames of 1/30 s on the loop's clock, the instance ticking in each.
    void play(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 30.0) {
            loop.advance(1.0 / 30.0);
            loop.runUntilSettled();
            instance->tick(1.0 / 30.0);
            loop.runUntilIdle();
        }
    }

    const HeartsGame& game() const { return *instance->game; }

    static HeartsCreateSessionMessageData newGame(std::int64_t seed) {
        return {HeartsCreateSessionMessageData::newGame{host::UUID::random(), seed}};
    }
    static HeartsCreateSessionMessageData running(const HeartsGameStateData& state,
                                                  host::UUID id = host::UUID::random()) {
        return {HeartsCreateSessionMessageData::runningGame{id, state}};
    }
};

} // namespace hearts::testing
