// A reversi match between two machines over a real NATS server, run as the application runs
// it: the lobby starts it and each machine's session runner plays it. The guest's program goes
// away mid-match, starts again and joins with the same code.
#include "app/Playing.hpp"
#include "app/tests/NatsLobbyMember.hpp"
#include "games/reversi/game/ReversiGameType.hpp"
#include "games/reversi/game/ReversiSessionFactory.hpp"
#include "games/reversi/rules/ReversiMatchReferee.hpp"
#include "host/async/MainLoop.hpp"
#include "host/async/Spawn.hpp"
#include "host/audio/ClockAudioOutput.hpp"
#include "host/gameservice/FakeGameService.hpp"
#include "host/log/Log.hpp"
#include "host/storage/CloudKeyValueStore.hpp"
#include "host/storage/KeyValueStore.hpp"
#include "platform/analytics/tests/AnalyticsTestSupport.hpp"
#include "platform/animation/QFMaterialFactory.hpp"
#include "platform/assets/audio/AudioEnginePlayer.hpp"
#include "platform/assets/loader/QFAssetLoader.hpp"
#include "platform/assets/loader/QFAssetPlatform.hpp"
#include "platform/assets/loader/QFAsyncAssetLoader.hpp"
#include "runner/CatalogueAssetLoader.hpp"
#include "runner/SimpleRunnerScene.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

using Game = reversi::Reversi;
using Scene = runner::SimpleRunnerScene<Game>;
using Update = reversi::ReversiStateUpdateMessageData;
using Showing = platform::InGameUI<Game>::Showing;

// Every wait is for a condition, bounded so that a fault fails the test instead of hanging it.
constexpr double patience = 20;
constexpr double frameSeconds = 1.0 / 30.0;

std::shared_ptr<platform::AnalyticsSessionContext> analyticsIn(const std::filesystem::path& folder) {
    platform::AnalyticsEnvironment environment =
        analyticstest::fixedEnvironment(folder, &host::MainLoop::current());
    environment.deviceModel = "Linux";
    return platform::AnalyticsSessionContext::create(std::make_shared<analyticstest::RecordingService>(),
                                                     environment);
}

// One run of the program on one machine: its group session, its lobby, and the match the
// lobby starts, played by the session runner.
struct Machine : testing::NatsLobbyMember<Game> {
    std::shared_ptr<platform::AnalyticsSessionContext> analytics;
    std::shared_ptr<Scene> scene;
    std::shared_ptr<host::Entity> root = host::Entity::make("root");
    std::optional<host::TaskHandle<std::optional<runner::SceneLoadResult<Game>>>> loading;

    Machine(const host::NatsSessionSettings& settings, const host::SessionCode& code, std::string name,
            const std::filesystem::path& folder)
        : NatsLobbyMember(settings, code, std::move(name)), analytics(analyticsIn(folder)) {}
    ~Machine() {
        scene.reset();
        if (loading)
            loading->cancel();
    }

    const Playing<Game>* playing() const {
        if (!*route)
            return nullptr;
        const auto* playing = std::get_if<Path::PlayingRoute>(&(*route)->route);
        return playing ? dynamic_cast<const Playing<Game>*>(playing->playing.get()) : nullptr;
    }
    // Builds the match's scene once the lobby routed into it, as the playing screen does, with
    // the catalogue's models (silent).
    void enterMatch(const std::filesystem::path& folder) {
        auto configuration = playing()->sceneConfiguration(analytics, nullptr);
        scene = std::make_shared<Scene>(std::move(configuration));
        auto& loop = host::MainLoop::current();
        auto output = std::make_shared<host::ClockAudioOutput>(loop, true);
        auto settings = std::make_shared<platform::AppSettings>(
            std::make_shared<host::KeyValueStore>(folder / "sound.json"), &loop);
        auto player = platform::AudioEnginePlayer::make(std::make_unique<host::AudioEngine>(output, loop),
                                                        settings, loop);
        runner::SessionServices services;
        services.assetLoader =
            std::make_shared<runner::CatalogueAssetLoader>(std::make_shared<platform::QFAsyncAssetLoader>(
                platform::QFAssetLoader::make(std::make_shared<platform::QFMaterialFactoryMetal>(), player,
                                              std::make_shared<platform::WorkerAssetPlatform>(loop), loop)));
        services.audioEngine = player;
        loading = host::spawn([s = scene, r = root, services]() { return s->load(services, r, nullptr); });
    }
    bool isRunning() const { return scene && scene->state() == Scene::State::running; }
    void frame() {
        if (isRunning())
            scene->update(frameSeconds);
    }

    std::vector<reversi::PlayerMoveData> moves() const {
        const auto data = scene->runner()->gameNetworkReceiver->currentCreationData();
        const auto* running = std::get_if<reversi::ReversiGameCreationData::runningGame>(&data.value);
        return running ? running->data.moves : std::vector<reversi::PlayerMoveData>{};
    }
    std::int64_t seatToMove() const {
        auto referee = reversi::ReversiMatchReferee::replayed(moves());
        return referee ? referee->seatToMove() : -1;
    }
    bool showing(bool opponentLeft) const {
        return scene->runner()->inGameUI->showing().is<Showing::opponentDisconnected>() == opponentLeft;
    }
    // Asks the arbitrator for the first legal placement of `seat`.
    void play(std::int64_t seat) {
        auto referee = reversi::ReversiMatchReferee::replayed(moves());
        ASSERT_TRUE(referee);
        std::optional<int> tile;
        for (int t = 0; t < 64 && !tile; ++t) {
            if (!referee->refusalToPlace(static_cast<int>(seat), t))
                tile = t;
        }
        ASSERT_TRUE(tile);
        auto request = platform::NetworkMessage<Game>::stateUpdate(
            platform::StateUpdateMessage<Game>::request(Update{Update::placeDisk{seat, *tile}}));
        host::spawn([n = network, request]() -> host::Task<void> {
            co_await n->send(request, n->participants()->currentParticipants());
        });
    }
};

struct RejoinOverNats : ::testing::Test {
    analyticstest::TempFolder folder;
    std::optional<testing::LocalNatsServer> server;
    host::MainLoop mainLoop;
    host::MainLoopScope scope{mainLoop};
    host::SessionCode code = host::SessionCode::generate();
    std::unique_ptr<Machine> host, guest;
    host::TimerHandle frames;

    void SetUp() override {
        PLAYDEN_NEEDS_NATS_SERVER();
        server.emplace();
        tick();
    }
    void TearDown() override {
        frames.cancel();
        guest.reset();
        host.reset();
        mainLoop.runUntilSettled(5);
    }
    // The machines draw about thirty frames a second, as the application does.
    void tick() {
        if (host)
            host->frame();
        if (guest)
            guest->frame();
        frames = mainLoop.postAfter(frameSeconds, [this] { tick(); });
    }
    // Each installation has its own secret: starting again, a machine is the same participant.
    std::unique_ptr<Machine> start(std::uint8_t installation, const std::string& name) {
        return std::make_unique<Machine>(server->settings(installation), code, name, folder.path / name);
    }
    bool until(const std::function<bool()>& done) { return mainLoop.runUntil(done, patience); }
    // Waits until both tables hold `count` moves and agree.
    void expectAlike(std::size_t count) {
        ASSERT_TRUE(until([&] { return host->moves().size() == count && guest->moves().size() == count; }))
            << host->moves().size() << " and " << guest->moves().size() << " moves, expected " << count;
        EXPECT_EQ(host->moves(), guest->moves());
    }
};

// The guest's program goes away in the middle of the match and starts again; the host empties
// its seat meanwhile. Joining with the same code it takes back its seat at the match as it
// stands, the host sees it come back and seats it again, and the match goes on alike on both
// machines.
TEST_F(RejoinOverNats, AGuestWhoseProgramEndsJoinsAgainAndPlaysOnFromTheCurrentState) {
    host::ScopedLogCapture log;
    host = start(1, "Host");
    guest = start(2, "Guest");
    const auto hostId = host->network->localParticipant(), guestId = guest->network->localParticipant();
    auto seated = [](Machine& m, const platform::NetworkParticipant& who, std::int64_t seat) {
        const auto slots = m.model->seating().slots;
        auto player = slots[static_cast<std::size_t>(seat)].player();
        return player && player->networkParticipant.id == who.id;
    };
    ASSERT_TRUE(until([&] {
        return host->model->seating().allPlayers().size() == 2 &&
               guest->model->seating().allPlayers().size() == 2;
    }));
    host->press(0);
    ASSERT_TRUE(until([&] { return seated(*guest, hostId, 0); }));
    guest->press(1);
    ASSERT_TRUE(until([&] { return seated(*host, guestId, 1); }));
    host::spawn([m = host->model]() -> host::Task<void> { co_await m->startGame(); });
    ASSERT_TRUE(until([&] { return host->playing() && guest->playing(); }));
    host->enterMatch(folder.path);
    guest->enterMatch(folder.path);
    ASSERT_TRUE(until([&] { return host->isRunning() && guest->isRunning(); }));
    const auto opening = host->moves().size();

    // Black (the host), white (the guest), black: the guest is to move.
    for (std::int64_t seat : {0, 1, 0}) {
        auto& mover = seat == 0 ? *host : *guest;
        const auto before = host->moves().size();
        mover.play(seat);
        expectAlike(before + 1);
    }
    ASSERT_EQ(host->seatToMove(), 1);
    const auto beforeLeaving = host->moves();

    // The guest's program ends: everything of it is gone.
    guest.reset();
    ASSERT_TRUE(until([&] { return host->network->participants()->currentParticipants().size() == 1; }));
    ASSERT_TRUE(until([&] { return host->showing(true); })) << "the host hears the opponent left";
    EXPECT_TRUE(host->scene->runner()->playerSlots->states()[1].isEmpty())
        << "the seat of the player who left is emptied";

    // It starts again and joins with the same code: straight back into the match, as it stands.
    guest = start(2, "Guest");
    EXPECT_EQ(guest->network->localParticipant().id, guestId.id);
    ASSERT_TRUE(until([&] { return guest->playing() != nullptr; }))
        << "the lobby takes the guest into the running match";
    EXPECT_TRUE(guest->playing()->isResumed());
    guest->enterMatch(folder.path);
    ASSERT_TRUE(until([&] { return guest->isRunning(); })) << "a returning machine waits for nobody";
    EXPECT_EQ(guest->moves(), beforeLeaving);
    EXPECT_EQ(guest->seatToMove(), 1);
    EXPECT_TRUE(guest->scene->runner()->playerSlots->isLocalPlayerSlot(1))
        << "the guest's table is the guest's own seat again";
    EXPECT_FALSE(guest->scene->runner()->playerSlots->isLocalSpectator());
    ASSERT_TRUE(until([&] { return host->showing(false); })) << "the host sees the guest back";
    EXPECT_TRUE(log.contains("handing the running match to"));
    const auto back = host->scene->runner()->playerSlots->states();
    ASSERT_TRUE(back[1].player());
    EXPECT_EQ(back[1].player()->networkParticipant.id, guestId.id) << "the seat is its player's again";

    // The match goes on alike.
    guest->play(1);
    expectAlike(beforeLeaving.size() + 1);
    host->play(0);
    expectAlike(beforeLeaving.size() + 2);
    EXPECT_GT(host->moves().size(), opening);
}

} // namespace
} // namespace app
