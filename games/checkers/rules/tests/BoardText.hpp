#pragma once

#include "games/checkers/rules/CheckersBoardState.hpp"
#include "games/checkers/rules/CheckersGameState.hpp"

#include <string_view>

namespace checkers::testing {

// A board drawn row by row, row 0 first, eight characters a row: '.' empty, 'b'/'B' black
// man/king, 'w'/'W' white man/king. Spaces are ignored; the rows after the last one drawn are
// empty; ids are handed out in reading order.
inline CheckersBoardState boardFromText(std::string_view text) {
    CheckersBoardState::Squares squares{};
    int square = 0;
    int nextId = 0;
    for (char c : text) {
        if (c == ' ' || c == '\n')
            continue;
        const auto y = static_cast<std::size_t>(square / 8);
        const auto x = static_cast<std::size_t>(square % 8);
        ++square;
        if (c == '.')
            continue;
        const CheckersColor color = (c == 'b' || c == 'B') ? CheckersColor::black : CheckersColor::white;
        const CheckersPieceKind kind =
            (c == 'B' || c == 'W') ? CheckersPieceKind::king : CheckersPieceKind::man;
        squares[y][x] = CheckersPiece{kind, pieceId(nextId++), color};
    }
    return CheckersBoardState(squares, {}, {});
}

// The same board with every piece's colour swapped (kings stay kings, ids stay).
inline CheckersBoardState coloursSwapped(const CheckersBoardState& board) {
    CheckersBoardState::Squares squares = board.board();
    for (auto& row : squares)
        for (auto& square : row)
            if (square)
                square->color = opposite(square->color);
    return CheckersBoardState(squares, {}, {});
}

// A match on `board` with the default rules whose one listed move, a step from `from` to `to`,
// only says who moved last: the other colour is on turn.
inline CheckersGameState stateAfterStep(const CheckersBoardState& board, CheckersPosition from,
                                        CheckersPosition to) {
    return CheckersGameState(board, {{from, to, std::nullopt, false}}, {}, CheckersForcedEndingReason::none,
                             nullptr);
}

} // namespace checkers::testing
