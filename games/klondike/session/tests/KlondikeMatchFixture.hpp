#pragma once

// One Klondike match on one device: the loop-back network of a single-player game, the seat
// table, the in-game receive loop, and a silent table and pages.

#include "games/klondike/session/KlondikeGameInstance.hpp"
#include "games/klondike/session/KlondikeNetworkReceiver.hpp"
#include "games/klondike/session/SilentKlondikeTable.hpp"

#include "host/async/TestMainLoop.hpp"
#include "platform/contract/BotExecutor.hpp"
#include "platform/contract/PlayerSlots.hpp"
#include "platform/headless/LocalMatchFixture.hpp"
#include "platform/network/InGameReceiveLoop.hpp"
#include "platform/network/SingleplayerNetwork.hpp"

#include <memory>
#include <vector>

namespace klondike::testing {

using RecordingSaveService = platform::RecordingSaveService<Klondike>;
using platform::RecordingAchievements;

struct QuietSlotSender final : platform::PlayerSlotsNetworkSender<Klondike> {
    void sendSlotState(std::int64_t, const platform::PlayerSlotState<Klondike>&) override {}
    void sendSlotStates(const std::vector<platform::PlayerSlotState<Klondike>>&) override {}
};
struct QuietEvents final : platform::PlayerEventsListener {
    void tick(double) override {}
    void handlePlayerEvent(const platform::PlayerEvent&) override {}
};
struct AlwaysArbitrator final : platform::CurrentIsArbitratorProvider {
    bool isArbitrator() const override { return true; }
};

struct KlondikeMatchFixture {
    host::TestMainLoop loop;
    KlondikeGameConfiguration configuration;
    std::shared_ptr<platform::SingleplayerNetwork<Klondike>> network =
        std::make_shared<platform::SingleplayerNetwork<Klondike>>();
    std::shared_ptr<platform::EmberwickGameNetworkSender<Klondike>> sender =
        std::make_shared<platform::EmberwickGameNetworkSender<Klondike>>(network);
    std::shared_ptr<platform::BotExecutor<Klondike>> bots;
    std::shared_ptr<platform::PlayerSlots<Klondike>> slots;
    std::shared_ptr<SilentKlondikeTable> table = std::make_shared<SilentKlondikeTable>();
    // What the controller shows on: the silent table unless a test brings its own.
    std::shared_ptr<KlondikeTable> presentation = table;
    std::shared_ptr<SilentKlondikePages> pages = std::make_shared<SilentKlondikePages>();
    std::shared_ptr<RecordingSaveService> saves = std::make_shared<RecordingSaveService>();
    std::shared_ptr<platform::GameButtonController<Klondike>> buttons =
        std::make_shared<platform::GameButtonController<Klondike>>();
    std::vector<platform::Analytics::Result> results;
    std::shared_ptr<RecordingAchievements> achievements = std::make_shared<RecordingAchievements>();
    // The scores the daily leaderboard was given.
    std::shared_ptr<std::vector<std::int64_t>> submitted = std::make_shared<std::vector<std::int64_t>>();
    std::shared_ptr<KlondikeGameInstance> instance;
    std::shared_ptr<KlondikeNetworkReceiver> receiver;
    host::TaskHandle<platform::ConnectionReturnReason> receiving;

    explicit KlondikeMatchFixture(KlondikeGameConfiguration c = {}) : configuration(c) {
        bots = std::make_shared<platform::BotExecutor<Klondike>>(
            std::make_shared<const platform::AlwaysPassingBotCalculator<Klondike>>(configuration), sender);
        platform::PlayerSlots<Klondike>::Dependencies d;
        d.networkSender = std::make_unique<QuietSlotSender>();
        d.currentLocalParticipantProvider = network;
        d.currentIsArbitratorProvider = std::make_shared<AlwaysArbitrator>();
        d.botExecutor = bots;
        d.playerEventsController =
            std::make_shared<platform::PlayerEventsController>(std::make_shared<QuietEvents>());
        slots = platform::PlayerSlots<Klondike>::create(
            Klondike::metaData(), {platform::PlayerSlotState<Klondike>::localSingleplayer()}, configuration,
            std::move(d));
    }

    ~KlondikeMatchFixture() {
        bots->cancelAll();
        receiving.cancel();
        loop.runUntilSettled();
    }

    void start(const KlondikeCreateSessionMessageData& data) {
        KlondikeGame::Dependencies deps{
            configuration, KlondikeNetworkSender<Klondike>{sender},
            presentation,  pages,
            saves,         buttons,
            nullptr,       [this](platform::Analytics::Result r) { results.push_back(r); },
            slots,         std::make_shared<platform::AchievementManager>(achievements),
            leaderboard()};
        instance = KlondikeGameInstance::create(std::move(deps), data);
        receiver = Klondike::makeNetworkReceiver(instance);
        platform::InGameReceiveContext<Klondike> context{
            receiver, network->localParticipant(), nullptr, slots, nullptr, nullptr, nullptr};
        std::shared_ptr<platform::Network<Klondike>> transport = network;
        receiving = host::spawn(
            [transport, context] { return platform::receiveInGame<Klondike>(transport, context); });
        loop.runUntilIdle();
    }

    std::shared_ptr<platform::LeaderboardLedger<Klondike>> leaderboard() {
        platform::LeaderboardSubmitter<Klondike> submitter;
        submitter.submit = [scores = submitted](std::int64_t score, KlondikeLeaderboards,
                                                KlondikeGameConfiguration) -> host::Task<void> {
            scores->push_back(score);
            co_return;
        };
        submitter.canSubmit = [] {
            return true;
        };
        return std::make_shared<platform::LeaderboardLedger<Klondike>>(configuration, std::move(submitter));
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

    const KlondikeGame& game() const { return *instance->game; }
    KlondikeGame& player() { return *instance->game; }

    static KlondikeCreateSessionMessageData newGame(std::int64_t seed) {
        return {KlondikeCreateSessionMessageData::newGame{host::UUID::random(), seed}};
    }
    static KlondikeCreateSessionMessageData running(const KlondikeGameStateData& state,
                                                    host::UUID id = host::UUID::random()) {
        return {KlondikeCreateSessionMessageData::runningGame{id, state}};
    }
};

} // namespace klondike::testing
