#pragma once

#include "host/session/PeerToPeer.hpp"
#include "host/storage/KeyValueStore.hpp"

#include <cstdint>
#include <string>

namespace platform {

// This device as nearby devices see it. The name a device would show nearby is, here, a random
// identifier made once per install and kept in the user defaults, never the machine's name: a
// nearby stranger learns nothing about the owner. A short random suffix made once per process
// follows it, so the participant id derived from it stays the same until the program restarts.
struct MultipeerLocalPeer {
    // The process's one local peer, made on first use (thread-safe).
    static const host::PeerId& peerId();
    // The install's identifier from the store, made and stored when missing or malformed.
    static std::string installIdentifier(host::KeyValueStore& store);
    // The device's name, "-", then the first three base-36 digits of the magnitude of the
    // random bits read as a signed 64-bit number.
    static std::string displayName(const std::string& deviceName, std::uint64_t randomBits);

    static constexpr const char* identifierKey = "multipeerPeerIdentifier";
};

} // namespace platform
