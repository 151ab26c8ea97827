#pragma once

#include "app/GameView.hpp"

namespace app {

// Starts a single-player match of a game with its default configuration and seating, for the
// games whose table exists; nothing for the others.
std::optional<Path> startSingleplayerSession(GameId game, const platform::AppDatabase& appDatabase,
                                             const runner::SessionServices& services);

} // namespace app
