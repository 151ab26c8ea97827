/*
 * Rebuilds a match's scores, flip counts and winner from its record. Each entry is played on a
 * scratch board to learn its flips, which are then booked to the seat that placed.
 */
#include "games/reversi/rules/ReversiGameStatistics.hpp"

#include "games/reversi/rules/RuleKeeper.hpp"

namespace reversi {

// The board starts empty but the figures are not reset, so a second call adds to the first.
void ReversiGameStatistics::replay(const std::vector<PlayerMoveData>& moves) {
    RuleKeeper scratch(std::make_shared<BoardModel>());
    for (const PlayerMoveData& move : moves) {
        if (!isValidSeat(move.playerID) || !isValidTile(move.tileIndex))
            continue;
        const auto flips = static_cast<int>(scratch.applyMove(move.playerID, move.tileIndex).size());
        registerPlacement(move.playerID, flips);
        const int total = scoreWhite + scoreBlack;
        const bool anyMove = scratch.hasPossibleMove(0) || scratch.hasPossibleMove(1);
        // The bound of 5 keeps the opening, where nobody can move yet, from being judged.
        if (total >= tileCount || (!anyMove && total >= 5))
            decideWinner();
    }
}

// Flipped discs change sides, so the total grows by exactly one: from 2 to 2, a black placement
// with 1 flip gives black 4, white 1.
void ReversiGameStatistics::registerPlacement(int seat, int flips) {
    if (seat != 0) {
        scoreWhite += flips + 1;
        flipsWhite += flips;
        scoreBlack -= flips;
    } else {
        scoreBlack += flips + 1;
        flipsBlack += flips;
        scoreWhite -= flips;
    }
}

void ReversiGameStatistics::decideWinner() {
    if (scoreWhite > scoreBlack) {
        winner = "White";
    } else if (scoreWhite < scoreBlack) {
        winner = "Black";
    } else {
        winner = "Draw";
    }
}

} // namespace reversi
