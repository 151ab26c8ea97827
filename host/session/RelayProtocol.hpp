#pragma once

#include "host/json/UUID.hpp"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace host {

// The frames between a device and the session relay. Each frame on the wire is a 4-byte
// big-endian length, then its kind, then its body. The relay stamps every message with the
// sending connection's identifier, so a device cannot speak for another.
struct RelayFrame {
    enum class Kind : std::uint8_t { hello = 1, send = 2, leave = 3, end = 4, members = 10, message = 11, ended = 12 };
    Kind kind = Kind::hello;
    UUID participant;                 // hello: who joins; message: the sender
    std::string sessionName;          // hello
    std::vector<UUID> participants;   // send: recipients; members: the active set
    std::vector<std::uint8_t> payload; // send, message
};

// Frames larger than this are refused (a peer cannot make the other side allocate more).
inline constexpr std::size_t maxRelayFrameSize = 1 << 20;

std::vector<std::uint8_t> encodeRelayFrame(const RelayFrame& frame);
// The body after the length prefix; nothing for a malformed frame.
std::optional<RelayFrame> decodeRelayFrame(std::span<const std::uint8_t> body);

} // namespace host
