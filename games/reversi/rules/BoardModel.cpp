/*
 * Names the square states as text and counts the squares in a given state by scanning the whole
 * board.
 */
#include "games/reversi/rules/BoardModel.hpp"

#include <algorithm>

namespace reversi {

std::string_view toString(TileDiskState state) {
    switch (state) {
    case TileDiskState::none:
        return "none";
    case TileDiskState::black:
        return "black";
    case TileDiskState::white:
        return "white";
    }
    // Reached only for a value outside the three enumerators.
    return "none";
}

int BoardModel::count(TileDiskState state) const {
    return static_cast<int>(std::count(boardState.begin(), boardState.end(), state));
}

} // namespace reversi
