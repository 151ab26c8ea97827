#include "app/LobbyModel.hpp"
#include "app/Playing.hpp"
#include "games/reversi/game/ReversiGameType.hpp"
#include "games/reversi/game/ReversiSessionFactory.hpp"
#include "host/async/MainLoop.hpp"
#include "host/async/Spawn.hpp"
#include "host/log/Log.hpp"
#include "host/session/NatsGroupSession.hpp"
#include "host/session/NatsServerProcess.hpp"
#include "platform/network/ShareplayNetwork.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

using Game = reversi::Reversi;
using Model = LobbyModel<Game>;

// Every wait is for a condition, bounded so that a fault fails the test instead of hanging it.
constexpr double patience = 10;

// One player's machine: its group session through the NATS server and its lobby.
struct NatsDevice {
    std::shared_ptr<host::NatsGroupSession> session;
    std::shared_ptr<platform::ShareplayNetwork<Game>> network;
    std::shared_ptr<Model> model;
    std::shared_ptr<std::optional<Path>> route = std::make_shared<std::optional<Path>>();

    NatsDevice(const host::NatsSessionSettings& settings, const host::SessionCode& code, std::string name) {
        auto opened = host::NatsGroupSession::connect(settings, code, host::MainLoop::current());
        if (!opened.session) throw std::runtime_error(opened.error);
        session = opened.session;
        network = platform::ShareplayNetwork<Game>::create(session);
        Model::Dependencies dependencies;
        dependencies.network = network;
        dependencies.localPlayerDisplayName = std::move(name);
        dependencies.setPath = [route = route](Path path) { *route = std::move(path); };
        model = Model::create(dependencies);
        host::spawn([m = model]() -> host::Task<void> { co_await m->runLobby(); });
    }

    platform::NetworkParticipant participant() const { return network->localParticipant(); }
    bool isPlaying() const {
        if (!*route) return false;
        const auto* playing = std::get_if<Path::PlayingRoute>(&(*route)->route);
        return playing && dynamic_cast<const Playing<Game>*>(playing->playing.get());
    }
    bool lists(const platform::NetworkParticipant& who) const {
        for (const auto& player : model->seating().allPlayers()) {
            if (player.networkParticipant.id == who.id) return true;
        }
        return false;
    }
    std::optional<std::int64_t> seatOf(const platform::NetworkParticipant& who) const {
        const auto slots = model->seating().slots;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (auto player = slots[i].player(); player && player->networkParticipant.id == who.id) return static_cast<std::int64_t>(i);
        }
        return std::nullopt;
    }
    void press(std::int64_t seat) {
        host::spawn([m = model, seat]() -> host::Task<void> { co_await m->selectSeat(seat); });
    }
};

// The lobby as two players in different places use it: both join one session on a real
// server, each sees both in the lobby, each takes a seat, and a start takes both into the match.
TEST(LobbyOverNats, TwoPlayersSeatThemselvesAndStartOneMatch) {
    if (!host::NatsServerProcess::isInstalled()) GTEST_SKIP() << "nats-server is not installed (scripts/setup installs it)";
    host::ScopedLogCapture log;
    const auto trust = host::NatsTrust::generate();
    auto server = host::NatsServerProcess::startSingle(trust);
    host::MainLoop mainLoop;
    host::MainLoopScope scope{mainLoop};

    host::NatsSessionSettings settings;
    settings.servers = {server->url()};
    settings.playerKey = trust.playerKey();
    settings.heartbeatInterval = 0.25;
    settings.presenceTimeout = 1.5;
    const auto code = host::SessionCode::generate();
    NatsDevice host(settings, code, "Host"), guest(settings, code, "Guest");
    const auto hostId = host.participant(), guestId = guest.participant();

    ASSERT_TRUE(mainLoop.runUntil([&] {
        return host.lists(guestId) && guest.lists(hostId) && host.model->seating() == guest.model->seating();
    }, patience)) << "both players in both lobbies";

    host.press(0);
    ASSERT_TRUE(mainLoop.runUntil([&] { return guest.seatOf(hostId) == std::optional<std::int64_t>(0); }, patience));
    guest.press(1);
    ASSERT_TRUE(mainLoop.runUntil([&] {
        return host.seatOf(guestId) == std::optional<std::int64_t>(1) && host.model->seating() == guest.model->seating();
    }, patience)) << "the guest's seat reaches the host";
    EXPECT_EQ(host.seatOf(hostId), std::optional<std::int64_t>(0));

    host::spawn([m = guest.model]() -> host::Task<void> { co_await m->startGame(); });
    ASSERT_TRUE(mainLoop.runUntil([&] { return host.isPlaying() && guest.isPlaying(); }, patience));
    host.route->reset();
    guest.route->reset();
    host.session->leave();
    guest.session->leave();
    mainLoop.runUntilSettled(5);
}

} // namespace
} // namespace app
