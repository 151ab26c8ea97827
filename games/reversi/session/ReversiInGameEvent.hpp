#pragma once

namespace reversi {

// What reversi's own 2D controls ask of the running match.
enum class ReversiInGameEvent {
    // The statistics button of the button bar: show the statistics page.
    showStatistics,
};

} // namespace reversi
