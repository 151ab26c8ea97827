#pragma once

#include "host/json/CodableMacros.hpp"
#include "platform/contract/PlayerCoding.hpp"
#include "platform/contract/PlayerData.hpp"

#include <vector>

namespace platform {

// The players in a lobby who sit in no seat, in insertion order. Changed only through insert,
// it holds at most one player per participant id; a decoded set is taken as it came.
struct NetworkPlayerSet {
    std::vector<NetworkPlayer> data;

    // Replaces every entry of the same participant in its place, or appends.
    void insert(const NetworkPlayer& player);
    void remove(const NetworkPlayer& player);
    void removeParticipant(const NetworkParticipant& participant);
    bool contains(const NetworkParticipant& participant) const;

    auto begin() const { return data.begin(); }
    auto end() const { return data.end(); }
    std::size_t size() const { return data.size(); }

    friend bool operator==(const NetworkPlayerSet&, const NetworkPlayerSet&) = default;
};
HOST_CODABLE(NetworkPlayerSet, data)

} // namespace platform
