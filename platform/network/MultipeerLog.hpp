#pragma once

#include "host/session/PeerToPeer.hpp"
#include "platform/contract/ParticipantIdentity.hpp"
#include "platform/foundation/Logging.hpp"

#include <string>

namespace platform {

// The network log lines of pairing devices over the local radio (browsing and listening).
inline void logNetwork(const std::string& message) {
    logMessage(message, LogCategory::network);
}

// How a peer stands in those lines: its participant's log text.
inline std::string emojiOf(const host::PeerId& peer) {
    return participantLogText(participantFromPeer(peer.displayName));
}

} // namespace platform
