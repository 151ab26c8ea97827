#pragma once

namespace platform {

// The analytics context of a screen or match; a transport reports multiplayer or singleplayer.
enum class AnalyticsContext {
    menu,
    lobby,
    multiplayer,
    multiplayerRestart,
    singleplayerRestart,
    singleplayer,
    asyncChess
};

} // namespace platform
