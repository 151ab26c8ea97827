/*
 * Counts shots, hits and sunk ships board by board and books them to the seat that fires at that
 * board, then names the winner.
 */
#include "games/seabattle/rules/SeaBattleGameStatistics.hpp"

#include "platform/foundation/IntegerArithmetic.hpp"

#include <algorithm>

namespace seabattle {

SeaBattleGameStatistics::SeaBattleGameStatistics(const std::vector<SeaBattleGameBoardNetworked>& boards,
                                                 std::int64_t seatCount) {
    // Leaves zeros and no winner; the remainders below need a positive divisor.
    if (seatCount <= 0)
        return;
    for (const auto& board : boards) {
        // The inner remainder comes before the + 1, so even the largest seat value cannot
        // overflow. With two seats, the board of seat 1 gives (1 + 1) mod 2 = 0: its attack points
        // are White's.
        const std::int64_t attacker =
            platform::positiveModulo(platform::positiveModulo(board.seat, seatCount) + 1, seatCount);
        const auto fired = static_cast<std::int64_t>(board.attackPoints.size());
        const auto hit = static_cast<std::int64_t>(board.shipHitPositions().size());
        // The types come from the board's own map, so isShipSunk cannot meet a missing one.
        const auto sunk = static_cast<std::int64_t>(
            std::count_if(board.ships.begin(), board.ships.end(),
                          [&](const auto& entry) { return board.isShipSunk(entry.first); }));
        if (attacker == 0) {
            missilesFiredWhite = fired;
            missilesHitWhite = hit;
            missilesMissedWhite = fired - hit;
            shipsSunkWhite = sunk;
        } else if (attacker == 1) {
            missilesFiredBlack = fired;
            missilesHitBlack = hit;
            missilesMissedBlack = fired - hit;
            shipsSunkBlack = sunk;
        }
        // Should several fleets be destroyed, the last such board decides.
        if (board.areAllShipsSunk())
            winnerIndex = attacker;
    }
    if (winnerIndex == 0)
        winner = "White";
    else if (winnerIndex == 1)
        winner = "Black";
}

} // namespace seabattle
