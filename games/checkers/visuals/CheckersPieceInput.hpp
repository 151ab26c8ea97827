#pragma once

#include "games/checkers/visuals/CheckersBoardPresentation.hpp"

#include "platform/input/AnyInputCoordinator.hpp"
#include "platform/input/InputListeners.hpp"

#include <memory>

namespace checkers {

// The squares' and pieces' listener at the input coordinator. What the game accepts is hovered
// (the piece lifts, a square it may go to brightens) and pressed: a click picks a piece, a
// click on a lit square moves it there. A piece that may move is picked up by dragging it and
// dropped on a square; an illegal drop sends it home. Every other touch passes through.
class CheckersPieceInput final : public platform::PieceInputListener {
public:
    // The board is asked, and told of touches, only while it exists.
    void setBoard(std::weak_ptr<CheckersBoardPresentation> board) { board_ = std::move(board); }

    platform::InputHoverResult hoverResult(const platform::EntityPtr& entity) override;
    void hoverStarted(const std::shared_ptr<platform::PieceHoverSession>& session) override;
    void hoverEnded(const std::shared_ptr<platform::PieceHoverSession>& session) override;
    void hoverCancelled(const std::shared_ptr<platform::PieceHoverSession>& session) override;
    platform::InputPressUpResult pressUpResult(const platform::EntityPtr& entity) override;
    void pressed(const platform::EntityList& entities) override;
    platform::InputPickupResult pickupResult(const platform::EntityPtr& entity) override;
    void pickupStarted(const std::shared_ptr<platform::PiecePickupSession>& session) override;
    void pickupMoved(const std::shared_ptr<platform::PiecePickupSession>& session, const host::Vec3& point) override;
    void pickupDropped(const std::shared_ptr<platform::PiecePickupSession>& session) override;
    void pickupCancelled(const std::shared_ptr<platform::PiecePickupSession>& session) override;

    // The services that register the board's squares and pieces with the coordinator.
    static CheckersBoardServices services(const std::shared_ptr<platform::AnyInputCoordinator>& coordinator,
                                          const std::shared_ptr<CheckersPieceInput>& input);

private:
    void hover(const std::shared_ptr<platform::PieceHoverSession>& session, bool hovered);
    std::weak_ptr<CheckersBoardPresentation> board_;
};

} // namespace checkers
