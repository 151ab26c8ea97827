#pragma once

namespace seabattle {

// What the in-game bar asks of a running match.
enum class SeaBattleInGameEvent { showStatistics };

} // namespace seabattle
