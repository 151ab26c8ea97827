#pragma once

#include "platform/contract/PlayerName.hpp"

#include <compare>
#include <cstdint>
#include <functional>
#include <string>

namespace platform {

// A device's person in a network session. Equal, ordered and hashed by `id` only:
// the display name and emoji are presentation.
struct NetworkParticipant {
    std::int64_t id = 0;
    PlayerName displayName;
    std::string emoji;

    friend bool operator==(const NetworkParticipant& a, const NetworkParticipant& b) { return a.id == b.id; }
    friend std::strong_ordering operator<=>(const NetworkParticipant& a, const NetworkParticipant& b) {
        return a.id <=> b.id;
    }
    // For log lines: the emoji of the id, never the `emoji` a peer sent.
    std::string description() const;
};

// The emoji of participant id 0, the local player of a single-player match.
inline constexpr const char* firstParticipantEmoji = "\U0001F4AF";

} // namespace platform

template <> struct std::hash<platform::NetworkParticipant> {
    std::size_t operator()(const platform::NetworkParticipant& p) const noexcept {
        return std::hash<std::int64_t>{}(p.id);
    }
};
