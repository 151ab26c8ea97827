#include "app/LobbyModel.hpp"
#include "games/reversi/game/ReversiGame.hpp"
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
        session->join();
        network = platform::ShareplayNetwork<Game>::create(session);
        Model::Dependencies dependencies;
        dependencies.network = network;
        dependencies.localPlayerDisplayName = std::move(name);
        dependencies.setPath = [route = route](Path path) { *route = std::move(path); };
        model = Model::create(dependencies);
        host::spawn([m = model]() -> host::Task<void> { co_await m->runLobby(); });
    }

    bool isPlaying() const {
        if (!*route) return false;
        const auto* playing = std::get_if<Path::PlayingRoute>(&(*route)->route);
        return playing && dynamic_cast<const Playing<Game>*>(playing->playing.get());
    }
    std::optional<std::int64_t> seatOf(const platform::NetworkParticipant& who) const {
        const auto slots = model->seating().slots;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (auto player = slots[i].player(); player && player->networkParticipant.id == who.id) return static_cast<std::int64_t>(i);
        }
        return std::nullopt;
    }
};

// The lobby as two players in different places use it: both join one session on a real
// server, take seats, and a start takes both into the same match.
TEST(LobbyOverNats, TwoPlayersSeatThemselvesAndStartOneMatch) {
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
    ASSERT_TRUE(mainLoop.runUntil([&] {
        return host.network->currentParticipants().size() == 2 && guest.network->currentParticipants().size() == 2;
    }, 10));

    const auto hostId = host.network->localParticipant(), guestId = guest.network->localParticipant();
    host::spawn([m = host.model]() -> host::Task<void> { co_await m->selectSeat(0); });
    ASSERT_TRUE(mainLoop.runUntil([&] { return guest.seatOf(hostId) == std::optional<std::int64_t>(0); }, 10));
    host::spawn([m = guest.model]() -> host::Task<void> { co_await m->selectSeat(1); });
    ASSERT_TRUE(mainLoop.runUntil([&] { return host.seatOf(guestId) == std::optional<std::int64_t>(1); }, 10));
    EXPECT_EQ(host.model->seating(), guest.model->seating());

    host::spawn([m = guest.model]() -> host::Task<void> { co_await m->startGame(); });
    ASSERT_TRUE(mainLoop.runUntil([&] { return host.isPlaying() && guest.isPlaying(); }, 10));
    host.route->reset();
    guest.route->reset();
    host.session->leave();
    guest.session->leave();
    mainLoop.runUntilSettled(5);
}

} // namespace
} // namespace app
