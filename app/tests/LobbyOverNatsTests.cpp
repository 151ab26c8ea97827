#include "app/Playing.hpp"
#include "app/tests/NatsLobbyMember.hpp"
#include "games/reversi/game/ReversiGameType.hpp"
#include "games/reversi/game/ReversiSessionFactory.hpp"
#include "host/async/MainLoop.hpp"
#include "host/async/Spawn.hpp"
#include "host/log/Log.hpp"

#include <gtest/gtest.h>

namespace app {
namespace {

using Game = reversi::Reversi;

// Every wait is for a condition, bounded so that a fault fails the test instead of hanging it.
constexpr double patience = 10;

// One player's machine: its group session through the NATS server and its lobby.
struct NatsDevice : testing::NatsLobbyMember<Game> {
    using NatsLobbyMember::NatsLobbyMember;

    platform::NetworkParticipant participant() const { return network->localParticipant(); }
    bool isPlaying() const {
        if (!*route)
            return false;
        const auto* playing = std::get_if<Path::PlayingRoute>(&(*route)->route);
        return playing && dynamic_cast<const Playing<Game>*>(playing->playing.get());
    }
    bool lists(const platform::NetworkParticipant& who) const {
        for (const auto& player : model->seating().allPlayers()) {
            if (player.networkParticipant.id == who.id)
                return true;
        }
        return false;
    }
    std::optional<std::int64_t> seatOf(const platform::NetworkParticipant& who) const {
        const auto slots = model->seating().slots;
        for (std::size_t i = 0; i < slots.size(); ++i) {
            if (auto player = slots[i].player(); player && player->networkParticipant.id == who.id)
                return static_cast<std::int64_t>(i);
        }
        return std::nullopt;
    }
};

// The lobby as two players in different places use it: both join one session on a real
// server, each sees both in the lobby, each takes a seat, and a start takes both into the match.
TEST(LobbyOverNats, TwoPlayersSeatThemselvesAndStartOneMatch) {
    PLAYDEN_NEEDS_NATS_SERVER();
    host::ScopedLogCapture log;
    testing::LocalNatsServer server;
    host::MainLoop mainLoop;
    host::MainLoopScope scope{mainLoop};

    const auto code = host::SessionCode::generate();
    NatsDevice host(server.settings(), code, "Host"), guest(server.settings(), code, "Guest");
    const auto hostId = host.participant(), guestId = guest.participant();

    ASSERT_TRUE(mainLoop.runUntil(
        [&] {
            return host.lists(guestId) && guest.lists(hostId) &&
                   host.model->seating() == guest.model->seating();
        },
        patience))
        << "both players in both lobbies";

    host.press(0);
    ASSERT_TRUE(
        mainLoop.runUntil([&] { return guest.seatOf(hostId) == std::optional<std::int64_t>(0); }, patience));
    guest.press(1);
    ASSERT_TRUE(mainLoop.runUntil(
        [&] {
            return host.seatOf(guestId) == std::optional<std::int64_t>(1) &&
                   host.model->seating() == guest.model->seating();
        },
        patience))
        << "the guest's seat reaches the host";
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
