#pragma once

#include "games/backgammon/visuals/BackgammonBoardPresentation.hpp"

#include "platform/input/AnyInputCoordinator.hpp"
#include "platform/input/InputListeners.hpp"

#include <memory>

namespace backgammon {

// The table's listener at the input coordinator. What the game accepts is hovered (a piece
// lifts, a point it may go to brightens, the dice grow) and pressed: a click picks a piece, a
// click on a lit point or tray moves it there, a click on the dice rolls them or ends the turn.
// A piece that may move is also dragged and dropped; an illegal drop sends it home. Every other
// touch passes through.
class BackgammonPieceInput final : public platform::PieceInputListener {
public:
    // The board is asked, and told of touches, only while it exists.
    void setBoard(std::weak_ptr<BackgammonBoardPresentation> board) { board_ = std::move(board); }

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

    // The services that register the table's entities with the coordinator.
    static BackgammonBoardServices services(const std::shared_ptr<platform::AnyInputCoordinator>& coordinator,
                                            const std::shared_ptr<BackgammonPieceInput>& input);

private:
    void hover(const std::shared_ptr<platform::PieceHoverSession>& session, bool hovered);
    // The board and the first entity of a pick-up, when both are still there.
    template <typename Action>
    void withHeld(const std::shared_ptr<platform::PiecePickupSession>& session, Action action);

    std::weak_ptr<BackgammonBoardPresentation> board_;
};

} // namespace backgammon
