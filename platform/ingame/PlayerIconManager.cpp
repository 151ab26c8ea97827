/*
 * Keeps the latest icon and at most one callback per player id, so a request and its icon may
 * arrive in either order.
 */
#include "platform/ingame/PlayerIconManager.hpp"

namespace platform {

void PlayerIconManager::requestIcon(const std::string& playerId, Callback callback) {
    if (auto found = cache_.find(playerId); found != cache_.end() && callback)
        callback(found->second);
    callbacks_[playerId] = std::move(callback);
}

void PlayerIconManager::cancelRequest(const std::string& playerId) {
    callbacks_.erase(playerId);
}

void PlayerIconManager::provideIcon(const std::string& playerId, ReadyPlayerIcon icon) {
    cache_[playerId] = icon;
    if (auto found = callbacks_.find(playerId); found != callbacks_.end() && found->second) {
        // A copy: the callback may replace or cancel its own request.
        auto callback = found->second;
        // Passes the local icon rather than the cache entry, which the callback could overwrite by
        // providing another icon.
        callback(icon);
    }
}

} // namespace platform
