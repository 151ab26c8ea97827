#pragma once

#include "games/backgammon/visuals/BackgammonBoardPresentation.hpp"

#include "platform/input/ListeningServices.hpp"
#include "platform/input/PieceInputSessions.hpp"
#include "platform/input/RelayingPieceInput.hpp"

#include <memory>

namespace backgammon {

// The table's listener at the input coordinator. A piece of a stack that may move is chosen by
// a tap (a selection session) or dragged (a pick-up session): at most one of each is open, and
// a drag lets the choice go first. With a piece chosen, a tap on a place it may reach, or on a
// piece standing there, moves it; a tap on its own point, or anywhere nothing answers, lets the
// choice go. A tap on the dice rolls them or ends the turn, one on the cube offers a double.
// Hovers show what the game accepts; every other touch passes through.
class BackgammonTableInputListener final : public platform::RelayingPieceInput<BackgammonBoardPresentation> {
public:
    void setBoard(std::weak_ptr<BackgammonBoardPresentation> board);

    platform::InputPressUpResult pressUpResult(const platform::EntityPtr& entity) override;
    void pressed(const platform::EntityList& entities) override;
    void selectionStarted(const std::shared_ptr<platform::PieceSelectionSession>& session) override;
    void selectionCancelled(const std::shared_ptr<platform::PieceSelectionSession>& session) override;
    void selectionDropped(const std::shared_ptr<platform::PieceSelectionSession>& session) override {
        selectionCancelled(session);
    }

    // A drag starts on, and carries, any checker of a stack that may move.
    platform::InputPickupResult pickupResult(const platform::EntityPtr& entity) override;
    void pickupStarted(const std::shared_ptr<platform::PiecePickupSession>& session) override;
    void pickupDropped(const std::shared_ptr<platform::PiecePickupSession>& session) override;
    void pickupCancelled(const std::shared_ptr<platform::PiecePickupSession>& session) override;

    // The chosen piece's session, if a piece is chosen.
    std::shared_ptr<platform::PieceSelectionSession> selection() const { return *selection_; }

    // The services that register the table's entities with the coordinator.
    static BackgammonBoardServices services(const std::shared_ptr<platform::AnyInputCoordinator>& coordinator,
                                            const std::shared_ptr<BackgammonTableInputListener>& input) {
        auto services = platform::listeningServices<BackgammonBoardServices>(
            coordinator, platform::InputHandlerType::piece(input));
        services.inputCoordinator = coordinator;
        return services;
    }

private:
    void forget(const std::shared_ptr<platform::PiecePickupSession>& session);
    void cancelSelection();

    std::weak_ptr<BackgammonBoardPresentation> board_;
    // The drag in progress and the chosen piece, if any (shared with the board's cancellers).
    std::shared_ptr<std::weak_ptr<platform::PiecePickupSession>> held_ =
        std::make_shared<std::weak_ptr<platform::PiecePickupSession>>();
    std::shared_ptr<std::shared_ptr<platform::PieceSelectionSession>> selection_ =
        std::make_shared<std::shared_ptr<platform::PieceSelectionSession>>();
};

} // namespace backgammon
