/*
 * Runs a real relay over loopback TCP and checks it from outside, through group sessions and
 * through raw sockets that send hand-made bytes. The relay runs on its own thread while the test
 * thread turns the main loop, so each test waits with runUntil for a condition and gives up after
 * a time limit. The last test needs no relay and checks the frame codec alone.
 */
#include "host/async/MainLoop.hpp"
#include "host/async/Spawn.hpp"
#include "host/session/RelayProtocol.hpp"
#include "host/session/RelayServer.hpp"
#include "host/session/TcpGroupSession.hpp"

#include <asio.hpp>
#include <gtest/gtest.h>

#include <thread>

namespace host {
namespace {

// A relay on 127.0.0.1 served by a thread of its own, and a main loop on the real clock.
struct RelayFixture : ::testing::Test {
    MainLoop loop;
    MainLoopScope scope{loop};
    // Port 0 lets the system pick a free port, which tests read back with relay.port(). The relay
    // is declared before the thread because members are built in order and the thread uses it at
    // once.
    RelayServer relay{"127.0.0.1", 0};
    std::thread serving{[this] { relay.run(); }};
    ~RelayFixture() override
    {
        // Stop comes first, since join waits for run() to return. Without the join, destroying a
        // running std::thread would end the process.
        relay.stop();
        serving.join();
    }
};

std::vector<std::uint8_t> text(const std::string& s) { return {s.begin(), s.end()}; }

TEST_F(RelayFixture, MembersSeeEachOtherAndMessagesCarryTheirRealSender)
{
    auto a = TcpGroupSession::connect("127.0.0.1", relay.port(), "table");
    auto b = TcpGroupSession::connect("127.0.0.1", relay.port(), "table");
    auto other = TcpGroupSession::connect("127.0.0.1", relay.port(), "elsewhere");
    a->join();
    b->join();
    other->join();
    // Participants include the member itself, so 2 means a and b. The member of "elsewhere" is not
    // counted.
    ASSERT_TRUE(loop.runUntil([&] { return a->activeParticipants().size() == 2 && b->activeParticipants().size() == 2; }, 10));

    auto inbox = std::make_shared<AsyncStream<SessionMessage>>(b->messages());
    std::vector<SessionMessage> got;
    auto reading = spawn([inbox, &got]() -> Task<void> {
        while (auto m = co_await inbox->next()) got.push_back(*m);
    });
    const std::vector<SessionParticipant> toB(1, b->localParticipant());
    const std::vector<SessionParticipant> toOther(1, other->localParticipant());
    // One task awaits the sends in turn, so "again" leaves after "not yours". Its arrival as the
    // second message shows that the middle one did not reach b.
    spawn([a, toB, toOther]() -> Task<void> {
        co_await a->send(text("hello"), toB);
        co_await a->send(text("not yours"), toOther); // another session: never delivered
        co_await a->send(text("again"), toB);
    });
    ASSERT_TRUE(loop.runUntil([&] { return got.size() == 2; }, 10));
    EXPECT_EQ(got[0].payload, text("hello"));
    EXPECT_EQ(got[0].source, a->localParticipant());
    EXPECT_EQ(got[1].payload, text("again"));

    a->leave();
    ASSERT_TRUE(loop.runUntil([&] { return b->activeParticipants().size() == 1; }, 10));
    // The reader holds a reference to the local got, so it is cancelled and the loop settled
    // before got goes away.
    reading.cancel();
    loop.runUntilSettled(1);
}

TEST_F(RelayFixture, AMalformedFrameClosesOnlyThatConnection)
{
    auto a = TcpGroupSession::connect("127.0.0.1", relay.port(), "table");
    a->join();
    ASSERT_TRUE(loop.runUntil([&] { return a->activeParticipants().size() == 1; }, 10));

    // A plain blocking socket with its own context, because the test must write bytes that
    // TcpGroupSession would not send.
    asio::io_context io;
    asio::ip::tcp::socket rogue(io);
    rogue.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), relay.port()));
    // A valid hello makes the raw socket a member first, so its removal can be seen as a's count
    // falling from 2 to 1.
    RelayFrame hello;
    hello.kind = RelayFrame::Kind::hello;
    hello.participant = UUID::random();
    hello.sessionName = "table";
    asio::write(rogue, asio::buffer(encodeRelayFrame(hello)));
    ASSERT_TRUE(loop.runUntil([&] { return a->activeParticipants().size() == 2; }, 10));
    const std::array<std::uint8_t, 6> junk = {0, 0, 0, 2, 99, 1}; // an unknown kind
    asio::write(rogue, asio::buffer(junk));
    ASSERT_TRUE(loop.runUntil([&] { return a->activeParticipants().size() == 1; }, 10));
    // Announces a body of 2147483647 bytes and sends none of it. The relay has to hang up on the
    // length alone; if it waited for the body, the read below would block.
    const std::array<std::uint8_t, 4> huge = {0x7F, 0xFF, 0xFF, 0xFF};
    asio::ip::tcp::socket second(io);
    second.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), relay.port()));
    asio::write(second, asio::buffer(huge));
    std::array<std::uint8_t, 1> one{};
    std::error_code error;
    second.read_some(asio::buffer(one), error); // the relay hangs up
    EXPECT_TRUE(error);
    EXPECT_EQ(a->activeParticipants().size(), 1u);
}

TEST(RelayProtocol, FramesReadBackAndMalformedOnesAreRefused)
{
    RelayFrame send;
    send.kind = RelayFrame::Kind::send;
    send.participants = {UUID::random(), UUID::random()};
    send.payload = text("payload");
    const auto bytes = encodeRelayFrame(send);
    // The decoder takes the body alone, so the four length bytes are skipped.
    auto back = decodeRelayFrame(std::span(bytes).subspan(4));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->participants, send.participants);
    EXPECT_EQ(back->payload, send.payload);
    // Includes an empty body and the unknown kind 99. The sizes all differ, so the size printed on
    // failure tells which entry it was.
    const std::vector<std::vector<std::uint8_t>> bad = {{}, {99}, {2, 0, 3, 1, 2}, {11, 1, 2, 3}, {3, 0}};
    for (const auto& b : bad) EXPECT_FALSE(decodeRelayFrame(b)) << b.size();
}

} // namespace
} // namespace host
