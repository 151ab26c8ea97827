#pragma once

#include "host/session/NatsKey.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace host {

// What every participant puts inside the seal: its own running number and what it says,
// signed with its session key over the session, its user key, the number and the body. The
// seal keeps outsiders out; the signature proves which participant spoke, whatever the
// server lets others publish, and the number (strictly rising per sender) makes an old
// message worth nothing when played again.
//
// Layout: format byte, kind of channel byte, sequence (8 bytes, big-endian), body, signature
// (64 bytes).
struct SessionEnvelope {
    // Records in the stream are numbered 1, 2, 3... without a gap; presence notices only rise.
    enum class Channel : std::uint8_t { stream = 1, presence = 2 };
    static constexpr std::uint8_t format = 0x5D;
    static constexpr std::size_t overhead = 1 + 1 + 8 + 64;

    Channel channel = Channel::stream;
    std::uint64_t sequence = 0;
    std::vector<std::uint8_t> body;

    std::vector<std::uint8_t> sign(const NatsKey& key, const std::string& session) const;

    enum class Fault { none, malformed, olderFormat, badSignature };
    struct Opened;
    // Checks the bytes against the user key the message's subject names.
    static Opened open(std::span<const std::uint8_t> bytes, const std::string& senderKey,
                       const std::string& session, Channel channel);
};

struct SessionEnvelope::Opened {
    std::optional<SessionEnvelope> envelope;
    Fault fault = Fault::none;
};

// Why a numbered message is refused, or nothing when it is the one expected next.
// `last` is the last number taken from that sender (0: none yet).
enum class SequenceVerdict { next, replayed, gap };
SequenceVerdict judgeStreamSequence(std::uint64_t last, std::uint64_t sequence);

} // namespace host
