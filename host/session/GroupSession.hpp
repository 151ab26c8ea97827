#pragma once

#include "host/async/AsyncStream.hpp"
#include "host/async/Task.hpp"
#include "host/json/UUID.hpp"
#include "host/reactive/CurrentValueSubject.hpp"
#include "host/reactive/Publisher.hpp"
#include "host/session/SessionLoss.hpp"

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace host {

// A device in a group session, known by a identifier that stays the same for the session.
struct SessionParticipant {
    UUID id;
    friend bool operator==(const SessionParticipant&, const SessionParticipant&) = default;
};

enum class GroupSessionState { waiting, joined, invalidated };

// One message as the messenger hands it over: its bytes and the participant the session
// says sent it (a sender cannot name itself; the session fills it in).
struct SessionMessage {
    std::vector<std::uint8_t> payload;
    SessionParticipant source;
    // Kept by the session from before this device (last) joined it: a device that comes back
    // hears what it was sent in an earlier run, which its game no longer expects.
    bool sentBeforeJoining = false;
};

// A failed send: the session is gone or the message was refused.
class SessionSendError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The group session of a call: its participants, its state, and a reliable messenger between
// its devices. Main loop only: publishers and the message stream deliver on the main loop.
class GroupSession {
public:
    virtual ~GroupSession() = default;

    virtual SessionParticipant localParticipant() const = 0;
    virtual std::vector<SessionParticipant> activeParticipants() const = 0;
    // The current set at once, then every change.
    virtual AnyPublisher<std::vector<SessionParticipant>> activeParticipantsPublisher() const = 0;
    // The current state at once, then every change.
    virtual AnyPublisher<GroupSessionState> statePublisher() const = 0;
    // Whether this device reaches the others now (false while its connection is down and being
    // made again, or what it sends cannot be delivered); the current value at once, then every
    // change. Sessions that cannot lose their connection stay true.
    virtual AnyPublisher<bool> connectedPublisher() const {
        static const CurrentValueSubject<bool> always{true};
        return always.eraseToAnyPublisher();
    }

    // Why the session stopped under this device, set before its state turns invalidated (and
    // before the empty list of participants); none while it runs or when it was left or ended.
    // Sessions that cannot say stay none.
    virtual SessionLoss loss() const { return SessionLoss::none; }

    virtual void join() = 0;
    // This device leaves; the others stay.
    virtual void leave() = 0;
    // Ends the session for everyone.
    virtual void end() = 0;

    // Sends the bytes to the given participants; throws SessionSendError when it cannot.
    virtual Task<void> send(std::vector<std::uint8_t> payload,
                            std::vector<SessionParticipant> recipients) = 0;
    // The messages from the other devices; one consumer. It ends when the session does.
    virtual AsyncStream<SessionMessage> messages() = 0;
};

} // namespace host
