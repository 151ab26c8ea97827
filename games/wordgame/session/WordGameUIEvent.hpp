#pragma once

namespace wordgame {

// What the word game's in-game interface asks of the running puzzle.
enum class WordGameUIEvent { dismissMenu, showUseHintMenu, confirmUseHint, showStatistics };

} // namespace wordgame
