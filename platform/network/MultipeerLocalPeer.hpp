#pragma once

#include "host/session/PeerToPeer.hpp"
#include "host/storage/KeyValueStore.hpp"

namespace platform {

// This device as nearby devices see it. Its name is a random identifier made once per install
// and kept in the user defaults, never the device's name: a nearby stranger learns nothing
// about the owner, and the participant id derived from it stays the same across launches.
struct MultipeerLocalPeer {
    // The process's one local peer, made on first use (thread-safe).
    static const host::PeerId& peerId();
    // The install's identifier from the store, made and stored when missing or malformed.
    static std::string installIdentifier(host::KeyValueStore& store);

    static constexpr const char* identifierKey = "multipeerPeerIdentifier";
};

} // namespace platform
