#pragma once

#include "app/GameList.hpp"
#include "app/Path.hpp"
#include "host/ui/View.hpp"
#include "platform/analytics/AnalyticsSessionContext.hpp"
#include "platform/contract/AppDatabase.hpp"
#include "runner/SessionServices.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace app {

// What the root router shares with every screen below it.
struct GameViewServices {
    std::shared_ptr<platform::AnalyticsSessionContext> analytics;
    // The services a new session borrows (asset loader, sound, game service...).
    std::function<runner::SessionServices()> sessionServices;
    // Starts the menu music whenever the game list comes on screen.
    std::function<void()> playMenuMusic;
};

// Builds the route that starts a single-player session of a game from the game list, or
// nothing for a game that cannot be played yet.
using SessionStarter =
    std::function<std::optional<Path>(GameId, const platform::AppDatabase&, const runner::SessionServices&)>;

// The root router: the main menu or a running game, one at a time. Every runner event but a
// leaderboard request brings the player back to the main menu.
host::ui::View GameView(GameViewServices services, platform::AppDatabase appDatabase, SessionStarter startSession);

} // namespace app
