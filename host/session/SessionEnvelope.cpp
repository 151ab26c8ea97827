/*
 * Packs a participant's numbered message with a signature, and checks and unpacks such bytes on
 * arrival. Signing and opening both rebuild the same signed byte string, so its layout must change
 * in both at once. The session name and the sender's key are signed but not sent: the receiver
 * supplies them, and a wrong one fails the signature. Judging the number against earlier ones is a
 * separate step left to the caller.
 */
#include "host/session/SessionEnvelope.hpp"

namespace host {
namespace {

// Highest byte first: 258 becomes six zero bytes, then 1 and 2.
void putU64(std::vector<std::uint8_t>& out, std::uint64_t value) {
    for (int shift = 56; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void putText(std::vector<std::uint8_t>& out, const std::string& text) {
    putU64(out, text.size());
    out.insert(out.end(), text.begin(), text.end());
}

// What the signature covers: a tag of this use, the session, the sender, the channel, the
// number and the body, each with its length so no two combinations read alike.
std::vector<std::uint8_t> signedBytes(const std::string& session, const std::string& sender,
                                      SessionEnvelope::Channel channel, std::uint64_t sequence,
                                      std::span<const std::uint8_t> body) {
    std::vector<std::uint8_t> out;
    // The 64 is the fixed part: the 23-character tag, four 8-byte lengths, the channel byte and
    // the 8-byte sequence.
    out.reserve(64 + session.size() + sender.size() + body.size());
    putText(out, "playden session message");
    putText(out, session);
    putText(out, sender);
    out.push_back(static_cast<std::uint8_t>(channel));
    putU64(out, sequence);
    putU64(out, body.size());
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

} // namespace

std::vector<std::uint8_t> SessionEnvelope::sign(const NatsKey& key, const std::string& session) const {
    std::vector<std::uint8_t> out{format, static_cast<std::uint8_t>(channel)};
    putU64(out, sequence);
    out.insert(out.end(), body.begin(), body.end());
    const auto signature = key.sign(signedBytes(session, key.publicKey(), channel, sequence, body));
    out.insert(out.end(), signature.begin(), signature.end());
    return out;
}

SessionEnvelope::Opened SessionEnvelope::open(std::span<const std::uint8_t> bytes,
                                              const std::string& senderKey, const std::string& session,
                                              Channel channel) {
    if (bytes.empty())
        return {std::nullopt, Fault::malformed};
    // Before signatures, a record began with its kind (1 to 3) and a notice was that byte alone.
    if (bytes[0] != format)
        return {std::nullopt, bytes[0] >= 1 && bytes[0] <= 3 ? Fault::olderFormat : Fault::malformed};
    // With 74 bytes the body is empty, which is allowed; anything shorter would make the
    // subtraction below wrap around.
    if (bytes.size() < overhead || bytes[1] != static_cast<std::uint8_t>(channel))
        return {std::nullopt, Fault::malformed};
    SessionEnvelope envelope;
    envelope.channel = channel;
    for (std::size_t i = 2; i < 10; ++i)
        envelope.sequence = (envelope.sequence << 8) | bytes[i];
    const auto body = bytes.subspan(10, bytes.size() - overhead);
    const auto signature = bytes.subspan(bytes.size() - 64);
    // The number and body count for nothing until this passes, so the envelope is returned only
    // afterwards.
    if (!NatsKey::verify(senderKey, signedBytes(session, senderKey, channel, envelope.sequence, body),
                         signature))
        return {std::nullopt, Fault::badSignature};
    envelope.body.assign(body.begin(), body.end());
    return {std::move(envelope), Fault::none};
}

// With last at 4, numbers up to 4 are replayed, 5 is next and 6 is a gap. At the largest 64-bit
// value every number is replayed, so last + 1 is not reached and cannot wrap.
SequenceVerdict judgeStreamSequence(std::uint64_t last, std::uint64_t sequence) {
    if (sequence <= last)
        return SequenceVerdict::replayed;
    if (sequence != last + 1)
        return SequenceVerdict::gap;
    return SequenceVerdict::next;
}

} // namespace host
