#include "platform/ingame/GameServiceViewManager.hpp"

#include <algorithm>

namespace platform {

GameServiceViewManager::GameServiceViewManager(std::shared_ptr<host::GameService> gameService)
    : gameService_(std::move(gameService)) {}

GameServiceViewManager::~GameServiceViewManager() {
    if (observer_ && gameService_)
        gameService_->removeAuthenticationObserver(*observer_);
}

void GameServiceViewManager::authenticate() {
    if (!gameService_)
        return;
    if (!observer_) {
        observer_ = gameService_->addAuthenticationObserver([this] { refresh(); });
    }
    refresh();
    if (!authenticationState_.isAuthenticated())
        showSignIn();
}

void GameServiceViewManager::refresh() {
    GameServiceAuthenticationState next;
    const auto player = gameService_->localPlayer();
    if (player.isAuthenticated)
        next.value = GameServiceAuthenticationState::authenticated{player.player, player.isUnderage,
                                                                   player.isMultiplayerGamingRestricted};
    if (next == authenticationState_)
        return;
    objectWillChange();
    authenticationState_ = std::move(next);
    // A signed-in player no longer needs the sign-in page.
    if (authenticationState_.isAuthenticated() && item_ &&
        std::holds_alternative<GameServicePresentingItem::signIn>(item_->screen))
        item_.reset();
}

void GameServiceViewManager::showLeaderboard(std::string identifier,
                                             host::LeaderboardPlayerScopeKind playerScope,
                                             host::LeaderboardTimeScopeKind timeScope) {
    present({0, GameServicePresentingItem::leaderboard{std::move(identifier), playerScope, timeScope}});
}

void GameServiceViewManager::present(GameServicePresentingItem item) {
    objectWillChange();
    item.id = nextItemId_++;
    item_ = std::move(item);
}

void GameServiceViewManager::dismiss() {
    if (!item_)
        return;
    objectWillChange();
    item_.reset();
}

void GameServiceViewManager::requestAccessPoint(std::uint64_t requester, bool visible) {
    objectWillChange();
    accessPoint_.emplace_back(requester, visible);
}

void GameServiceViewManager::withdrawAccessPoint(std::uint64_t requester) {
    objectWillChange();
    accessPoint_.erase(std::remove_if(accessPoint_.begin(), accessPoint_.end(),
                                      [requester](const auto& entry) { return entry.first == requester; }),
                       accessPoint_.end());
}

} // namespace platform
