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

    // Opens `count` devices and waits until every one lists all of them; the common list
    // gives the seats.
    std::vector<host::SessionParticipant> seat(int count)
    {
        host::NatsSessionSettings settings;
        settings.servers = {server->url()};
        settings.playerKey = trust.playerKey();
        const auto code = host::SessionCode::generate();
        for (int i = 0; i < count; ++i) {
            auto opened = host::NatsGroupSession::connect(settings, code, loop);
            if (!opened.session) throw std::runtime_error(opened.error);
            opened.session->join();
            devices.push_back(opened.session);
        }
        const bool met = loop.runUntil([&] {
            return std::all_of(devices.begin(), devices.end(), [&](const auto& d) { return d->activeParticipants().size() == devices.size(); });
        }, 20);
        if (!met) throw std::runtime_error("the devices did not meet");
        return devices.front()->activeParticipants();
    }
};

template <typename Rules>
void expectTheSameFinish(SessionTable& table, const std::vector<std::shared_ptr<NetworkedBotMatch<Rules>>>& matches)
{
    ASSERT_TRUE(table.loop.runUntil([&] {
        return std::all_of(matches.begin(), matches.end(), [](const auto& m) { return m->isOver(); });
    }, 60));
    for (const auto& match : matches) {
        EXPECT_EQ(match->fingerprint(), matches.front()->fingerprint());
        EXPECT_EQ(match->applied(), matches.front()->applied());
        EXPECT_EQ(match->refused(), 0);
    }
}

TEST(NetworkedBotMatch, TwoDevicesPlayAWholeReversiMatchThroughOneServer)
{
    SessionTable table;
    const auto seats = table.seat(2);
    std::vector<std::shared_ptr<NetworkedBotMatch<ReversiMatchRules>>> matches;
    for (auto& device : table.devices) matches.push_back(NetworkedBotMatch<ReversiMatchRules>::start(device, seats, ReversiMatchRules{}));
    expectTheSameFinish(table, matches);
    EXPECT_GE(matches.front()->applied(), 30);
}

TEST(NetworkedBotMatch, FourDevicesPlayAWholeYachtMatchThroughOneServer)
{
    SessionTable table;
    const auto seats = table.seat(4);
    std::vector<std::shared_ptr<NetworkedBotMatch<YachtMatchRules>>> matches;
    for (std::size_t i = 0; i < table.devices.size(); ++i)
        matches.push_back(NetworkedBotMatch<YachtMatchRules>::start(table.devices[i], seats, YachtMatchRules(4, 100 + static_cast<std::int64_t>(i))));
    expectTheSameFinish(table, matches);
    // Thirteen rounds of four players, each at least one throw and a mark.
    EXPECT_GE(matches.front()->applied(), 13 * 4 * 2);
}

} // namespace
} // namespace tools
