#pragma once

#include "games/backgammon/visuals/BackgammonBoardPresentation.hpp"

#include "platform/input/ListeningServices.hpp"
#include "platform/input/RelayingPieceInput.hpp"

#include <memory>

namespace backgammon {

// The table's listener at the input coordinator. What the game accepts is hovered (a piece
// lifts, a point it may go to brightens, the dice grow) and pressed: a click picks a piece, a
// click on a lit point or tray moves it there, a click on the dice rolls them or ends the turn.
// A piece that may move is also dragged and dropped; an illegal drop sends it home. Every other
// touch passes through.
class BackgammonPieceInput final : public platform::RelayingPieceInput<BackgammonBoardPresentation> {
public:
    void setBoard(std::weak_ptr<BackgammonBoardPresentation> board) {
        board_ = board;
        setTable(std::move(board));
    }

    // A drag on any checker of a stack, or on its point, carries the stack's top checker.
    platform::InputPickupResult pickupResult(const platform::EntityPtr& entity) override {
        auto board = board_.lock();
        auto carried = entity && board ? board->pieceToPickUp(*entity) : nullptr;
        return carried ? platform::InputPickupResult::pickup({carried}) : platform::InputPickupResult::pass();
    }

    // The services that register the table's entities with the coordinator.
    static BackgammonBoardServices services(const std::shared_ptr<platform::AnyInputCoordinator>& coordinator,
                                            const std::shared_ptr<BackgammonPieceInput>& input) {
        auto services = platform::listeningServices<BackgammonBoardServices>(
            coordinator, platform::InputHandlerType::piece(input));
        services.inputCoordinator = coordinator;
        return services;
    }

private:
    std::weak_ptr<BackgammonBoardPresentation> board_;
};

} // namespace backgammon
