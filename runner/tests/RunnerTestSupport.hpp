#pragma once

#include "platform/assets/QFAssetLoadError.hpp"

// The contract's test game run by the session runner: a factory that builds a ticking,
// recording instance, an input that records what reaches it, and a session fixture.

#include "host/async/TestMainLoop.hpp"
#include "platform/analytics/tests/AnalyticsTestSupport.hpp"
#include "platform/contract/tests/TempHome.hpp"
#include "platform/contract/tests/TestGame.hpp"
#include "runner/SimpleRunnerScene.hpp"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace runnertest {

using platform::testgame::TestGame;

// Every tick and gesture in the order they happen.
struct Journal {
    std::vector<std::string> entries;
    void add(std::string entry) { entries.push_back(std::move(entry)); }
    std::size_t count(const std::string& entry) const {
        std::size_t n = 0;
        for (const auto& e : entries)
            n += e == entry ? 1 : 0;
        return n;
    }
};

class RecordingInstance final : public platform::testgame::TestInstance {
public:
    RecordingInstance(platform::testgame::TestCreationData data, std::shared_ptr<Journal> journal)
        : TestInstance(std::move(data)), journal(std::move(journal)) {}
    void tick(double) override { journal->add("instance"); }
    host::FrameDue secondsUntilDue() const override { return due; }
    std::shared_ptr<Journal> journal;
    host::FrameDue due; // what it answers; unknown unless a test sets it
    // Held weakly, as a game may hold it.
    std::weak_ptr<platform::GameSaveService<TestGame>> saveService;
    // Where the game root's forward pointed, in the world, when the instance was made.
    glm::vec3 tableForwardWhenMade{0, 0, 0};
};

class RecordingTickable final : public platform::Tickable {
public:
    RecordingTickable(std::string name, std::shared_ptr<Journal> journal)
        : name(std::move(name)), journal(std::move(journal)) {}
    void tick(double) override { journal->add(name); }
    host::FrameDue secondsUntilDue() const override { return due; }
    std::string name;
    std::shared_ptr<Journal> journal;
    host::FrameDue due; // what it answers; unknown unless a test sets it
};

// Records gestures only while a coordinator is attached, like the touch handler.
class RecordingInput final : public runner::RunnerInput {
public:
    explicit RecordingInput(std::shared_ptr<Journal> journal) : journal(std::move(journal)) {}
    ~RecordingInput() override { handler_->handlers().detach(); }
    std::shared_ptr<platform::Tickable> makeCoordinator() override {
        ticked_ = std::make_shared<RecordingTickable>("input", journal);
        ticked_->due = tickedDue;
        attached = true;
        return ticked_;
    }
    // What the stand-in on the ticker answers when asked when it is due.
    host::FrameDue tickedDue;
    // A real coordinator for the game and the seat table; the journal's stands in on the ticker.
    std::shared_ptr<platform::AnyInputCoordinator> coordinator() const override { return coordinator_; }
    void resetCoordinator() override { journal->add("reset input"); }
    void detach() override {
        attached = false;
        journal->add("detach input");
    }
    void pressBegan(const std::shared_ptr<host::Entity>& e) override { record("pressBegan", e); }
    void pressEnded(const std::shared_ptr<host::Entity>& e) override { record("pressEnded", e); }
    void doubleTapped(const std::shared_ptr<host::Entity>& e) override { record("doubleTapped", e); }
    void dragBegan(const std::shared_ptr<host::Entity>& e, const host::Transform& t) override {
        record("dragBegan", e);
        lastDrag = t;
    }
    void dragChanged(const host::Transform& t) override {
        if (attached)
            journal->add("dragChanged");
        lastDrag = t;
    }
    void dragEnded() override {
        if (attached)
            journal->add("dragEnded");
    }

    void record(const std::string& what, const std::shared_ptr<host::Entity>& e) {
        if (attached)
            journal->add(what + " " + (e ? e->name() : std::string("nothing")));
    }
    std::shared_ptr<Journal> journal;
    bool attached = false;
    host::Transform lastDrag;

private:
    std::shared_ptr<RecordingTickable> ticked_;
    std::shared_ptr<runner::UniversalInputHandler> handler_ = runner::UniversalInputHandler::make();
    std::shared_ptr<platform::AnyInputCoordinator> coordinator_ =
        platform::InputCoordinator2::make(handler_->handlers());
};

// The journal the test game's factory writes to; set by each fixture.
inline std::shared_ptr<Journal>& currentJournal() {
    static std::shared_ptr<Journal> journal;
    return journal;
}

// The file the test game's assets cannot be read from, when a test sets one.
inline std::optional<std::string>& unreadableGameFile() {
    static std::optional<std::string> file;
    return file;
}

// What the test game's factory does as it makes the instance (a match's first write), when a
// test sets it.
inline std::function<void()>& whileMakingInstance() {
    static std::function<void()> hook;
    return hook;
}

} // namespace runnertest

template <> struct runner::GameSessionFactory<platform::testgame::TestGame> {
    using TestGame = platform::testgame::TestGame;
    static host::Task<platform::testgame::TestUi>
    loadAssetManifest(std::shared_ptr<SessionAssetLoader>, const platform::testgame::TestConfiguration&) {
        if (const auto& file = runnertest::unreadableGameFile())
            throw platform::QFAssetLoadError(
                platform::QFAssetLoadError::internalError{*file, "cannot read the file"});
        co_return platform::testgame::TestUi{};
    }
    static host::Task<std::shared_ptr<platform::testgame::TestInstance>>
    makeGameInstance(GameInstanceServices<TestGame> services) {
        runnertest::currentJournal()->add("make instance");
        if (const auto& hook = runnertest::whileMakingInstance())
            hook();
        auto instance = std::make_shared<runnertest::RecordingInstance>(services.creationData,
                                                                        runnertest::currentJournal());
        instance->saveService = services.saveService;
        instance->tableForwardWhenMade = services.gameRoot->convertDirectionTo({0, 0, 1}, nullptr);
        co_return instance;
    }
};

namespace runnertest {

using Scene = runner::SimpleRunnerScene<TestGame>;

// One device's session of the test game.
struct Session {
    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<RecordingInput> input = std::make_shared<RecordingInput>(journal);
    std::vector<runner::SimpleRunnerEvent> events;
    std::shared_ptr<host::Entity> root = host::Entity::make("root");
    // Copies share its write-failure announcements: a test speaks through this one.
    platform::AppDatabase database;
    std::shared_ptr<Scene> scene;
    std::optional<host::TaskHandle<std::optional<runner::SceneLoadResult<TestGame>>>> loading;

    Session(std::shared_ptr<platform::Network<TestGame>> network, platform::NetworkParticipant arbitrator,
            std::vector<platform::PlayerSlotState<TestGame>> seats,
            std::shared_ptr<platform::AnalyticsSessionContext> analytics,
            std::vector<platform::NetworkPlayer> spectators = {}, bool resumed = false) {
        Scene::Configuration configuration{TestGame::newGameCreationData({}),
                                           platform::testgame::TestConfiguration{},
                                           std::move(seats),
                                           std::move(spectators),
                                           std::move(arbitrator),
                                           std::move(analytics),
                                           std::move(network),
                                           database,
                                           [this](runner::SimpleRunnerEvent e) {
                                               journal->add("event");
                                               events.push_back(std::move(e));
                                           },
                                           resumed};
        scene = std::make_shared<Scene>(std::move(configuration), input);
    }

    // Null: the stand-ins.
    std::shared_ptr<runner::SessionAssetLoader> assetLoader;
    // Null: no interface assets.
    decltype(runner::SessionServices::loadInGameUIAssets) loadInGameUIAssets;

    runner::SessionServices services() {
        runner::SessionServices services;
        services.assetLoader = assetLoader;
        services.loadInGameUIAssets = loadInGameUIAssets;
        return services;
    }
    void startLoading() {
        currentJournal() = journal;
        auto s = scene;
        auto r = root;
        auto svc = services();
        loading = host::spawn([s, r, svc]() { return s->load(svc, r, nullptr); });
    }
    template <typename Case> std::size_t eventCount() const {
        std::size_t n = 0;
        for (const auto& e : events)
            n += std::holds_alternative<Case>(e.value) ? 1 : 0;
        return n;
    }
};

// An analytics session that keeps its records.
struct AnalyticsFixture {
    analyticstest::TempFolder folder;
    std::shared_ptr<analyticstest::RecordingService> service =
        std::make_shared<analyticstest::RecordingService>();
    std::shared_ptr<platform::AnalyticsSessionContext> context;
    explicit AnalyticsFixture(host::TestMainLoop& loop) {
        platform::AnalyticsEnvironment environment =
            analyticstest::fixedEnvironment(folder.path, &loop.loop());
        environment.deviceModel = "Linux";
        context = platform::AnalyticsSessionContext::create(service, environment);
    }
};

inline platform::NetworkPlayer networkPlayer(const platform::NetworkParticipant& participant,
                                             platform::PlayerColor color = platform::PlayerColor::green) {
    platform::NetworkPlayer player;
    player.networkParticipant = participant;
    player.playerData.color = color;
    player.playerData.name = platform::PlayerName::custom("P" + std::to_string(participant.id));
    return player;
}

} // namespace runnertest
