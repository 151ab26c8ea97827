#pragma once

#include "games/seabattle/rules/SeaBattleGameSerialized.hpp"
#include "games/seabattle/rules/SeaBattleLimits.hpp"

namespace seabattle::testing {

// A match in the fight: each seat's fleet locked, its ships side by side down the board from
// (0, 2), every other column.
inline SeaBattleGameSerialized fightingMatch() {
    SeaBattleGameSerialized match;
    match.gameDataNetworked =
        SeaBattleGameDataNetworked::make(2, boardWidth, boardHeight, host::UUID::random());
    for (std::int64_t seat = 0; seat < 2; ++seat) {
        auto& board = match.gameDataNetworked.board(seat);
        std::int64_t row = 0;
        for (SeaBattleShipType type : allShipTypes)
            board.ships[type] = {type, seat, {{row++ * 2, 2}, SeaBattleOrientation::southNorth}};
        board.shipsLocked = true;
    }
    match.stateSerialized.value = SeaBattleGameStateSerialized::fighting{};
    return match;
}

} // namespace seabattle::testing
