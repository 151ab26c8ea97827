#pragma once

#include <array>

namespace reversi {

// One placed disc of a match record: the seat that placed it and its square.
struct PlayerMoveData {
    int playerID = 0;
    int tileIndex = 0;

    friend bool operator==(const PlayerMoveData&, const PlayerMoveData&) = default;
};

// The four placements of the starting position, the first entries of every match record.
inline constexpr std::array<PlayerMoveData, 4> openingMoves{{{0, 28}, {1, 27}, {0, 35}, {1, 36}}};

} // namespace reversi
