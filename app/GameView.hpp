#pragma once

#include "app/DeepLink.hpp"
#include "app/GameList.hpp"
#include "app/GroupSessions.hpp"
#include "app/Path.hpp"
#include "host/gameservice/GameService.hpp"
#include "host/ui/View.hpp"
#include "platform/analytics/AnalyticsSessionContext.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "runner/SessionServices.hpp"
#include "uicomponents/menus/OptionsView.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace app {

// Links opened from outside, kept until the root router is on screen to follow them.
class LinkInbox {
public:
    void open(DeepLink link) {
        pending_.push_back(std::move(link));
        arrived_.send();
    }
    std::vector<DeepLink> take() { return std::exchange(pending_, {}); }
    const host::PassthroughSubject<host::Void>& arrived() const { return arrived_; }

private:
    std::vector<DeepLink> pending_;
    host::PassthroughSubject<host::Void> arrived_;
};

// What the root router shares with every screen below it.
struct GameViewServices {
    // The analytics session, made when first asked for if it was not yet.
    std::function<std::shared_ptr<platform::AnalyticsSessionContext>()> analytics;
    // The services a new session borrows (asset loader, sound, game service...).
    std::function<runner::SessionServices()> sessionServices;
    // Starts the menu music whenever the game list comes on screen.
    std::function<void()> playMenuMusic;
    // The signed-in player, for the lobby.
    std::shared_ptr<host::GameService> gameService;
    // Group sessions offered to this device (hosted, joined, or from a link).
    std::shared_ptr<SessionOffers> offers = std::make_shared<SessionOffers>();
    // Links opened from outside.
    std::shared_ptr<LinkInbox> links = std::make_shared<LinkInbox>();
    // What the options screens use, from the main menu and from a match's options menu.
    ui::OptionsServices options;
};

// Builds the route that starts a single-player session of a game from the game list, or
// nothing for a game that cannot be played yet.
using SessionStarter =
    std::function<std::optional<Path>(GameId, const platform::AppDatabase&, const runner::SessionServices&)>;

// The root router: the main menu, a lobby, a running game or the version-mismatch screen, one
// at a time. Every runner event but a leaderboard request brings the player back to the main
// menu. While it is on screen it listens for offered group sessions and follows opened links.
host::ui::View GameView(GameViewServices services, platform::AppDatabase appDatabase,
                        SessionStarter startSession);

} // namespace app
