#include "host/session/NatsGroupSession.hpp"
#include "host/session/NatsServerProcess.hpp"
#include "tools/sessionmatch/MatchRules.hpp"
#include "tools/sessionmatch/NetworkedBotMatch.hpp"

#include <gtest/gtest.h>

namespace tools {
namespace {

// Devices of one session through one NATS server, each with its own connection.
struct SessionTable {
    host::NatsTrust trust = host::NatsTrust::generate();
    std::unique_ptr<host::NatsServerProcess> server = host::NatsServerProcess::startSingle(trust);
    host::MainLoop loop;
    host::MainLoopScope scope{loop};
    std::vector<std::shared_ptr<host::NatsGroupSession>> devices;
    const host::SessionCode code = host::SessionCode::generate();

    // Device i's settings: each its own installation.
    host::NatsSessionSettings settings(int i) const {
        host::NatsSessionSettings settings;
        settings.servers = {server->url()};
        settings.playerKey = trust.playerKey();
        settings.deviceSecret = std::array<std::uint8_t, 32>{static_cast<std::uint8_t>(i + 1)};
        return settings;
    }
    std::shared_ptr<host::NatsGroupSession> open(int i) {
        auto opened = host::NatsGroupSession::connect(settings(i), code, loop);
        if (!opened.session)
            throw std::runtime_error(opened.error);
        opened.session->join();
        return opened.session;
    }

    // Opens `count` devices and waits until every one lists all of them; the common list
    // gives the seats.
    std::vector<host::SessionParticipant> seat(int count) {
        for (int i = 0; i < count; ++i)
            devices.push_back(open(i));
        const bool met = loop.runUntil(
            [&] {
                return std::all_of(devices.begin(), devices.end(), [&](const auto& d) {
                    return d->activeParticipants().size() == devices.size();
                });
            },
            20);
        if (!met)
            throw std::runtime_error("the devices did not meet");
        return devices.front()->activeParticipants();
    }
};

// Every device plays to the same end. `refusals`: whether the arbitrator may have refused
// requests (a device catching up asks for moves of positions long past).
template <typename Rules>
void expectTheSameFinish(SessionTable& table,
                         const std::vector<std::shared_ptr<NetworkedBotMatch<Rules>>>& matches,
                         bool refusals = false) {
    ASSERT_TRUE(table.loop.runUntil(
        [&] {
            return std::all_of(matches.begin(), matches.end(), [](const auto& m) { return m->isOver(); });
        },
        60));
    for (const auto& match : matches) {
        EXPECT_EQ(match->fingerprint(), matches.front()->fingerprint());
        EXPECT_EQ(match->applied(), matches.front()->applied());
        if (!refusals) {
            EXPECT_EQ(match->refused(), 0);
        }
    }
}

TEST(NetworkedBotMatch, TwoDevicesPlayAWholeReversiMatchThroughOneServer) {
    SessionTable table;
    const auto seats = table.seat(2);
    std::vector<std::shared_ptr<NetworkedBotMatch<ReversiMatchRules>>> matches;
    for (auto& device : table.devices)
        matches.push_back(NetworkedBotMatch<ReversiMatchRules>::start(device, seats, ReversiMatchRules{}));
    expectTheSameFinish(table, matches);
    EXPECT_GE(matches.front()->applied(), 30);
}

TEST(NetworkedBotMatch, FourDevicesPlayAWholeYachtMatchThroughOneServer) {
    SessionTable table;
    const auto seats = table.seat(4);
    std::vector<std::shared_ptr<NetworkedBotMatch<YachtMatchRules>>> matches;
    for (std::size_t i = 0; i < table.devices.size(); ++i)
        matches.push_back(NetworkedBotMatch<YachtMatchRules>::start(
            table.devices[i], seats, YachtMatchRules(4, 100 + static_cast<std::int64_t>(i))));
    expectTheSameFinish(table, matches);
    // Thirteen rounds of four players, each at least one throw and a mark.
    EXPECT_GE(matches.front()->applied(), 13 * 4 * 2);
}

// A player's device dies mid-match (a spectator's device looks on); the player starts again
// and joins with the same code: it takes back its seat, catches up from the session, and the
// match goes on to the same end on every device.
TEST(NetworkedBotMatch, APlayerWhoseDeviceDiesJoinsAgainAndTheMatchEndsAlikeEverywhere) {
    using Match = NetworkedBotMatch<ReversiMatchRules>;
    SessionTable table;
    const auto seats = table.seat(3);
    std::vector<std::shared_ptr<Match>> matches;
    for (auto& device : table.devices)
        matches.push_back(Match::start(device, seats, ReversiMatchRules{}));
    std::size_t dying = 0; // the device of seat 1: a player, not the arbitrator
    for (std::size_t i = 0; i < table.devices.size(); ++i) {
        if (table.devices[i]->localParticipant() == seats[1])
            dying = i;
    }
    ASSERT_TRUE(table.loop.runUntil([&] { return matches.front()->applied() >= 10; }, 60));
    ASSERT_FALSE(matches.front()->isOver());

    matches[dying].reset();
    table.devices[dying].reset(); // everything of that device is gone
    table.devices[dying] = table.open(static_cast<int>(dying));
    EXPECT_EQ(table.devices[dying]->localParticipant(), seats[1]);
    matches[dying] = Match::start(table.devices[dying], seats, ReversiMatchRules{});
    expectTheSameFinish(table, matches, true);
}

} // namespace
} // namespace tools
