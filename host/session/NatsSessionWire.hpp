#pragma once

#include "host/session/GroupSession.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace host {

// What travels, sealed, on a session's subjects. The sender is never inside: it is the last
// token of the subject, a user key the server checked.

// The largest message a device may send, and the most a batch carries.
inline constexpr std::size_t maxNatsSessionMessage = 1 << 20;
inline constexpr std::size_t maxNatsBatchBytes = (1 << 20) + 4096;

// One message for the stream: a batch of game messages (in the order they were sent), a
// participant's arrival (the stream's order of arrivals is the order of participants every
// device lists), the end of the session, or a device's finding that the session's story was
// split (records of it missing): the match cannot go on, and everyone is told why.
struct NatsSessionRecord {
    enum class Kind : std::uint8_t { batch = 1, end = 2, joined = 3, split = 4 };
    struct Message {
        std::vector<SessionParticipant> recipients; // empty: everyone
        std::vector<std::uint8_t> payload;
    };
    Kind kind = Kind::batch;
    std::vector<Message> messages;
};

std::vector<std::uint8_t> encodeNatsRecord(const NatsSessionRecord& record);
// Nothing when the bytes are malformed (sizes past the end, unknown kind, too many entries).
std::optional<NatsSessionRecord> decodeNatsRecord(std::span<const std::uint8_t> bytes);
// The size a message adds to a batch.
std::size_t natsRecordEntrySize(const NatsSessionRecord::Message& message);

enum class NatsPresence : std::uint8_t { hello = 1, heartbeat = 2, goodbye = 3 };
std::vector<std::uint8_t> encodeNatsPresence(NatsPresence presence);
std::optional<NatsPresence> decodeNatsPresence(std::span<const std::uint8_t> bytes);

// A participant's identifier, derived from its public user key (a hash of it), so that every
// device names a sender the same way and nobody can pick the identifier of another.
SessionParticipant natsParticipant(const std::string& userPublicKey);

// The subjects: "pd.SESSION.USER" (stream) and "pdp.SESSION.USER" (presence).
std::string natsMessageSubject(const std::string& session, const std::string& user);
std::string natsPresenceSubject(const std::string& session, const std::string& user);
// The user key a subject of that session names; nothing when the subject is of another form.
std::optional<std::string> natsSubjectSender(const std::string& subject, const std::string& prefix,
                                             const std::string& session);

} // namespace host
