/*
 * Keeps a vector of players keyed by participant id through linear scans, ignoring the rest of a
 * player's data when matching.
 */
#include "platform/contract/NetworkPlayerSet.hpp"

#include <algorithm>

namespace platform {

void NetworkPlayerSet::insert(const NetworkPlayer& player) {
    bool replaced = false;
    // The loop goes on after a match, because a decoded set may hold an id twice and no stale copy
    // may remain.
    for (auto& entry : data) {
        if (entry.networkParticipant.id == player.networkParticipant.id) {
            entry = player;
            replaced = true;
        }
    }
    if (!replaced)
        data.push_back(player);
}

void NetworkPlayerSet::remove(const NetworkPlayer& player) {
    removeParticipant(player.networkParticipant);
}

void NetworkPlayerSet::removeParticipant(const NetworkParticipant& participant) {
    std::erase_if(data, [&](const NetworkPlayer& p) { return p.networkParticipant.id == participant.id; });
}

bool NetworkPlayerSet::contains(const NetworkParticipant& participant) const {
    return std::any_of(data.begin(), data.end(),
                       [&](const NetworkPlayer& p) { return p.networkParticipant.id == participant.id; });
}

} // namespace platform
