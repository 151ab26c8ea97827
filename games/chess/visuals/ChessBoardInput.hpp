#pragma once

#include "platform/input/InputListeners.hpp"

#include <memory>

namespace chess {

class ChessBoardPresentation;

// The pieces' listener at the input coordinator: a piece the local player may move is hovered,
// picked up by a drag, and clicked to select it; every other touch passes through.
class ChessPieceInput final : public platform::PieceInputListener {
public:
    explicit ChessPieceInput(std::weak_ptr<ChessBoardPresentation> board) : board_(std::move(board)) {}

    platform::InputHoverResult hoverResult(const platform::EntityPtr& entity) override;
    platform::InputPressUpResult pressUpResult(const platform::EntityPtr& entity) override;
    platform::InputPickupResult pickupResult(const platform::EntityPtr& entity) override;
    void hoverStarted(const std::shared_ptr<platform::PieceHoverSession>& session) override;
    void hoverEnded(const std::shared_ptr<platform::PieceHoverSession>& session) override;
    void hoverCancelled(const std::shared_ptr<platform::PieceHoverSession>& session) override;
    void pickupStarted(const std::shared_ptr<platform::PiecePickupSession>& session) override;
    void pickupCancelled(const std::shared_ptr<platform::PiecePickupSession>& session) override;
    void pickupDropped(const std::shared_ptr<platform::PiecePickupSession>& session) override;
    void pressed(const platform::EntityList& entities) override;

private:
    std::weak_ptr<ChessBoardPresentation> board_;
};

// The lit squares' and the board's listener: a click on a lit square moves the selected piece
// there, a click on the board lets the selection go.
class ChessSquareInput final : public platform::PressableInputListener {
public:
    explicit ChessSquareInput(std::weak_ptr<ChessBoardPresentation> board) : board_(std::move(board)) {}

    platform::InputHoverResult hoverResult(const platform::EntityPtr& entity) override;
    platform::InputPressUpResult pressUpResult(const platform::EntityPtr& entity) override;
    void pressedUpPressable(const platform::EntityList& entities) override;
    // A lit square under the pointer is lit brighter while a piece is selected.
    void hoverStarted(const std::shared_ptr<platform::PressableHoverSession>& session) override;
    void hoverEnded(const std::shared_ptr<platform::PressableHoverSession>& session) override;
    void hoverCancelled(const std::shared_ptr<platform::PressableHoverSession>& session) override;

private:
    std::weak_ptr<ChessBoardPresentation> board_;
};

} // namespace chess
