#pragma once

#include "host/session/GroupSession.hpp"
#include "host/session/NatsSessionSettings.hpp"
#include "host/session/SessionCode.hpp"

#include <memory>
#include <string>

namespace host {

class MainLoop;

// A group session between machines through a NATS server or cluster.
//
// Messages travel through a JetStream stream of the session's own ("PD_SESSION", replicated on
// a cluster, full means new records refused) on the subject "pd.SESSION.USER": every device follows its
// session's subjects in the stream's order, from the start, with an ordered consumer that picks up after the
// last sequence it handled when the client moves to another node, so each message arrives once and in the
// same order everywhere. A device's messages are sent one batch at a time, each stored and
// acknowledged before the next (a retried batch carries the same id, which the stream
// deduplicates). Presence (hello, a heartbeat, goodbye) goes on "pdp.SESSION.USER" without
// being stored; a participant silent for `presenceTimeout` has left.
//
// Trust: the sender of a message is the user key its subject ends in, never anything in the
// payload, and the server lets each user publish only under its own key (see NatsTrust).
// Every payload is sealed with AES-256-GCM under the session code's key, bound to its subject;
// one that does not open is dropped and logged.
//
// Main loop only, except `connect`, which blocks and belongs on a worker.
class NatsGroupSession final : public GroupSession, public std::enable_shared_from_this<NatsGroupSession> {
public:
    // Why a session could not be opened, where the player's program has words of its own for
    // it: the server holds no more connections, or no guard answers beside it.
    enum class Refusal { other, serverFull, noGuard };
    struct Opened {
        std::shared_ptr<NatsGroupSession> session;
        SessionCode code;
        std::string error; // fit to show the player when `session` is empty
        Refusal refusal = Refusal::other;
    };

    // Connects, makes sure the stream exists and follows the session. Blocks (seconds at
    // most); everything the session hears later reaches `loop`.
    static Opened connect(const NatsSessionSettings& settings, const SessionCode& code, MainLoop& loop);
    // The same on the worker pool, resuming on the current main loop.
    static Task<Opened> open(NatsSessionSettings settings, SessionCode code);

    ~NatsGroupSession() override;

    const SessionCode& code() const { return code_; }
    // The public user key this device speaks under (the last token of its subjects).
    std::string userKey() const;

    // Why the session stopped under this device (the server lost it, the connection died),
    // fit for the player's eyes; empty while it runs or when it was left or ended.
    std::string failure() const;
    SessionLoss loss() const override;
    SessionParticipant localParticipant() const override;
    std::vector<SessionParticipant> activeParticipants() const override;
    AnyPublisher<std::vector<SessionParticipant>> activeParticipantsPublisher() const override;
    AnyPublisher<GroupSessionState> statePublisher() const override;
    AnyPublisher<bool> connectedPublisher() const override;
    void join() override;
    void leave() override;
    void end() override;
    // Queues the message; it is stored in the stream shortly after, in the order sent.
    // Throws SessionSendError when the session is closed, the message is larger than 1 MiB,
    // or too many messages already wait.
    Task<void> send(std::vector<std::uint8_t> payload, std::vector<SessionParticipant> recipients) override;
    AsyncStream<SessionMessage> messages() override;

    struct Impl;

private:
    explicit NatsGroupSession(const SessionCode& code);
    SessionCode code_;
    std::shared_ptr<Impl> impl_;
};

// What the "Play together" and "Join" screens call: a new session (its code in the result),
// or the session of a typed code. Errors come back as text in `error`, never thrown.
Task<NatsGroupSession::Opened> hostNatsSession(NatsSessionSettings settings);
Task<NatsGroupSession::Opened> joinNatsSession(NatsSessionSettings settings, std::string codeText);

} // namespace host
