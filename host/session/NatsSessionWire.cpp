/*
 * Turns session records and presence notices into bytes and back, and builds and reads the
 * subjects they travel on. Encoding checks no limits, so its callers must keep within what
 * decoding accepts. Decoding compares each length with the bytes left before it reads, and takes a
 * buffer only when the record uses it up exactly. Numbers are written with the highest byte first,
 * whatever the machine's own order.
 */
#include "host/session/NatsSessionWire.hpp"

#include "host/crypto/Sha256.hpp"
#include "host/session/NatsTrust.hpp"

namespace host {
namespace {

constexpr std::size_t maxBatchEntries = 4096;
constexpr std::size_t maxRecipients = 64;

void putU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The reads check nothing themselves: ask has() for the full amount first. As `at` then never
// passes the end, the subtraction in has() cannot wrap, even for a huge n.
struct Reader {
    std::span<const std::uint8_t> bytes;
    std::size_t at = 0;
    bool has(std::size_t n) const { return n <= bytes.size() - at; }
    std::uint8_t u8() { return bytes[at++]; }
    std::uint32_t u32() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i)
            value = (value << 8) | bytes[at++];
        return value;
    }
};

} // namespace

// Must follow the layout encodeNatsRecord writes: two recipients and a 10-byte payload take 1 + 32
// + 4 + 10 = 47 bytes. The batch's own 5 bytes in front, kind and count, are not included.
std::size_t natsRecordEntrySize(const NatsSessionRecord::Message& message) {
    return 1 + 16 * message.recipients.size() + 4 + message.payload.size();
}

std::vector<std::uint8_t> encodeNatsRecord(const NatsSessionRecord& record) {
    std::vector<std::uint8_t> out;
    if (record.kind != NatsSessionRecord::Kind::batch)
        return {static_cast<std::uint8_t>(record.kind)};
    out.push_back(static_cast<std::uint8_t>(record.kind));
    // A batch without messages encodes to a count of 0, which decodeNatsRecord refuses.
    putU32(out, static_cast<std::uint32_t>(record.messages.size()));
    for (const auto& message : record.messages) {
        // The count has a single byte, and the decoder refuses the whole record above
        // maxRecipients.
        out.push_back(static_cast<std::uint8_t>(message.recipients.size()));
        for (const auto& recipient : message.recipients)
            out.insert(out.end(), recipient.id.bytes().begin(), recipient.id.bytes().end());
        putU32(out, static_cast<std::uint32_t>(message.payload.size()));
        out.insert(out.end(), message.payload.begin(), message.payload.end());
    }
    return out;
}

std::optional<NatsSessionRecord> decodeNatsRecord(std::span<const std::uint8_t> bytes) {
    Reader in{bytes};
    if (!in.has(1))
        return std::nullopt;
    NatsSessionRecord record;
    const auto kind = in.u8();
    if (kind == static_cast<std::uint8_t>(NatsSessionRecord::Kind::end) ||
        kind == static_cast<std::uint8_t>(NatsSessionRecord::Kind::joined) ||
        kind == static_cast<std::uint8_t>(NatsSessionRecord::Kind::split)) {
        // These kinds are one byte long; anything after it makes the record malformed.
        if (in.has(1))
            return std::nullopt;
        record.kind = static_cast<NatsSessionRecord::Kind>(kind);
        return record;
    }
    if (kind != static_cast<std::uint8_t>(NatsSessionRecord::Kind::batch) || !in.has(4))
        return std::nullopt;
    const auto count = in.u32();
    if (count == 0 || count > maxBatchEntries)
        return std::nullopt;
    for (std::uint32_t i = 0; i < count; ++i) {
        NatsSessionRecord::Message message;
        if (!in.has(1))
            return std::nullopt;
        const auto recipients = in.u8();
        // Covers the identifiers and the payload length after them in one check, so the reads
        // below need none: 3 recipients require 52 bytes.
        if (recipients > maxRecipients || !in.has(16 * std::size_t{recipients} + 4))
            return std::nullopt;
        for (int r = 0; r < recipients; ++r) {
            std::array<std::uint8_t, 16> id{};
            for (auto& b : id)
                b = in.u8();
            message.recipients.push_back(SessionParticipant{UUID(id)});
        }
        const auto size = in.u32();
        if (size > maxNatsSessionMessage || !in.has(size))
            return std::nullopt;
        message.payload.assign(bytes.begin() + static_cast<std::ptrdiff_t>(in.at),
                               bytes.begin() + static_cast<std::ptrdiff_t>(in.at + size));
        in.at += size;
        record.messages.push_back(std::move(message));
    }
    if (in.has(1))
        return std::nullopt;
    return record;
}

std::vector<std::uint8_t> encodeNatsPresence(NatsPresence presence) {
    return {static_cast<std::uint8_t>(presence)};
}

std::optional<NatsPresence> decodeNatsPresence(std::span<const std::uint8_t> bytes) {
    // The range is that of NatsPresence's values; a new one must be let in here too, or receivers
    // drop it.
    if (bytes.size() != 1 || bytes[0] < 1 || bytes[0] > 3)
        return std::nullopt;
    return static_cast<NatsPresence>(bytes[0]);
}

// Keeps the first 16 bytes of the key's SHA-256. Six bits then give way to the UUID's version and
// variant, leaving 122 from the hash: a seventh byte of 0x5A becomes 0x8A.
SessionParticipant natsParticipant(const std::string& userPublicKey) {
    const auto digest = Sha256::hash(userPublicKey);
    std::array<std::uint8_t, 16> bytes{};
    std::copy(digest.begin(), digest.begin() + 16, bytes.begin());
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x80); // version 8: derived
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    return SessionParticipant{UUID(bytes)};
}

std::string natsMessageSubject(const std::string& session, const std::string& user) {
    return std::string(natsMessagePrefix) + "." + session + "." + user;
}

std::string natsPresenceSubject(const std::string& session, const std::string& user) {
    return std::string(natsPresencePrefix) + "." + session + "." + user;
}

std::optional<std::string> natsSubjectSender(const std::string& subject, const std::string& prefix,
                                             const std::string& session) {
    const std::string head = prefix + "." + session + ".";
    // The key has exactly 56 characters, so with a head of "pd.S1." the subject must have 62. This
    // also ensures that user[0] below exists.
    if (subject.size() != head.size() + 56 || subject.compare(0, head.size(), head) != 0)
        return std::nullopt;
    std::string user = subject.substr(head.size());
    if (user[0] != 'U' || !base32Decode(user))
        return std::nullopt;
    return user;
}

} // namespace host
