#pragma once

#include "games/reversi/rules/PlayerMoveData.hpp"

#include <optional>
#include <string>
#include <vector>

namespace reversi {

// The figures of one match, computed by replaying its record on a scratch board.
struct ReversiGameStatistics {
    int scoreWhite = 0;
    int scoreBlack = 0;
    int flipsWhite = 0;
    int flipsBlack = 0;
    // "White", "Black" or "Draw" once the match is over.
    std::optional<std::string> winner;

    // Applies a match record to the figures; on the empty record it yields the record's statistics.
    // Entries with a seat or tile out of range are skipped (they never reach a board).
    void replay(const std::vector<PlayerMoveData>& moves);
    void registerPlacement(int seat, int flips);
    void decideWinner();

    friend bool operator==(const ReversiGameStatistics&, const ReversiGameStatistics&) = default;
};

} // namespace reversi
