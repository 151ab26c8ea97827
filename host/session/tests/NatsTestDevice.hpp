/*
 * Opens a real session on the current main loop and gathers what it delivers, so a test can run
 * the loop until a condition on the results holds. The constructor connects, subscribes to state
 * and messages, and only then joins. Messages and the latest state land in shared objects that the
 * callbacks hold themselves, without pointing back at the device.
 */
#pragma once

// A device of a NATS group session in a test: the session and everything it received.

#include "host/async/MainLoop.hpp"
#include "host/async/Spawn.hpp"
#include "host/session/NatsGroupSession.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace host::natstest {

// Quick presence, so that tests see a silent device leave within seconds.
inline NatsSessionSettings quickSettings(std::vector<std::string> servers, const NatsTrust& trust) {
    NatsSessionSettings settings;
    settings.servers = std::move(servers);
    settings.playerKey = trust.playerKey();
    settings.randomizeServers = false;
    settings.heartbeatInterval = 0.25;
    // Six heartbeat intervals (1.5 / 0.25), so one late heartbeat does not make a device look
    // gone.
    settings.presenceTimeout = 1.5;
    return settings;
}

struct Device {
    std::shared_ptr<NatsGroupSession> session;
    std::shared_ptr<std::vector<SessionMessage>> got = std::make_shared<std::vector<SessionMessage>>();
    TaskHandle<void> reader;
    std::shared_ptr<GroupSessionState> state =
        std::make_shared<GroupSessionState>(GroupSessionState::waiting);
    AnyCancellable stateWatch;

    Device(const NatsSessionSettings& settings, const SessionCode& code, bool joining = true) {
        auto opened = NatsGroupSession::connect(settings, code, MainLoop::current());
        // A failed connection throws here, before any subscription or reader exists.
        if (!opened.session)
            throw std::runtime_error(opened.error);
        session = opened.session;
        stateWatch =
            session->statePublisher().sink([state = state](const GroupSessionState& now) { *state = now; });
        // Taken before join(), so the reader's stream already exists when joining starts traffic.
        auto inbox = std::make_shared<AsyncStream<SessionMessage>>(session->messages());
        reader = spawn([inbox, got = got]() -> Task<void> {
            while (auto m = co_await inbox->next())
                got->push_back(std::move(*m));
        });
        if (joining)
            session->join();
    }
    ~Device() { reader.cancel(); }

    SessionParticipant id() const { return session->localParticipant(); }
    // Counts this device too: with a host and a guest joined, both read 2.
    std::size_t members() const { return session->activeParticipants().size(); }
    bool ended() const { return *state == GroupSessionState::invalidated; }
    void send(std::vector<std::uint8_t> payload, std::vector<SessionParticipant> to) {
        // Returns before the send finishes; the task's own reference keeps the session alive
        // meanwhile.
        spawn([s = session, payload = std::move(payload), to = std::move(to)]() -> Task<void> {
            co_await s->send(payload, to);
        });
    }
};

inline std::vector<std::uint8_t> bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

} // namespace host::natstest
