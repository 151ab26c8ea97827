#pragma once

#include "games/seabattle/session/SeaBattle.hpp"
#include "games/seabattle/session/SeaBattleBotVisuals.hpp"

#include "platform/contract/PlayerSlots.hpp"

#include <cstdint>
#include <map>

namespace seabattle {

// What only this device keeps of a match and never sends: who sits where, and every seat's
// avatar (its brain paces the seat's bot). The scene itself lives with the table.
struct SeaBattleGameDataLocal {
    platform::GamePlayerSlots<SeaBattle> playerSlots;
    // Every seat's avatar, by seat.
    std::map<std::int64_t, SeaBattleBotVisuals> botVisuals;
    // Counts the changes of the match (executions applied, state switches). A bot is asked once
    // per change: a second ask of the same position would only repeat the first one's move.
    std::uint64_t changes = 0;
};

} // namespace seabattle
