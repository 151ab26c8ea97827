/*
 * Converts relay frames between RelayFrame and bytes. encodeRelayFrame returns a complete frame
 * with its length prefix, while decodeRelayFrame takes the body alone, so whoever reads the stream
 * must strip the prefix first. Numbers are big-endian and identifiers are 16 raw bytes. A session
 * name or payload has no length of its own: it comes last and runs to the end of the body.
 */
#include "host/session/RelayProtocol.hpp"

#include <array>

namespace host {

namespace {

// Keeps the low 16 bits, so the value must be at most 65535; this bounds the participants one
// frame can list.
void putU16(std::vector<std::uint8_t>& out, std::size_t v)
{
    out.push_back(static_cast<std::uint8_t>(v >> 8));
    out.push_back(static_cast<std::uint8_t>(v));
}

void putUuid(std::vector<std::uint8_t>& out, const UUID& id)
{
    const auto& b = id.bytes();
    out.insert(out.end(), b.begin(), b.end());
}

// Reads a body from front to back. A read past the end clears `ok`, returns zeros and leaves `at`
// in place; `ok` is not set again, so the decoder can read several fields and test once at the
// end.
struct Reader {
    std::span<const std::uint8_t> data;
    std::size_t at = 0;
    bool ok = true;
    std::size_t u16()
    {
        if (at + 2 > data.size()) return ok = false, 0;
        const std::size_t v = (std::size_t{data[at]} << 8) | data[at + 1];
        at += 2;
        return v;
    }
    UUID uuid()
    {
        UUID::Bytes b{};
        if (at + 16 > data.size()) return ok = false, UUID(b);
        for (auto& x : b) x = data[at++];
        return UUID(b);
    }
    std::vector<std::uint8_t> rest()
    {
        std::vector<std::uint8_t> r(data.begin() + static_cast<std::ptrdiff_t>(at), data.end());
        at = data.size();
        return r;
    }
};

} // namespace

std::vector<std::uint8_t> encodeRelayFrame(const RelayFrame& frame)
{
    std::vector<std::uint8_t> body;
    body.reserve(1 + 16 + frame.sessionName.size() + 2 + 16 * frame.participants.size() + frame.payload.size());
    body.push_back(static_cast<std::uint8_t>(frame.kind));
    // The order of fields must match decodeRelayFrame. Kinds that reach the default case consist
    // of the kind byte alone, so a leave is 00 00 00 01 03 on the wire.
    switch (frame.kind) {
    case RelayFrame::Kind::hello:
        putUuid(body, frame.participant);
        body.insert(body.end(), frame.sessionName.begin(), frame.sessionName.end());
        break;
    case RelayFrame::Kind::send:
    case RelayFrame::Kind::members:
        putU16(body, frame.participants.size());
        for (const auto& p : frame.participants) putUuid(body, p);
        if (frame.kind == RelayFrame::Kind::send) body.insert(body.end(), frame.payload.begin(), frame.payload.end());
        break;
    case RelayFrame::Kind::message:
        putUuid(body, frame.participant);
        body.insert(body.end(), frame.payload.begin(), frame.payload.end());
        break;
    default: break;
    }
    // The prefix goes in last, when the size is known, and does not count itself. A send to one
    // recipient with 3 payload bytes has a body of 1 + 2 + 16 + 3 = 22, so it starts 00 00 00 16.
    const auto n = static_cast<std::uint32_t>(body.size());
    const std::array<std::uint8_t, 4> length = {static_cast<std::uint8_t>(n >> 24), static_cast<std::uint8_t>(n >> 16),
                                                static_cast<std::uint8_t>(n >> 8), static_cast<std::uint8_t>(n)};
    body.insert(body.begin(), length.begin(), length.end());
    return body;
}

std::optional<RelayFrame> decodeRelayFrame(std::span<const std::uint8_t> body)
{
    if (body.empty() || body.size() > maxRelayFrameSize) return std::nullopt;
    RelayFrame frame;
    const auto kind = body[0];
    Reader r{body.subspan(1)};
    switch (kind) {
    case 1: {
        frame.kind = RelayFrame::Kind::hello;
        frame.participant = r.uuid();
        auto name = r.rest();
        frame.sessionName.assign(name.begin(), name.end());
        break;
    }
    case 2:
    case 10: {
        frame.kind = kind == 2 ? RelayFrame::Kind::send : RelayFrame::Kind::members;
        const auto n = r.u16();
        // Testing `ok` ends the loop at the first missing identifier, so a count of 65535 in a
        // short frame costs one failed read, not thousands.
        for (std::size_t i = 0; i < n && r.ok; ++i) frame.participants.push_back(r.uuid());
        if (kind == 2) frame.payload = r.rest();
        break;
    }
    case 11:
        frame.kind = RelayFrame::Kind::message;
        frame.participant = r.uuid();
        frame.payload = r.rest();
        break;
    case 3: frame.kind = RelayFrame::Kind::leave; break;
    case 4: frame.kind = RelayFrame::Kind::end; break;
    case 12: frame.kind = RelayFrame::Kind::ended; break;
    default: return std::nullopt;
    }
    // Bytes left over are refused as well as missing ones: a leave followed by one extra byte is
    // malformed.
    if (!r.ok || r.at != r.data.size()) return std::nullopt;
    return frame;
}

} // namespace host
