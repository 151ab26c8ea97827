/*
 * Answers the placement, hit and sinking questions for a single board from its ship map and its
 * list of attack points. Hits and sinkings are not stored but worked out from those two fields on
 * each call, so a change to either shows in the next answer. The hit, miss, sunk and targeting
 * questions find a ship through shipType. Placement goes through isPositionBlocked instead,
 * because a ship being moved has to be left out of the search.
 */
#include "games/seabattle/rules/SeaBattleGameBoardNetworked.hpp"

#include "games/seabattle/rules/SeaBattleLog.hpp"

#include "platform/foundation/FatalError.hpp"

#include <algorithm>

namespace seabattle {

namespace {

// How far an anchor may lie off the board and still be worth a full check: beyond any ship's
// reach (two cells) the pose cannot fit, and its cells are never computed.
constexpr std::int64_t anchorMargin = 8;

// The lower bound is tested first, so value - anchorMargin cannot underflow, and no sum with size
// is formed that could overflow. With size 10 the accepted values run from -8 to 17.
bool isNear(std::int64_t value, std::int64_t size) {
    return value >= -anchorMargin && value - anchorMargin < size;
}

template <typename Cells> bool contains(const Cells& cells, const GridPosition& position) {
    return std::find(cells.begin(), cells.end(), position) != cells.end();
}

std::string quotedList(const SeaBattleShipCells& cells) {
    std::string text = "[";
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            text += ", ";
        text += "\"" + cells[i].description() + "\"";
    }
    return text + "]";
}

} // namespace

SeaBattleGameBoardNetworked SeaBattleGameBoardNetworked::make(std::int64_t seat, std::int64_t width,
                                                              std::int64_t height) {
    SeaBattleGameBoardNetworked board;
    board.seat = seat;
    board.width = width;
    board.height = height;
    return board;
}

bool SeaBattleGameBoardNetworked::isInside(const GridPosition& position) const {
    return position.x >= 0 && position.y >= 0 && position.x < width && position.y < height;
}

bool SeaBattleGameBoardNetworked::isAttacked(const GridPosition& position) const {
    return contains(attackPoints, position);
}

std::optional<SeaBattleShipType> SeaBattleGameBoardNetworked::shipType(const GridPosition& position) const {
    if (!isInside(position))
        return std::nullopt;
    // The loop does not stop at the first match: should ships overlap, the last type in map order
    // wins. descriptiveShip follows the same rule, so both name the same ship.
    std::optional<SeaBattleShipType> found;
    for (const auto& [type, ship] : ships) {
        if (contains(ship.occupiedPositions(), position))
            found = type;
    }
    return found;
}

std::optional<SeaBattleDescriptiveShipAt>
SeaBattleGameBoardNetworked::descriptiveShip(const GridPosition& position) const {
    if (!isInside(position))
        return std::nullopt;
    std::optional<SeaBattleDescriptiveShipAt> found;
    for (const auto& [type, ship] : ships) {
        const auto cells = ship.occupiedPositions();
        const auto at = std::find(cells.begin(), cells.end(), position);
        // The index counts within occupiedPositions, so the ship's third cell gives 2.
        if (at != cells.end())
            found = SeaBattleDescriptiveShipAt{type, static_cast<std::int64_t>(at - cells.begin())};
    }
    return found;
}

bool SeaBattleGameBoardNetworked::isPositionBlocked(const GridPosition& position,
                                                    std::optional<SeaBattleShipType> excluding) const {
    if (!isInside(position))
        return true;
    for (const auto& [type, ship] : ships) {
        // An empty `excluding` differs from every type, so then no ship is left out.
        if (type != excluding && contains(ship.occupiedPositions(), position))
            return true;
    }
    return false;
}

bool SeaBattleGameBoardNetworked::canPlaceShip(SeaBattleShipType type, const SeaBattlePose& pose,
                                               std::optional<SeaBattleShipType> excluding,
                                               bool withDebug) const {
    if (withDebug) {
        logGameMessageLazily([&] {
            return "Checking if ship " + std::string(caseName(type)) + " can be placed in pose " +
                   pose.debugDescription() + ":";
        });
        printLayout();
    }
    // Has to precede shipCells: with an anchor near the integer limits, adding a cell offset could
    // overflow. On a board 10 wide, x = 18 is refused here, while x = 17 passes and is turned down
    // by the cell check below.
    if (!isNear(pose.position.x, width) || !isNear(pose.position.y, height)) {
        if (withDebug)
            logGameMessage("Pose " + pose.debugDescription() + " lies far outside the board");
        return false;
    }
    const auto cells = shipCells(type, pose);
    if (withDebug)
        logGameMessageLazily([&] { return "Ship tiles: " + quotedList(cells); });
    bool blocked = false;
    // Goes on after the first blocked cell so that the debug log can name each one; the result is
    // the same either way.
    for (const GridPosition& cell : cells) {
        if (isPositionBlocked(cell, excluding)) {
            blocked = true;
            if (withDebug)
                logGameMessage("There is a block at " + cell.vectorDescription());
        }
    }
    return !blocked;
}

std::vector<GridPosition> SeaBattleGameBoardNetworked::shipHitPositions() const {
    std::vector<GridPosition> hits;
    for (const GridPosition& point : attackPoints) {
        if (hasShip(point))
            hits.push_back(point);
    }
    return hits;
}

std::vector<GridPosition> SeaBattleGameBoardNetworked::missedPositions() const {
    std::vector<GridPosition> misses;
    for (const GridPosition& point : attackPoints) {
        if (!hasShip(point))
            misses.push_back(point);
    }
    return misses;
}

// The first cell not yet attacked settles the answer. A type missing from the board ends in
// fatalError, so look it up first, as the position overloads do through shipType.
bool SeaBattleGameBoardNetworked::isShipSunk(SeaBattleShipType type) const {
    const auto found = ships.find(type);
    if (found == ships.end())
        platform::fatalError("Ship of type " + std::string(caseName(type)) + " didn't exist in board");
    for (const GridPosition& cell : found->second.occupiedPositions()) {
        if (!isAttacked(cell))
            return false;
    }
    return true;
}

bool SeaBattleGameBoardNetworked::isShipSunk(const GridPosition& position) const {
    const auto type = shipType(position);
    return type && isShipSunk(*type);
}

// Not the negation of isShipSunk: for open water or a cell off the board both are false.
bool SeaBattleGameBoardNetworked::isShipAfloat(const GridPosition& position) const {
    const auto type = shipType(position);
    return type && !isShipSunk(*type);
}

bool SeaBattleGameBoardNetworked::areAllShipsSunk() const {
    // all_of is true for an empty range, so without this test a board with no ships placed would
    // count as destroyed.
    if (ships.empty())
        return false;
    return std::all_of(ships.begin(), ships.end(),
                       [&](const auto& entry) { return isShipSunk(entry.first); });
}

bool SeaBattleGameBoardNetworked::couldHoldShip(const std::vector<GridPosition>& positions) const {
    for (const GridPosition& position : positions) {
        if (!isInside(position))
            return false;
        // A hit on a ship still afloat passes, and so does a cell not yet attacked, whether or not
        // a ship lies there, so the answer gives away no hidden ship. An empty list yields true.
        const auto type = shipType(position);
        if (!type) {
            if (isAttacked(position))
                return false;
        } else if (isShipSunk(*type)) {
            return false;
        }
    }
    return true;
}

void SeaBattleGameBoardNetworked::printLayout() const {
    logGameMessageLazily([&] { return layoutText(); });
}

std::string SeaBattleGameBoardNetworked::layoutText() const {
    std::string text = "Board Layout:\n";
    for (std::int64_t y = 0; y < 10; ++y) {
        for (std::int64_t x = 0; x < 10; ++x) {
            // The grid is ten by ten whatever the board's size: cells beyond a smaller board print
            // as a dot. Attacks are not shown.
            const auto type = x < width && y < height ? shipType({x, y}) : std::nullopt;
            if (type) {
                text += layoutLetter(*type);
                text += ' ';
            } else {
                text += "\u00B7 ";
            }
        }
        text += '\n';
    }
    return text;
}

} // namespace seabattle
