/*
 * Builds the boards and matches that the sea battle tests start from. newMatch gives two empty
 * boards, and fightingMatch fills and locks them directly, without going through the referee.
 */
#pragma once

#include "games/seabattle/rules/SeaBattleGameSerialized.hpp"
#include "games/seabattle/rules/SeaBattleLimits.hpp"

#include <array>
#include <utility>

namespace seabattle::testing {

// One fixed id, so that matches built separately can compare equal.
inline const host::UUID matchId = *host::UUID::parse("E621E1F8-C36C-495A-93FC-0C247A3E6E5F");

// A fleet standing in columns 0, 2, 4, 6 and 8 of the top rows, all pointing southNorth:
// carrier (0,0)-(0,4), battleship (2,0)-(2,3), cruiser (4,0)-(4,2), submarine (6,0)-(6,2),
// destroyer (8,0)-(8,1).
inline void placeFleet(SeaBattleGameBoardNetworked& board) {
    // These are anchors, not top cells: the carrier at (0,2) reaches from y = 4 to y = 0.
    const std::array<std::pair<SeaBattleShipType, GridPosition>, 5> fleet{
        {{SeaBattleShipType::carrier, {0, 2}},
         {SeaBattleShipType::battleship, {2, 2}},
         {SeaBattleShipType::cruiser, {4, 1}},
         {SeaBattleShipType::submarine, {6, 1}},
         {SeaBattleShipType::destroyer, {8, 1}}}};
    for (const auto& [type, position] : fleet)
        board.ships[type] = {type, board.seat, {position, SeaBattleOrientation::southNorth}};
}

// The ship must be on the board. Cells are added without looking for earlier attacks, and the turn
// is not adjusted.
inline void sinkShip(SeaBattleGameBoardNetworked& board, SeaBattleShipType type) {
    for (const GridPosition& cell : board.ships.at(type).occupiedPositions())
        board.attackPoints.push_back(cell);
}

inline SeaBattleGameSerialized newMatch(SeaBattleGameStateSerialized state = {
                                            SeaBattleGameStateSerialized::placingShips{}}) {
    return {SeaBattleGameDataNetworked::make(2, boardWidth, boardHeight, matchId), std::move(state)};
}

// Both fleets placed and locked, seat 0 about to fire at seat 1.
inline SeaBattleGameSerialized fightingMatch() {
    // Only the ceasefire is set here; the seats keep the type's defaults, seat 0 firing at seat 1.
    SeaBattleFightingDataNetworked turn;
    turn.isCeasefire = false;
    auto match = newMatch({SeaBattleGameStateSerialized::fighting{turn}});
    for (auto& board : match.gameDataNetworked.boards) {
        placeFleet(board);
        board.shipsLocked = true;
    }
    return match;
}

} // namespace seabattle::testing
