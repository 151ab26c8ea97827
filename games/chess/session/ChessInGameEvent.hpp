#pragma once

namespace chess {

// What chess's own 2D controls ask of the running match.
enum class ChessInGameEvent {
    // The options menu's forfeit button: the local player gives up.
    forfeit,
    // The statistics button of the button bar: show the statistics page.
    stats,
};

} // namespace chess
