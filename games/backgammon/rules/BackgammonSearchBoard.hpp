#pragma once

#include "games/backgammon/rules/BackgammonBoardState.hpp"
#include "games/backgammon/rules/BackgammonPositionEncoding.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace backgammon {

// A board reduced to what a search needs: how many pieces of which colour stand where, without
// piece identities or move histories. Points are in the board's raw order (index 0 is light's
// 1-point): light moves towards index 0 and bears off below it, dark towards index 23 and bears
// off above it. Small and cheap to copy, compare and hash, so a look-ahead can generate and
// remember tens of thousands of them per decision.
struct BackgammonSearchBoard {
    std::array<std::int8_t, 24> points{}; // light's pieces positive, dark's negative
    std::array<std::int8_t, 2> bar{};     // indexed by colour: light 0, dark 1
    std::array<std::int8_t, 2> off{};

    static BackgammonSearchBoard of(const BackgammonBoardState& board);

    // Whether the colour has borne off every piece.
    bool hasWon(BackgammonColor color) const { return off[index(color)] == 15; }
    // The evaluator's encoding, exactly as encodeBoard gives it for the full board.
    BackgammonEncoding encoding(BackgammonColor sideToMove) const;

    static std::size_t index(BackgammonColor color) { return color == BackgammonColor::light ? 0 : 1; }
    friend bool operator==(const BackgammonSearchBoard&, const BackgammonSearchBoard&) = default;
};

struct BackgammonSearchBoardHash {
    std::size_t operator()(const BackgammonSearchBoard& board) const noexcept;
};

// Every distinct board the mover can leave with the roll, under the same rules as the game's
// move tree: as many dice played as possible, and the larger die when only one of two can be. A
// roll that allows no move leaves no board (the board stays as it is). Order: first found first.
std::vector<BackgammonSearchBoard> finalSearchBoards(const BackgammonSearchBoard& board,
                                                     BackgammonColor mover, int dice1, int dice2);

} // namespace backgammon
