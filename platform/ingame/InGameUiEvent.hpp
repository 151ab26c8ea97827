#pragma once

#include "platform/analytics/Leaderboards.hpp"

#include <variant>

namespace platform {

// What an in-game screen asks of the running session. Screens send it and never wait for an
// answer; the runner scene is the only receiver.
template <typename Game> struct InGameUiEvent {
    struct didPressOpenLeaderboard {
        typename Game::Leaderboards leaderboard;
        LeaderboardPlayerScope playerScope;
        LeaderboardTimeScope timeScope;
    };
    // Restart the match from exactly this creation data; nothing closes.
    struct restart {
        typename Game::GameCreationDataType state;
    };
    // The game's own action, handed unchanged to the game instance.
    struct gameEvent {
        typename Game::InGameUIEvent event;
    };
    struct dismissMenu {};
    struct didPressRestart {};
    struct didPressQuit {};
    struct didPressOptions {};

    std::variant<didPressOpenLeaderboard, restart, gameEvent, dismissMenu, didPressRestart, didPressQuit,
                 didPressOptions>
        value;
};

} // namespace platform
