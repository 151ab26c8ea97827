#pragma once

#include "platform/headless/HeadlessInstanceParts.hpp"
#include "platform/headless/HeadlessSeatTable.hpp"
#include "platform/headless/PlayOnlyWhenDue.hpp"

#include "host/async/TestMainLoop.hpp"
#include "platform/analytics/AchievementManager.hpp"
#include "platform/analytics/Leaderboards.hpp"
#include "platform/ingame/GameButtonController.hpp"
#include "platform/network/InGameReceiveLoop.hpp"
#include "platform/network/SingleplayerNetwork.hpp"

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The achievements reported, in order.
struct RecordingAchievements final : AchievementHandler {
    std::vector<AchievementIdentifier> reports;
    host::Task<void> report(AchievementIdentifier id, std::int64_t) override {
        reports.push_back(id);
        co_return;
    }
    host::Task<std::optional<AchievementData>> achievementData(AchievementIdentifier) override {
        co_return std::nullopt;
    }
    long count(AchievementIdentifier id) const { return std::count(reports.begin(), reports.end(), id); }
};

// A save service that counts what it was asked to do.
template <typename Game> struct RecordingSaveService final : GameSaveService<Game> {
    int saves = 0;
    int finishes = 0;
    // Called at each save, when a test wants to see what would be stored then.
    std::function<void()> onSave;
    void save() override {
        ++saves;
        if (onSave)
            onSave();
    }
    void finish() override { ++finishes; }
    void setInstance(const std::shared_ptr<typename Game::GameInstanceType>&) override {}
};

// The last turn states the seat table announced.
struct RecordingTurns : TurnStateListener {
    std::vector<std::pair<std::int64_t, TurnState>> last;
    void turnStatesChanged(const std::vector<std::pair<std::int64_t, TurnState>>& turns) override {
        last = turns;
    }
};

// One match on one device, for tests and benchmarks: the loop-back network of a single-player
// game, the seat table with the bot executor, the in-game receive loop, and the game's silent
// table and pages (or a test's own, set on `presentation` and `pagesView` before `start`).
// `Traits` is the game's headless traits (see HeadlessMatch.hpp): Game, Instance, Table,
// Pages, TableView, PagesView and makeInstance are used.
template <typename Traits> struct LocalMatchFixture {
    using Game = typename Traits::Game;
    using Instance = typename Traits::Instance;

    host::TestMainLoop loop;
    std::shared_ptr<SingleplayerNetwork<Game>> network = std::make_shared<SingleplayerNetwork<Game>>();
    std::shared_ptr<EmberwickGameNetworkSender<Game>> sender =
        std::make_shared<EmberwickGameNetworkSender<Game>>(network);
    std::shared_ptr<BotExecutor<Game>> bots;
    std::shared_ptr<PlayerSlots<Game>> slots;
    std::shared_ptr<RecordingTurns> turns = std::make_shared<RecordingTurns>();
    std::shared_ptr<typename Traits::Table> table = std::make_shared<typename Traits::Table>();
    // What the instance shows on: the silent table unless a test brings its own.
    std::shared_ptr<typename Traits::TableView> presentation = table;
    std::shared_ptr<typename Traits::Pages> pages = std::make_shared<typename Traits::Pages>();
    // What the instance opens its pages on: the silent pages unless a test brings its own.
    std::shared_ptr<typename Traits::PagesView> pagesView = pages;
    std::shared_ptr<RecordingSaveService<Game>> saves = std::make_shared<RecordingSaveService<Game>>();
    std::vector<Analytics::Result> results;
    // Optional: set before `start` to see the achievements the game reports.
    std::shared_ptr<AchievementManager> achievements;
    // Optional, for the games that have them: set before `start` to see the bar's buttons and
    // what reaches the leaderboard.
    std::shared_ptr<GameButtonController<Game>> buttons;
    std::shared_ptr<LeaderboardLedger<Game>> leaderboard;
    typename Game::ConfigurationType configuration = Game::defaultConfiguration();
    std::shared_ptr<Instance> instance;
    std::shared_ptr<typename Game::NetworkReceiverType> receiver;
    host::TaskHandle<ConnectionReturnReason> receiving;
    // The length of one frame of `play`.
    double frameSeconds = 1.0 / 60.0;

    // `configuration`: the match's, which the seat table and the bots are made with too.
    explicit LocalMatchFixture(
        std::vector<PlayerSlotState<Game>> seats,
        std::shared_ptr<const typename Game::BotCalculatorType> calculator = nullptr,
        typename Game::ConfigurationType matchConfiguration = Game::defaultConfiguration())
        : configuration(std::move(matchConfiguration)) {
        auto seating = HeadlessSeatTable<Game>::make(sender, std::move(seats), true, {turns},
                                                     std::move(calculator), configuration);
        bots = seating.bots;
        slots = seating.slots;
    }
    LocalMatchFixture(const LocalMatchFixture&) = delete;
    LocalMatchFixture& operator=(const LocalMatchFixture&) = delete;

    ~LocalMatchFixture() { stop(); }

    // A bot still thinking is stopped and let finish, and receiving ends, so nothing outlives
    // the loop (a fixture that tears its instance down does so after this).
    void stop() {
        bots->cancelAll();
        // A fixture that was never started has no receiving task to end.
        if (receiving.isValid())
            receiving.cancel();
        loop.runUntilSettled();
    }

    // Builds the instance from the creation data and starts receiving.
    void start(const typename Game::GameCreationDataType& creation) {
        HeadlessInstanceParts<Traits> parts;
        parts.configuration = configuration;
        parts.slots = slots;
        parts.sender = sender;
        parts.table = presentation;
        parts.pages = pagesView;
        parts.saves = saves;
        parts.trackMatchEnd = [this](Analytics::Result r) {
            results.push_back(r);
        };
        parts.achievements = achievements;
        parts.buttons = buttons;
        parts.leaderboard = leaderboard;
        instance = Traits::makeInstance(std::move(parts), creation);
        receiver = Game::makeNetworkReceiver(instance);
        InGameReceiveContext<Game> context{
            receiver, network->localParticipant(), nullptr, slots, nullptr, nullptr, nullptr};
        receiving = host::spawn(receiveInGame<Game>(network, context));
        loop.runUntilIdle();
    }

    // One frame on the loop's clock, the instance ticking in it.
    void frame() {
        loop.advance(frameSeconds);
        loop.runUntilSettled();
        instance->tick(frameSeconds);
        loop.runUntilIdle();
    }

    void play(double seconds) {
        for (double t = 0; t < seconds; t += frameSeconds)
            frame();
    }

    // Plays until the predicate holds or the time runs out; whether it held.
    template <typename Predicate> bool playUntil(Predicate done, double seconds) {
        for (double t = 0; t < seconds; t += frameSeconds) {
            if (done())
                return true;
            frame();
        }
        return done();
    }

    // Plays as the frame loop paces a still table (see PlayOnlyWhenDue.hpp).
    template <typename Predicate>
    std::optional<std::string> stallPlayingOnlyWhenDue(Predicate done, int maxSteps = 5000) {
        return platform::stallPlayingOnlyWhenDue(loop, *instance, std::move(done), frameSeconds, maxSteps);
    }
};

} // namespace platform
