#pragma once

#include "host/scene/TextureResource.hpp"
#include "platform/contract/PlayerIcon.hpp"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

namespace platform {

// A player's game-service photo, ready for 2D and for 3D.
struct ReadyPlayerIcon {
    PlayerIconImage image;
    std::shared_ptr<host::TextureResource> texture;
};

// The session's registry of player icons by player identifier, with at most one pending
// request per player. Name tags ask for an icon and keep drawing their own until it comes.
// Main loop only.
class PlayerIconManager {
public:
    using Callback = std::function<void(const ReadyPlayerIcon&)>;

    // Answers at once when the icon is known, and in every case keeps the callback as the
    // player's pending request (replacing an earlier one, which is never called).
    void requestIcon(const std::string& playerId, Callback callback);
    // Forgets the player's pending request, if any.
    void cancelRequest(const std::string& playerId);
    // Stores the player's icon and answers the pending request, which stays pending.
    void provideIcon(const std::string& playerId, ReadyPlayerIcon icon);

    bool hasPendingRequest(const std::string& playerId) const { return callbacks_.count(playerId) > 0; }

private:
    std::unordered_map<std::string, ReadyPlayerIcon> cache_;
    std::unordered_map<std::string, Callback> callbacks_;
};

} // namespace platform
