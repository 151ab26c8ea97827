/*
 * Mirrors the game service's sign-in state for views and holds the one service page on screen,
 * plus the access point requests. Signing in enters through authenticate, which either shows the
 * sign-in page or goes straight to refresh; the observer it registers calls refresh again later.
 * Changes to what views read are announced with objectWillChange before the fields are written.
 */
#include "platform/ingame/GameServiceViewManager.hpp"

#include <algorithm>

namespace platform {

GameServiceViewManager::GameServiceViewManager(std::shared_ptr<host::GameService> gameService)
    : gameService_(std::move(gameService)) {}

GameServiceViewManager::~GameServiceViewManager() {
    // The registered callback holds a bare pointer to this object, so it must be removed before
    // the object goes.
    if (observer_ && gameService_)
        gameService_->removeAuthenticationObserver(*observer_);
}

void GameServiceViewManager::authenticate(host::WritingDirection layoutDirection) {
    if (!gameService_)
        return;
    // Every call installs the handler again, with this screen's direction.
    layoutDirection_ = layoutDirection;
    // Registered once however often authenticate runs; a second observer would overwrite the only
    // token the destructor can remove.
    if (!observer_) {
        observer_ = gameService_->addAuthenticationObserver([this] { refresh(); });
    }
    if (!gameService_->localPlayer().isAuthenticated) {
        // The service's sign-in page; the state is left as it is.
        showSignIn();
        return;
    }
    refresh();
}

// Reached only after authenticate has found a service, hence no null check here.
void GameServiceViewManager::refresh() {
    const auto player = gameService_->localPlayer();
    // A player who signs out later stays authenticated for the life of the manager.
    if (!player.isAuthenticated)
        return;
    const auto placement = layoutDirection_ == host::WritingDirection::rightToLeft
                               ? GameServiceAccessPointPlacement::topLeading
                               : GameServiceAccessPointPlacement::topTrailing;
    GameServiceAuthenticationState next;
    next.value = GameServiceAuthenticationState::authenticated{player.player, player.isUnderage,
                                                               player.isMultiplayerGamingRestricted};
    const bool signInShown =
        item_ && std::holds_alternative<GameServicePresentingItem::signIn>(item_->screen);
    // An unchanged player still gets through when the direction flips, say from topTrailing to
    // topLeading, or when the sign-in page has yet to be closed.
    if (next == authenticationState_ && placement == accessPointPlacement_ && !signInShown)
        return;
    objectWillChange();
    accessPointPlacement_ = placement;
    authenticationState_ = std::move(next);
    // A signed-in player no longer needs the sign-in page.
    if (signInShown)
        item_.reset();
}

void GameServiceViewManager::setChildIsPresented(bool presented) {
    if (presented == childIsPresented_)
        return;
    objectWillChange();
    childIsPresented_ = presented;
}

void GameServiceViewManager::showLeaderboard(std::string identifier,
                                             host::LeaderboardPlayerScopeKind playerScope,
                                             host::LeaderboardTimeScopeKind timeScope) {
    present({0, GameServicePresentingItem::leaderboard{std::move(identifier), playerScope, timeScope}});
}

// Replaces whatever page is showing. The caller's id (0 from showLeaderboard) is overwritten, so
// opening the same leaderboard twice gives two distinct items.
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
    // Entries are appended, not merged: requester 7 asking for true and then false leaves two
    // entries, in that order.
    accessPoint_.emplace_back(requester, visible);
}

void GameServiceViewManager::withdrawAccessPoint(std::uint64_t requester) {
    objectWillChange();
    // Drops all of the requester's entries at once; an unknown requester removes nothing.
    accessPoint_.erase(std::remove_if(accessPoint_.begin(), accessPoint_.end(),
                                      [requester](const auto& entry) { return entry.first == requester; }),
                       accessPoint_.end());
}

} // namespace platform
