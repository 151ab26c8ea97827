#include "host/session/NatsLink.hpp"
#include "host/session/NatsNonceSigning.hpp"
#include "host/session/tests/NatsStandInSocket.hpp"

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace host {
namespace {

std::span<const std::uint8_t> bytesOf(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

// The first nonce whose signature by `key` begins with a zero byte (one in 256 does), or with
// any other byte.
std::string nonceSignedWith(const NatsKey& key, bool leadingZero) {
    for (int i = 0;; ++i) {
        const std::string nonce = "nonce" + std::to_string(i);
        if ((key.sign(bytesOf(nonce)).front() == 0) == leadingZero)
            return nonce;
    }
}

// A stand-in NATS server on a port of its own: greets each connection with the next of its
// nonces, records the CONNECT it gets and answers the client's PING.
class GreetingServer {
public:
    explicit GreetingServer(std::vector<std::string> nonces) : nonces_(std::move(nonces)) {
        thread_ = std::thread([this] { serve(); });
    }
    ~GreetingServer() {
        stopping_ = true;
        thread_.join();
        for (const int fd : clients_)
            close(fd);
    }

    std::string url() const { return listener_.url(); }
    // The CONNECT of each connection, by the nonce it was greeted with.
    std::vector<std::pair<std::string, nlohmann::json>> connects() const {
        std::lock_guard lock(mutex_);
        return connects_;
    }

private:
    void serve() {
        std::size_t greeted = 0;
        while (!stopping_) {
            const int client = listener_.accept(20);
            if (client < 0)
                continue;
            clients_.push_back(client);
            const std::string nonce = nonces_.at(std::min(greeted++, nonces_.size() - 1));
            const std::string info =
                R"(INFO {"server_id":"STANDIN","version":"2.9.10","proto":1,"headers":true,"max_payload":1048576,"port":)" +
                std::to_string(listener_.port()) + R"(,"nonce":")" + nonce + "\"}\r\n";
            send(client, info.data(), info.size(), MSG_NOSIGNAL);
            answer(client, nonce);
        }
    }
    // Reads the client's first lines: CONNECT, then PING, answered with PONG.
    void answer(int client, const std::string& nonce) {
        std::string received;
        if (!natstest::readUntil(client, received, "PING\r\n", 0, stopping_, 10))
            return; // the client gave up on this connection
        const auto start = received.find("CONNECT ");
        const auto end = received.find("\r\n", start);
        if (start == std::string::npos || end == std::string::npos)
            return;
        {
            std::lock_guard lock(mutex_);
            connects_.emplace_back(nonce, nlohmann::json::parse(received.substr(start + 8, end - start - 8)));
        }
        send(client, "PONG\r\n", 6, MSG_NOSIGNAL);
    }

    std::vector<std::string> nonces_;
    natstest::LoopbackListener listener_;
    std::vector<int> clients_;
    std::atomic<bool> stopping_ = false;
    mutable std::mutex mutex_;
    std::vector<std::pair<std::string, nlohmann::json>> connects_;
    std::thread thread_;
};

// The client library sends no signature at all for one whose first byte is zero, and the
// server then refuses the player: such a nonce is never answered, the client connects again
// and proves its key with the next one.
TEST(NatsNonceSigning, ASignatureTheClientCannotSendIsNeverSentAndTheNextNonceIsSigned) {
    const auto user = NatsKey::generate(NatsKey::Kind::user);
    // The key is new on every run: a fixed nonce would sign to a leading zero once in 256 runs.
    const std::string unlucky = nonceSignedWith(user, true), fine = nonceSignedWith(user, false);
    GreetingServer server({unlucky, fine});

    NatsSessionSettings settings;
    settings.servers = {server.url()};
    settings.playerKey = NatsTrust::generate().playerKey();
    auto connected = NatsLink::connect(settings, user, {});
    ASSERT_TRUE(connected.link) << connected.error;

    // Every CONNECT that reached the server carries a signature of its own nonce.
    const auto connects = server.connects();
    ASSERT_FALSE(connects.empty());
    for (const auto& [nonce, connect] : connects) {
        ASSERT_TRUE(connect.contains("sig")) << "a CONNECT without a signature after the nonce " << nonce;
        const auto signature = base64UrlDecode(connect["sig"].get<std::string>());
        ASSERT_TRUE(signature);
        EXPECT_TRUE(NatsKey::verify(user.publicKey(), bytesOf(nonce), *signature));
    }
    EXPECT_EQ(connects.back().first, fine);
}

} // namespace
} // namespace host
