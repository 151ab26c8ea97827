#pragma once

#include "host/json/UUID.hpp"
#include "platform/contract/NetworkParticipant.hpp"

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

// The emoji of a participant id: entry |id| mod 1,295 of the participant emoji table. The
// magnitude is taken in unsigned arithmetic, so the most negative id (2^63) has an entry too.
const std::string& emojiForId(std::int64_t id);

// The participant id derived from a stable text: the first 8 bytes of its SHA-256 digest,
// read little-endian as a signed number.
std::int64_t participantIdFromText(std::string_view text);

// A participant of a group session, from its session identifier (upper-case UUID text).
NetworkParticipant participantFromSessionParticipant(const host::UUID& sessionParticipantId);
// A nearby peer, from its peer name; the name is also its display name.
NetworkParticipant participantFromPeer(const std::string& peerName);
// A player of the game service, from its alias.
NetworkParticipant participantFromGamePlayer(const std::string& alias);
// A participant known only by its id.
NetworkParticipant participantFromId(std::int64_t id);

// The text form of a participant in log lines: the emoji of its id (not the emoji it carries,
// which came from a peer).
std::string participantLogText(const NetworkParticipant& participant);

} // namespace platform
