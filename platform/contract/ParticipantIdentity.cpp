/*
 * Builds participants from whatever identifies them: a session UUID, a peer name, an alias or a
 * bare id. Text is hashed to an id and the emoji is looked up from that id, so devices that hash
 * the same text arrive at the same participant id and emoji.
 */
#include "platform/contract/ParticipantIdentity.hpp"

#include "platform/foundation/StringHash.hpp"
#include "platform/contract/ParticipantEmojis.hpp"

namespace platform {

const std::string& emojiForId(std::int64_t id) {
    const auto& table = participantEmojis();
    // Id -3 casts to 2^64 - 3, and subtracting that from 0 wraps to 3, so -3 and 3 share an entry.
    const std::uint64_t magnitude =
        id < 0 ? 0 - static_cast<std::uint64_t>(id) : static_cast<std::uint64_t>(id);
    return table[static_cast<std::size_t>(magnitude % table.size())];
}

std::int64_t participantIdFromText(std::string_view text) {
    return sha256(text);
}

NetworkParticipant participantFromSessionParticipant(const host::UUID& sessionParticipantId) {
    // The hash depends on the exact characters, so the UUID's letter case must be the same on
    // every device.
    const auto id = participantIdFromText(sessionParticipantId.uuidString());
    return NetworkParticipant{id, PlayerName::defaultName(), emojiForId(id)};
}

NetworkParticipant participantFromPeer(const std::string& peerName) {
    const auto id = participantIdFromText(peerName);
    return NetworkParticipant{id, PlayerName::custom(peerName), emojiForId(id)};
}

NetworkParticipant participantFromGamePlayer(const std::string& alias) {
    const auto id = participantIdFromText(alias);
    return NetworkParticipant{id, PlayerName::custom(alias), emojiForId(id)};
}

NetworkParticipant participantFromId(std::int64_t id) {
    return NetworkParticipant{id, PlayerName::defaultName(), emojiForId(id)};
}

std::string participantLogText(const NetworkParticipant& participant) {
    return emojiForId(participant.id);
}

} // namespace platform
