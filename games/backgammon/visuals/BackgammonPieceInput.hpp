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
        if (auto shown = board_.lock()) {
            // The board lets go of a held piece through the drag's own session, so that the
            // coordinator ends it and reports it back as a cancelled pick-up.
            shown->setHeldPieceCanceller([held = std::weak_ptr(held_)] {
                auto slot = held.lock();
                if (auto session = slot ? slot->lock() : nullptr) {
                    session->cancel();
                }
            });
        }
        setTable(std::move(board));
    }

    void pickupStarted(const std::shared_ptr<platform::PiecePickupSession>& session) override {
        *held_ = session;
        RelayingPieceInput::pickupStarted(session);
    }
    void pickupDropped(const std::shared_ptr<platform::PiecePickupSession>& session) override {
        forget(session);
        RelayingPieceInput::pickupDropped(session);
    }
    void pickupCancelled(const std::shared_ptr<platform::PiecePickupSession>& session) override {
        forget(session);
        RelayingPieceInput::pickupCancelled(session);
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
    void forget(const std::shared_ptr<platform::PiecePickupSession>& session) {
        if (held_->lock() == session) {
            held_->reset();
        }
    }

    std::weak_ptr<BackgammonBoardPresentation> board_;
    // The drag in progress, if any.
    std::shared_ptr<std::weak_ptr<platform::PiecePickupSession>> held_ =
        std::make_shared<std::weak_ptr<platform::PiecePickupSession>>();
};

} // namespace backgammon
