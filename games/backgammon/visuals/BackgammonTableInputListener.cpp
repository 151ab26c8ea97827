#include "games/backgammon/visuals/BackgammonTableInputListener.hpp"

#include "games/backgammon/rules/BackgammonLog.hpp"

namespace backgammon {

using platform::InputPickupResult;
using platform::InputPressUpResult;

void BackgammonTableInputListener::setBoard(std::weak_ptr<BackgammonBoardPresentation> board) {
    board_ = board;
    if (auto shown = board_.lock()) {
        // The board lets go of a held piece through the drag's own session, so that the
        // coordinator ends it and reports it back as a cancelled pick-up; a choice the game lets
        // go of (a move sent, a new phase) ends its selection session the same way.
        shown->setHeldPieceCanceller([held = std::weak_ptr(held_)] {
            auto slot = held.lock();
            if (auto session = slot ? slot->lock() : nullptr) {
                session->cancel();
            }
        });
        shown->setSelectionCanceller([chosen = std::weak_ptr(selection_)] {
            auto slot = chosen.lock();
            if (auto session = slot ? *slot : nullptr) {
                session->cancel();
            }
        });
    }
    setTable(std::move(board));
}

InputPressUpResult BackgammonTableInputListener::pressUpResult(const platform::EntityPtr& entity) {
    auto board = board_.lock();
    if (!entity || !board) {
        return InputPressUpResult::pass();
    }
    if (!board->isPieceEntity(*entity)) {
        return RelayingPieceInput::pressUpResult(entity);
    }
    logGameMessage("canPressPiece");
    switch (board->pressAnswer(*entity, *selection_ != nullptr)) {
    case BackgammonBoardPresentation::PressAnswer::press:
        return InputPressUpResult::press({entity});
    case BackgammonBoardPresentation::PressAnswer::select:
        return InputPressUpResult::select({entity});
    case BackgammonBoardPresentation::PressAnswer::pass:
        break;
    }
    return InputPressUpResult::pass();
}

void BackgammonTableInputListener::pressed(const platform::EntityList& entities) {
    auto board = board_.lock();
    if (!board || entities.empty() || !entities.front()) {
        return;
    }
    const auto& entity = entities.front();
    if (board->isPieceEntity(*entity)) {
        logGameMessage("pressedPiece");
        if (!*selection_) {
            return;
        }
        // The chosen piece itself, or another of its point, only lets the choice go.
        board->pressedWhileChoosing(*entity);
        cancelSelection();
        return;
    }
    if (board->isPlaceEntity(*entity)) {
        if (!*selection_) {
            return;
        }
        board->pressedWhileChoosing(*entity);
        cancelSelection();
        return;
    }
    // The dice and the cube.
    board->pressed(*entity);
}

void BackgammonTableInputListener::selectionStarted(
    const std::shared_ptr<platform::PieceSelectionSession>& session) {
    logGameMessage("selectedPiece");
    cancelSelection();
    *selection_ = session;
    auto board = board_.lock();
    if (board && session && !session->entities().empty() && session->entities().front()) {
        board->choose(*session->entities().front());
    }
}

void BackgammonTableInputListener::selectionCancelled(
    const std::shared_ptr<platform::PieceSelectionSession>&) {
    logGameMessage("cancelledSelection");
    selection_->reset();
    if (auto board = board_.lock()) {
        board->choiceLetGo();
    }
}

void BackgammonTableInputListener::cancelSelection() {
    // The session's cancel comes back as selectionCancelled, which forgets it.
    if (auto open = *selection_) {
        open->cancel();
        selection_->reset();
    }
}

InputPickupResult BackgammonTableInputListener::pickupResult(const platform::EntityPtr& entity) {
    logGameMessage("canPickupPiece");
    auto board = board_.lock();
    auto carried = entity && board ? board->pieceToPickUp(*entity) : nullptr;
    return carried ? InputPickupResult::pickup({carried}) : InputPickupResult::pass();
}

void BackgammonTableInputListener::pickupStarted(
    const std::shared_ptr<platform::PiecePickupSession>& session) {
    // A drag lets the choice go, and an older drag still open ends first, as a drop.
    cancelSelection();
    if (auto older = held_->lock(); older && older != session) {
        older->cancel();
    }
    *held_ = session;
    RelayingPieceInput::pickupStarted(session);
}

void BackgammonTableInputListener::pickupDropped(
    const std::shared_ptr<platform::PiecePickupSession>& session) {
    forget(session);
    RelayingPieceInput::pickupDropped(session);
}

void BackgammonTableInputListener::pickupCancelled(
    const std::shared_ptr<platform::PiecePickupSession>& session) {
    forget(session);
    RelayingPieceInput::pickupCancelled(session);
}

void BackgammonTableInputListener::forget(const std::shared_ptr<platform::PiecePickupSession>& session) {
    if (held_->lock() == session) {
        held_->reset();
    }
}

} // namespace backgammon
