#pragma once

namespace yacht {

// What the in-game interface tells the game: the statistics button was pressed.
enum class YachtInGameEvent : int { stats = 0 };

} // namespace yacht
