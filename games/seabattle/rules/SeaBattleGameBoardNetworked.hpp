#pragma once

#include "games/seabattle/rules/GridPosition.hpp"
#include "games/seabattle/rules/SeaBattleShipInstanceNetworked.hpp"

#include "host/json/Codable.hpp"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace seabattle {

// One seat's board as every device holds it: its fleet, whether the owner confirmed the
// placement, and every position fired at it. It answers all rule questions of the game.
// A plain value: copies are deep, so a bot or a snapshot never shares it with the match.
struct SeaBattleGameBoardNetworked {
    // The seat whose fleet lies here; attacks on it come from the other seat.
    std::int64_t seat = 0;
    std::int64_t width = 10;
    std::int64_t height = 10;
    // At most one ship per type; the key equals the ship's type. Ordered by type, so the
    // coded form and every tie are stable.
    std::map<SeaBattleShipType, SeaBattleShipInstanceNetworked> ships;
    bool shipsLocked = false;
    // In the order of the attacks; an executed attack is appended, duplicates included.
    std::vector<GridPosition> attackPoints;

    static SeaBattleGameBoardNetworked make(std::int64_t seat, std::int64_t width, std::int64_t height);

    bool isInside(const GridPosition& position) const;
    bool hasShip(SeaBattleShipType type) const { return ships.contains(type); }
    bool hasAllShips() const { return ships.size() == fleetSize; }
    bool isAttacked(const GridPosition& position) const;

    // The ship covering the cell; nothing outside the board or on open water.
    std::optional<SeaBattleShipType> shipType(const GridPosition& position) const;
    bool hasShip(const GridPosition& position) const { return shipType(position).has_value(); }
    std::optional<SeaBattleDescriptiveShipAt> descriptiveShip(const GridPosition& position) const;

    // Outside the board, or covered by a ship other than the excluded type.
    bool isPositionBlocked(const GridPosition& position,
                           std::optional<SeaBattleShipType> excluding = std::nullopt) const;

    // Whether a ship of the type fits in the pose: every cell inside and on no other ship
    // (ships may touch). `excluding` keeps a moved ship from blocking itself. With withDebug
    // every step and every blocked cell goes to the debug log. A pose whose anchor lies far
    // outside the board is refused before any cell is computed.
    bool canPlaceShip(SeaBattleShipType type, const SeaBattlePose& pose,
                      std::optional<SeaBattleShipType> excluding = std::nullopt,
                      bool withDebug = false) const;

    // Attack points on a ship, and those on open water or off the board; in attack order,
    // duplicates kept. Every attack point is in exactly one of the two.
    std::vector<GridPosition> shipHitPositions() const;
    std::vector<GridPosition> missedPositions() const;

    // Every cell of the ship of that type has been attacked. The type must be on the board:
    // callers ask only about ships they found there.
    bool isShipSunk(SeaBattleShipType type) const;
    bool isShipSunk(const GridPosition& position) const;
    bool isShipAfloat(const GridPosition& position) const;
    // The fleet is destroyed; a board without ships never is.
    bool areAllShipsSunk() const;

    // Whether, from what the attacker knows, a ship still afloat could cover all the cells:
    // none off the board, on a known miss or on a sunk ship.
    bool couldHoldShip(const std::vector<GridPosition>& positions) const;

    // "Board Layout:" and ten rows of ten cells: the ship letter or a middle dot.
    std::string layoutText() const;
    // Writes that text to the game's debug log, as one message.
    void printLayout() const;

    friend bool operator==(const SeaBattleGameBoardNetworked&, const SeaBattleGameBoardNetworked&) = default;
};

HOST_CODABLE(SeaBattleGameBoardNetworked, seat, width, height, ships, shipsLocked, attackPoints)

} // namespace seabattle
