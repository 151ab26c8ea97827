#pragma once

#include "games/chess/visuals/ChessBoardPresentation.hpp"

#include "platform/input/HoverChangePressableListener.hpp"
#include "platform/input/RelayingPieceInput.hpp"

#include <memory>

namespace chess {

// The pieces' listener at the input coordinator: a piece the local player may move is hovered,
// picked up by a drag, and clicked to select it; every other touch passes through.
class ChessPieceInput final : public platform::RelayingPieceInput<ChessBoardPresentation> {
public:
    explicit ChessPieceInput(std::weak_ptr<ChessBoardPresentation> board) : board_(board) {
        setTable(std::move(board));
    }

    // Any piece takes the click, not only one that may move: an opponent's may be a capture.
    platform::InputPressUpResult pressUpResult(const platform::EntityPtr& entity) override;

private:
    std::weak_ptr<ChessBoardPresentation> board_;
};

// The tiles' and the board's listener: a tile hovers while it is lit and no piece is carried; a
// click on a tile puts the selected piece down there (a move onto a lit square), a click on the
// board lets the selection go.
class ChessSquareInput final : public platform::HoverChangePressableListener {
public:
    explicit ChessSquareInput(std::weak_ptr<ChessBoardPresentation> board) : board_(std::move(board)) {}

    platform::InputHoverResult hoverResult(const platform::EntityPtr& entity) override;
    platform::InputPressUpResult pressUpResult(const platform::EntityPtr& entity) override;
    void pressedUpPressable(const platform::EntityList& entities) override;

private:
    // A lit square under the pointer is lit brighter while a piece is selected.
    void hoverChanged(const platform::EntityList& entities, bool hovered) override;
    std::weak_ptr<ChessBoardPresentation> board_;
};

} // namespace chess
