#pragma once

#include "host/session/GroupSession.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace host {

// A group session through the session relay over TCP. The connection runs on a thread of its
// own; everything it hears reaches the main loop (the one current when the session was made).
class TcpGroupSession final : public GroupSession, public std::enable_shared_from_this<TcpGroupSession> {
public:
    // Connects to the relay; throws SessionSendError when it cannot.
    static std::shared_ptr<TcpGroupSession> connect(const std::string& address, std::uint16_t port, std::string sessionName);
    ~TcpGroupSession() override;

    SessionParticipant localParticipant() const override;
    std::vector<SessionParticipant> activeParticipants() const override;
    AnyPublisher<std::vector<SessionParticipant>> activeParticipantsPublisher() const override;
    AnyPublisher<GroupSessionState> statePublisher() const override;
    void join() override;
    void leave() override;
    void end() override;
    Task<void> send(std::vector<std::uint8_t> payload, std::vector<SessionParticipant> recipients) override;
    AsyncStream<SessionMessage> messages() override;

private:
    struct Impl;
    explicit TcpGroupSession(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

} // namespace host
