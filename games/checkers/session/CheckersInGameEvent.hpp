#pragma once

namespace checkers {

// What checkers' own 2D controls ask of the running match.
enum class CheckersInGameEvent {
    // The local player gives up (the pause menu's confirmed forfeit).
    forfeit,
    // The statistics button of the button bar.
    showStatistics,
};

} // namespace checkers
