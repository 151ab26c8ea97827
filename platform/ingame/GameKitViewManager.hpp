#pragma once

#include "host/gameservice/GameService.hpp"
#include "platform/foundation/QFString.hpp"
#include "host/reactive/Published.hpp"
#include "host/text/Locale.hpp"
#include "host/ui/Component.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// Whether the local player is signed in to the game service, with the flags screens need.
struct GameKitAuthenticationState {
    struct authenticated {
        host::GameServicePlayer player;
        bool isUnderage = false;
        bool isMultiplayerGamingRestricted = false;
        bool operator==(const authenticated&) const = default;
    };
    struct unauthenticated {
        bool operator==(const unauthenticated&) const = default;
    };
    std::variant<unauthenticated, authenticated> value;
    bool isAuthenticated() const { return std::holds_alternative<authenticated>(value); }
    bool operator==(const GameKitAuthenticationState&) const = default;
};

// One game-service screen to present over everything: the sign-in page, one leaderboard or the
// page of leaderboards. Our own 2D screens draw them (ui::GameServiceScreen).
struct PresentingItem {
    struct signIn {
        bool operator==(const signIn&) const = default;
    };
    struct leaderboard {
        std::string identifier;
        host::LeaderboardPlayerScopeKind playerScope = host::LeaderboardPlayerScopeKind::global;
        host::LeaderboardTimeScopeKind timeScope = host::LeaderboardTimeScopeKind::allTime;
        bool operator==(const leaderboard&) const = default;
    };
    struct dashboard {
        bool operator==(const dashboard&) const = default;
    };
    std::uint64_t id = 0; // identity: every request is a new item
    std::variant<signIn, leaderboard, dashboard> screen;
    bool operator==(const PresentingItem&) const = default;
};

// The screens' requests for the game service's access point, a stack: each screen that cares
// pushes its wish when it comes on screen and takes it back when it leaves; the last entry is
// the one in force, and with none the access point is inactive.
class GameKitAccessPointState {
public:
    struct State {
        std::uint64_t id = 0; // the requesting screen
        bool visible = false;
    };
    std::vector<State> state;

    bool isActive() const { return !state.empty() && state.back().visible; }
};

// Where the game service's access point sits on the screen.
enum class GameServiceAccessPointPlacement { topTrailing, topLeading };

// Signs the local player in to the game service and presents its screens. Owned by the
// application's root for its whole life. Once the player is signed in the state stays
// authenticated for the manager's life; nothing sets it back. Main loop only.
class GameKitViewManager : public host::ui::ObservableObject {
public:
    explicit GameKitViewManager(std::shared_ptr<host::GameService> gameService);
    ~GameKitViewManager() override;

    const std::optional<PresentingItem>& item() const { return item_; }
    const GameKitAuthenticationState& authenticationState() const { return authenticationState_; }
    const std::shared_ptr<host::GameService>& gameService() const { return gameService_; }
    // Whether the service overlay that came on screen last lies inside a presentation (a sheet
    // or a pushed page); only overlays that match it host the service's cover.
    bool childIsPresented() const { return childIsPresented_; }
    void setChildIsPresented(bool presented);

    // Reads the player now and follows later sign-ins; a player not signed in gets the sign-in
    // page. A signed-in player places the access point by the screen's layout direction: top
    // trailing left to right, top leading right to left.
    void authenticate(host::WritingDirection layoutDirection = host::WritingDirection::leftToRight);
    GameServiceAccessPointPlacement accessPointPlacement() const { return accessPointPlacement_; }
    void showSignIn() { present({0, PresentingItem::signIn{}}); }
    void showLeaderboard(std::string identifier, host::LeaderboardPlayerScopeKind playerScope,
                         host::LeaderboardTimeScopeKind timeScope);
    void showDashboard() { present({0, PresentingItem::dashboard{}}); }
    void dismiss();

    // The leaderboards the page of leaderboards lists (the service answers only for known ones).
    const std::vector<std::string>& leaderboardIdentifiers() const { return leaderboardIdentifiers_; }
    void setLeaderboardIdentifiers(std::vector<std::string> identifiers) {
        leaderboardIdentifiers_ = std::move(identifiers);
    }
    // A leaderboard's name as players read it; a leaderboard without one is listed under its
    // identifier.
    void setLeaderboardTitle(const std::string& identifier, QFString title) {
        leaderboardTitles_.insert_or_assign(identifier, std::move(title));
    }
    const QFString* leaderboardTitle(const std::string& identifier) const {
        const auto found = leaderboardTitles_.find(identifier);
        return found == leaderboardTitles_.end() ? nullptr : &found->second;
    }

    // Which screens want the access point (a stack of requests; the last one wins).
    void requestAccessPoint(std::uint64_t requester, bool visible);
    void withdrawAccessPoint(std::uint64_t requester);
    bool isAccessPointActive() const { return accessPointState_.isActive(); }
    const GameKitAccessPointState& accessPointState() const { return accessPointState_; }

private:
    void present(PresentingItem item);
    void refresh();

    std::shared_ptr<host::GameService> gameService_;
    std::optional<PresentingItem> item_;
    GameKitAuthenticationState authenticationState_;
    bool childIsPresented_ = false;
    host::WritingDirection layoutDirection_ = host::WritingDirection::leftToRight;
    GameServiceAccessPointPlacement accessPointPlacement_ = GameServiceAccessPointPlacement::topTrailing;
    std::optional<host::GameService::ObserverId> observer_;
    std::uint64_t nextItemId_ = 1;
    GameKitAccessPointState accessPointState_;
    std::vector<std::string> leaderboardIdentifiers_;
    std::map<std::string, QFString> leaderboardTitles_;
};

} // namespace platform
