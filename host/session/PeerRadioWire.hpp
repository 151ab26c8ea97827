#pragma once

#include "host/session/PeerToPeer.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>

namespace host {

// What nearby radios say to each other: discovery datagrams over UDP, and the frames of one
// session link over TCP. Everything here comes from the local network, so every decoder checks
// sizes, character sets and ranges and says why it refused.

inline constexpr std::size_t maxDiscoveryDatagramSize = 1024;
inline constexpr std::size_t maxHandshakeSize = 4096;
// The largest packet a session carries; larger sends are refused, larger frames close the link.
inline constexpr std::size_t maxPeerDataSize = 1 << 20;

// A service type: 1 to 63 characters of lower-case letters, digits and hyphens.
bool isValidServiceType(const std::string& text);
// A peer's advertised name: 1 to 64 characters of letters, digits, '.', '_' and '-'.
bool isValidPeerName(const std::string& text);

struct DiscoveryDatagram {
    enum class Kind { here, gone, query };
    Kind kind = Kind::here;
    std::uint64_t instance = 0; // the sending radio, so that a radio ignores its own datagrams
    std::string serviceType;
    PeerId peer;                   // here and gone
    std::uint16_t sessionPort = 0; // here: where the peer takes invitations
    std::map<std::string, std::string> info;
    friend bool operator==(const DiscoveryDatagram&, const DiscoveryDatagram&) = default;
};

Bytes encodeDiscoveryDatagram(const DiscoveryDatagram& datagram);
// Nothing, with the reason in `why`, for a datagram that is oversized or malformed.
std::optional<DiscoveryDatagram> decodeDiscoveryDatagram(std::span<const std::uint8_t> bytes,
                                                         std::string& why);

// A link frame is a 4-byte big-endian length, then the kind byte, then the payload.
enum class PeerFrameKind : std::uint8_t { invite = 1, accept = 2, decline = 3, data = 4, bye = 5 };
inline constexpr std::size_t peerFrameHeaderSize = 4;
inline constexpr std::size_t maxPeerFrameBody = 1 + maxPeerDataSize;

Bytes encodePeerFrame(PeerFrameKind kind, std::span<const std::uint8_t> payload = {});
// The body length a frame header announces; nothing when it is zero or too large.
std::optional<std::size_t> peerFrameBodySize(std::span<const std::uint8_t, peerFrameHeaderSize> header);

struct PeerInvite {
    std::string serviceType;
    PeerId from;
    PeerId to;
    Bytes context;
    friend bool operator==(const PeerInvite&, const PeerInvite&) = default;
};

Bytes encodePeerInvite(const PeerInvite& invite);
std::optional<PeerInvite> decodePeerInvite(std::span<const std::uint8_t> payload, std::string& why);
Bytes encodePeerAccept(const PeerId& peer);
std::optional<PeerId> decodePeerAccept(std::span<const std::uint8_t> payload, std::string& why);

} // namespace host
