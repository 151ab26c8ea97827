#pragma once

#include "games/reversi/rules/PlayerMoveData.hpp"

#include <vector>

namespace reversi::testing {

// A match record: the four opening placements, then `moves`.
inline std::vector<PlayerMoveData> withOpening(const std::vector<PlayerMoveData>& moves) {
    std::vector<PlayerMoveData> record(openingMoves.begin(), openingMoves.end());
    record.insert(record.end(), moves.begin(), moves.end());
    return record;
}

} // namespace reversi::testing
