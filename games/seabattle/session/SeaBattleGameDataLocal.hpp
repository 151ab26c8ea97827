#pragma once

#include "games/seabattle/session/SeaBattle.hpp"
#include "games/seabattle/session/SeaBattleBotVisuals.hpp"
#include "games/seabattle/session/SeaBattleGameBoardLocal.hpp"

#include "host/scene/Entity.hpp"
#include "platform/contract/PlayerSlots.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace seabattle {

// One seat's scene objects; the table builds them (visuals).
class SeaBattleSeatInstance;

// What only this device keeps of a match and never sends: who sits where, every seat's scene
// and local board, every seat's avatar (its brain paces the seat's bot) and the missiles in
// flight. Main loop only.
class SeaBattleGameDataLocal {
public:
    // One empty local board per seat, board i of seat i; no seats, avatars or missiles yet.
    SeaBattleGameDataLocal(platform::GamePlayerSlots<SeaBattle> playerSlots, std::int64_t seatCount);

    platform::GamePlayerSlots<SeaBattle> playerSlots;
    // Every seat's scene objects, by seat, as the table records them.
    std::map<std::int64_t, std::shared_ptr<SeaBattleSeatInstance>> seats;
    // One per seat; the list keeps its length for the match.
    std::vector<std::shared_ptr<SeaBattleGameBoardLocal>> boards;
    // Every seat's avatar, by seat.
    std::map<std::int64_t, SeaBattleBotVisuals> botVisuals;
    // The missile clones flying now.
    std::vector<std::shared_ptr<host::Entity>> missilesInFlight;
    // Counts the changes of the match (executions applied, state switches). A bot is asked once
    // per change: a second ask of the same position would only repeat the first one's move.
    std::uint64_t changes = 0;

    // The board of the seat, the last one when several match; a seat without one ends the
    // program.
    SeaBattleGameBoardLocal& board(std::int64_t seat) const;
    // The seat's scene objects; a seat without them ends the program.
    SeaBattleSeatInstance& seat(std::int64_t id) const;
    // The seat's avatar; a seat without one ends the program.
    SeaBattleBotVisuals& botVisualsForSeat(std::int64_t seat);
    const SeaBattleBotVisuals& botVisualsForSeat(std::int64_t seat) const;
};

} // namespace seabattle
