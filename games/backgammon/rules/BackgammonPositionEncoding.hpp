#pragma once

#include "games/backgammon/rules/BackgammonBoardState.hpp"

#include <array>
#include <cstddef>
#include <functional>

namespace backgammon {

// The 198 inputs of the evaluator network for one board and the colour written as the side to move.
using BackgammonEncoding = std::array<float, 198>;

BackgammonEncoding encodeBoard(const BackgammonBoardState& board, BackgammonColor turn);

struct BackgammonEncodingHash {
    std::size_t operator()(const BackgammonEncoding& encoding) const noexcept;
};

} // namespace backgammon
