/*
 * Checks a match snapshot from the outside in and returns a text for the first contradiction it
 * meets, or nothing. The seat count and the number of boards come first, then each board with its
 * ships, then the seat numbers and the data of the running state. The order matters: later steps
 * divide by the seat count, and ship cells are computed only for anchors already found on the
 * board.
 */
#include "games/seabattle/rules/SeaBattleGameSerialized.hpp"

#include "games/seabattle/rules/SeaBattleLimits.hpp"

#include <cmath>
#include <set>

namespace seabattle {

namespace {

std::string seatText(std::int64_t seat) {
    return std::to_string(seat);
}

bool isSeat(std::int64_t seat, std::int64_t seatCount) {
    return seat >= 0 && seat < seatCount;
}

std::optional<std::string> boardInconsistency(const SeaBattleGameBoardNetworked& board, std::int64_t index) {
    // Also rules out two boards for one seat, since each index occurs once.
    if (board.seat != index)
        return "board " + seatText(index) + " belongs to seat " + seatText(board.seat);
    if (board.width != boardWidth || board.height != boardHeight)
        return "board of seat " + seatText(index) + " is " + std::to_string(board.width) + " x " +
               std::to_string(board.height);
    // Shared by all ships of the board, so a cell taken by an earlier ship shows as a failed
    // insert.
    std::set<GridPosition> covered;
    for (const auto& [type, ship] : board.ships) {
        const std::string name(caseName(type));
        if (ship.shipType != type)
            return "the " + name + " entry of seat " + seatText(index) + " holds a " +
                   std::string(caseName(ship.shipType));
        if (ship.seat != board.seat)
            return "the " + name + " of seat " + seatText(index) + " claims seat " + seatText(ship.seat);
        // The anchor is one of the ship's cells: one off the board rules the pose out before
        // any offset is added to it.
        if (!board.isInside(ship.pose.position))
            return "the " + name + " of seat " + seatText(index) + " lies off the board";
        for (const GridPosition& cell : ship.occupiedPositions()) {
            // An anchor on the board is not enough: from column 9 a ship can still reach column
            // 10.
            if (!board.isInside(cell))
                return "the " + name + " of seat " + seatText(index) + " reaches off the board";
            if (!covered.insert(cell).second)
                return "the " + name + " of seat " + seatText(index) + " overlaps another ship";
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> SeaBattleGameSerialized::inconsistency() const {
    const auto& data = gameDataNetworked;
    // Past this test the seat count is exactly 2, so the remainders taken further down never
    // divide by zero.
    if (data.seatCount < minimumSeatCount || data.seatCount > maximumSeatCount)
        return "a match has " + std::to_string(minimumSeatCount) + " seats, not " + seatText(data.seatCount);
    if (static_cast<std::int64_t>(data.boards.size()) != data.seatCount)
        return std::to_string(data.boards.size()) + " boards for " + seatText(data.seatCount) + " seats";
    for (std::size_t i = 0; i < data.boards.size(); ++i) {
        if (auto problem = boardInconsistency(data.boards[i], static_cast<std::int64_t>(i)))
            return problem;
    }
    // Only the range is checked; a value that differs from the fighting state's attacking seat is
    // accepted.
    if (!isSeat(data.currentSeat, data.seatCount))
        return "current seat " + seatText(data.currentSeat) + " is no seat";
    if (const auto* fighting = stateSerialized.fightingData()) {
        if (!isSeat(fighting->attackingSeat, data.seatCount) ||
            !isSeat(fighting->targetSeat, data.seatCount) || fighting->attackingSeat == fighting->targetSeat)
            return "seat " + seatText(fighting->attackingSeat) + " cannot fire at seat " +
                   seatText(fighting->targetSeat);
        // The turn passes to the attacked seat with every missile, from seat 0 on: the boards
        // say whose turn it is, and a snapshot that says otherwise could never go on.
        std::int64_t fired = 0;
        // Reducing each count first keeps the sum small without changing its remainder. With two
        // seats, 3 and 4 attack points give 1 + 0 = 1, so seat 1 must be attacking and (1 + 1) % 2
        // = 0 is its target. With no attacks yet, seat 0 fires at seat 1, as in fresh fighting
        // data.
        for (const auto& board : data.boards)
            fired += static_cast<std::int64_t>(board.attackPoints.size() %
                                               static_cast<std::size_t>(data.seatCount));
        const std::int64_t attacker = fired % data.seatCount;
        if (fighting->attackingSeat != attacker || fighting->targetSeat != (attacker + 1) % data.seatCount)
            return "the turn of seat " + seatText(fighting->attackingSeat) + " does not follow the attacks";
    }
    if (const auto* intro = std::get_if<SeaBattleGameStateSerialized::intro>(&stateSerialized.value)) {
        // isfinite refuses infinities as well as NaN.
        if (!std::isfinite(intro->_0.accumulatedTime))
            return std::string("the intro's time is not a number");
    }
    if (const auto* over = std::get_if<SeaBattleGameStateSerialized::gameOver>(&stateSerialized.value)) {
        if (!std::isfinite(over->_0.time))
            return std::string("the game over time is not a number");
    }
    // Loading, placing ships and the fight intro carry no data, so nothing is left to check for
    // them.
    return std::nullopt;
}

} // namespace seabattle
