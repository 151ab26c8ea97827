#pragma once

#include "games/checkers/visuals/CheckersBoardPresentation.hpp"

#include "platform/input/ListeningServices.hpp"
#include "platform/input/RelayingPieceInput.hpp"

#include <memory>

namespace checkers {

// The squares' and pieces' listener at the input coordinator. What the game accepts is hovered
// (the piece lifts, a square it may go to brightens) and pressed: a click picks a piece, a
// click on a lit square moves it there. A piece that may move is picked up by dragging it and
// dropped on a square; an illegal drop sends it home. Every other touch passes through.
class CheckersPieceInput final : public platform::RelayingPieceInput<CheckersBoardPresentation> {
public:
    void setBoard(std::weak_ptr<CheckersBoardPresentation> board) { setTable(std::move(board)); }

    void pickupStarted(const std::shared_ptr<platform::PiecePickupSession>& session) override {
        openPickup_ = session;
        RelayingPieceInput::pickupStarted(session);
    }
    void pickupDropped(const std::shared_ptr<platform::PiecePickupSession>& session) override {
        openPickup_.reset();
        RelayingPieceInput::pickupDropped(session);
    }
    void pickupCancelled(const std::shared_ptr<platform::PiecePickupSession>& session) override {
        openPickup_.reset();
        RelayingPieceInput::pickupCancelled(session);
    }
    // Cuts the open drag short at the coordinator; it ends in `pickupCancelled` like any cancel.
    void cancelOpenPickup() {
        if (auto session = openPickup_.lock())
            session->cancel();
    }

    // The services that register the board's squares and pieces with the coordinator.
    static CheckersBoardServices services(const std::shared_ptr<platform::AnyInputCoordinator>& coordinator,
                                          const std::shared_ptr<CheckersPieceInput>& input) {
        auto services = platform::listeningServices<CheckersBoardServices>(
            coordinator, platform::InputHandlerType::piece(input));
        services.cancelPickup = [weak = std::weak_ptr<CheckersPieceInput>(input)] {
            if (auto input = weak.lock())
                input->cancelOpenPickup();
        };
        return services;
    }

private:
    // The drag in progress at the coordinator, if any.
    std::weak_ptr<platform::PiecePickupSession> openPickup_;
};

} // namespace checkers
