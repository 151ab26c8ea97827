#pragma once

namespace yacht {

// What the in-game interface tells the game: the throw button of the bar (or the keyboard), and
// the statistics button.
enum class YachtInGameEvent { throwDice, showStatistics };

} // namespace yacht
