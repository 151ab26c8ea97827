#pragma once

#include "games/reversi/rules/BoardModel.hpp"

#include <memory>
#include <string_view>

namespace reversi::testing {

// A board drawn row by row, row 0 first, eight characters a row: '.' empty, 'B' black, 'W' white.
// Spaces are ignored; the rows after the last one drawn are empty.
inline std::shared_ptr<BoardModel> boardFromText(std::string_view text) {
    auto board = std::make_shared<BoardModel>();
    std::size_t tile = 0;
    for (char c : text) {
        if (c == ' ' || c == '\n')
            continue;
        board->boardState.at(tile++) = c == 'B'   ? TileDiskState::black
                                       : c == 'W' ? TileDiskState::white
                                                  : TileDiskState::none;
    }
    return board;
}

} // namespace reversi::testing
