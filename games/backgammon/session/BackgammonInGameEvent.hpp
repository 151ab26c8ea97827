#pragma once

namespace backgammon {

// What backgammon's own 2D controls ask of the running match.
enum class BackgammonInGameEvent {
    // The undo button of the button bar: takes back the last move of this turn.
    undo,
    // The statistics button of the button bar.
    showStatistics,
    // The bear-off button: plays the rest of a race.
    autoBearOff,
};

// The buttons of the in-game bar the match switches on and off (a button without a flag is on).
enum class BackgammonCustomButton { undo, showStatistics, autoBearOff };

} // namespace backgammon
