/*
 * Turns the game service's sign-in state and the screens' requests into observable state for the
 * interface. Signing in runs from `authenticate` to `refresh`, at once or later through the
 * service's observer, while every page request goes through `present`, which holds one item at a
 * time. Changes to the published state are announced before they are made.
 */
#include "platform/ingame/GameKitViewManager.hpp"

#include <algorithm>

namespace platform {

GameKitViewManager::GameKitViewManager(std::shared_ptr<host::GameService> gameService)
    : gameService_(std::move(gameService)) {}

GameKitViewManager::~GameKitViewManager() {
    // The observer's callback captures `this`, so it must be gone before the manager is.
    if (observer_ && gameService_)
        gameService_->removeAuthenticationObserver(*observer_);
}

void GameKitViewManager::authenticate(host::WritingDirection layoutDirection) {
    if (!gameService_)
        return;
    // Every call installs the handler again, with this screen's direction.
    layoutDirection_ = layoutDirection;
    // Registered once however often this is called; a later call still counts, because `refresh`
    // reads the direction stored above.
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

void GameKitViewManager::refresh() {
    const auto player = gameService_->localPlayer();
    // A player who signs out later stays authenticated for the life of the manager.
    if (!player.isAuthenticated)
        return;
    const auto placement = layoutDirection_ == host::WritingDirection::rightToLeft
                               ? GameServiceAccessPointPlacement::topLeading
                               : GameServiceAccessPointPlacement::topTrailing;
    GameKitAuthenticationState next;
    next.value = GameKitAuthenticationState::authenticated{player.player, player.isUnderage,
                                                           player.isMultiplayerGamingRestricted};
    // An open sign-in page counts as a change by itself: if it was requested while the player was
    // already signed in, state and placement compare equal, yet the page must still close.
    const bool signInShown = item_ && std::holds_alternative<PresentingItem::signIn>(item_->screen);
    if (next == authenticationState_ && placement == accessPointPlacement_ && !signInShown)
        return;
    objectWillChange();
    accessPointPlacement_ = placement;
    authenticationState_ = std::move(next);
    // A signed-in player no longer needs the sign-in page.
    if (signInShown)
        item_.reset();
}

void GameKitViewManager::setChildIsPresented(bool presented) {
    // Repeating the current value notifies nobody, which spares observers a needless update.
    if (presented == childIsPresented_)
        return;
    objectWillChange();
    childIsPresented_ = presented;
}

void GameKitViewManager::showLeaderboard(std::string identifier, host::LeaderboardPlayerScopeKind playerScope,
                                         host::LeaderboardTimeScopeKind timeScope) {
    present({0, PresentingItem::leaderboard{std::move(identifier), playerScope, timeScope}});
}

void GameKitViewManager::present(PresentingItem item) {
    objectWillChange();
    // Replaces the 0 the callers pass. Ids start at 1 and rise, so asking for the same leaderboard
    // twice gives two unequal items, and the second counts as a new request.
    item.id = nextItemId_++;
    item_ = std::move(item);
}

void GameKitViewManager::dismiss() {
    if (!item_)
        return;
    objectWillChange();
    item_.reset();
}

void GameKitViewManager::requestAccessPoint(std::uint64_t requester, bool visible) {
    objectWillChange();
    accessPointState_.state.push_back({requester, visible});
}

void GameKitViewManager::withdrawAccessPoint(std::uint64_t requester) {
    objectWillChange();
    // Removes the requester's entries wherever they lie, so screens may leave in any order. If
    // screen 1 asked for true and screen 2 then for false, the point is inactive; once 2
    // withdraws, 1's wish is in force again.
    std::erase_if(accessPointState_.state,
                  [requester](const GameKitAccessPointState::State& entry) { return entry.id == requester; });
}

} // namespace platform
