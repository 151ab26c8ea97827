#pragma once

// Holders of the player key flooding the guard of a configured server with requests it allows (a
// session stream's information, asked as their own key), each from a connection of its own, as
// fast as the client sends them: for the tests and benchmarks of a session starting meanwhile.

#include "host/session/NatsApiGuard.hpp"
#include "host/session/NatsServerProcess.hpp"
#include "host/session/tests/NatsRawConnection.hpp"

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace host::natstest {

struct RequestFlood {
    std::vector<Credentials> credentials;
    std::vector<Connection> connections;
    std::vector<std::thread> threads;
    std::atomic<bool> going{true};
    std::atomic<long> sent{0};

    RequestFlood(const NatsServerProcess& server, const NatsTrust& trust, int senders)
        : connections(senders) {
        for (int i = 0; i < senders; ++i)
            credentials.push_back(playerCredentials(trust));
        for (int i = 0; i < senders; ++i)
            if (connectAs(connections[i], server.url(), credentials[i]) != NATS_OK)
                throw std::runtime_error("a flooder cannot connect");
        for (int i = 0; i < senders; ++i)
            threads.emplace_back([this, i] {
                const std::string key = credentials[i].user.publicKey();
                const std::string subject =
                    natsGuardPrefix(key) + ".STREAM.INFO.PD_FLOOD" + std::to_string(i);
                const std::string reply = natsInboxPrefix(key) + ".flood";
                while (going) {
                    for (int k = 0; k < 25; ++k)
                        natsConnection_PublishRequestString(connections[i].nc, subject.c_str(), reply.c_str(),
                                                            "");
                    sent += 25;
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                }
            });
    }
    ~RequestFlood() { stop(); }
    void stop() {
        going = false;
        for (auto& thread : threads)
            if (thread.joinable())
                thread.join();
    }
};

} // namespace host::natstest
