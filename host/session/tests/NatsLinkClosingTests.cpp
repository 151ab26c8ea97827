#include "host/session/NatsLink.hpp"
#include "host/session/tests/NatsStandInSocket.hpp"

#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <sstream>
#include <thread>

namespace host {
namespace {

// A stand-in NATS server for one connection that is in the middle of sending a large message
// to the client's first subscription when the client goes: it sends the rest only once the
// client has unsubscribed and asks for a flush, as a server would have sent it by then.
class HalfwayServer {
public:
    static constexpr std::size_t payloadSize = 512 << 10;

    HalfwayServer() {
        thread_ = std::thread([this] { serve(); });
    }
    ~HalfwayServer() {
        stopping_ = true;
        thread_.join();
    }

    std::string url() const { return listener_.url(); }
    bool sentHalf() const { return sentHalf_; }
    // The client unsubscribed and flushed before it closed the connection.
    bool unsubscribedFirst() const { return unsubscribedFirst_; }

private:
    bool readUntil(int client, std::string& received, const std::string& text, std::size_t from = 0) {
        return natstest::readUntil(client, received, text, from, stopping_);
    }
    static void sendAll(int client, const std::string& text) {
        for (std::size_t sent = 0; sent < text.size();) {
            const auto n = send(client, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
            if (n <= 0)
                return;
            sent += static_cast<std::size_t>(n);
        }
    }
    void serve() {
        int client = -1;
        while (client < 0 && !stopping_)
            client = listener_.accept(20);
        if (client < 0)
            return;
        talk(client);
        close(client);
    }
    void talk(int client) {
        sendAll(client, R"(INFO {"server_id":"STANDIN","version":"2.9.10","proto":1,"headers":true,)"
                        R"("max_payload":1048576})"
                        "\r\n");
        std::string received;
        if (!readUntil(client, received, "PING\r\n"))
            return;
        sendAll(client, "PONG\r\n");
        const auto connected = received.size();
        if (!readUntil(client, received, "SUB ", connected))
            return;
        const auto line = received.find("SUB ", connected);
        if (!readUntil(client, received, "\r\n", line))
            return;
        // "SUB <subject> [<queue>] <sid>"
        std::istringstream words(received.substr(line, received.find("\r\n", line) - line));
        std::string word, subject, sid;
        words >> word >> subject;
        while (words >> word)
            sid = word;
        const std::string payload(payloadSize, 'Z');
        sendAll(client, "MSG " + subject + " " + sid + " " + std::to_string(payloadSize) + "\r\n" +
                            payload.substr(0, payloadSize / 2));
        sentHalf_ = true;
        const auto halfway = received.size();
        if (!readUntil(client, received, "UNSUB ", halfway))
            return;
        if (!readUntil(client, received, "PING\r\n", received.find("UNSUB ", halfway)))
            return;
        unsubscribedFirst_ = true;
        sendAll(client, payload.substr(payloadSize / 2) + "\r\nPONG\r\n");
        readUntil(client, received, "never sent"); // until the client closes
    }

    natstest::LoopbackListener listener_;
    std::atomic<bool> stopping_ = false;
    std::atomic<bool> sentHalf_ = false;
    std::atomic<bool> unsubscribedFirst_ = false;
    std::thread thread_;
};

// A link that goes while a large message is half read first has the server stop sending and
// reads the rest: the client library would lose that message's buffer (a leak the sanitizer's
// check at exit reports) if the connection closed in its middle.
TEST(NatsLinkClosing, ALinkGoingWhileALargeMessageIsHalfReadReadsItToItsEndFirst) {
    HalfwayServer server;
    NatsSessionSettings settings;
    settings.servers = {server.url()};
    auto delivered = std::make_shared<std::atomic<int>>(0);
    NatsLink::Handlers handlers;
    handlers.presence = [delivered](const std::string&, std::span<const std::uint8_t>) {
        ++*delivered;
    };
    auto connected = NatsLink::connect(settings, NatsKey::generate(NatsKey::Kind::user), std::move(handlers));
    ASSERT_TRUE(connected.link) << connected.error;
    ASSERT_EQ(connected.link->subscribePresence("PLAYDEN.P.TEST.*"), "");
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!server.sentHalf() && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(server.sentHalf());
    // Time for the client to read the half that came (no bound is asserted on it).
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    connected.link.reset();
    EXPECT_TRUE(server.unsubscribedFirst());
}

} // namespace
} // namespace host
