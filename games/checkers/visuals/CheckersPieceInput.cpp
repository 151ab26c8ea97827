/*
 * Turns the input coordinator's questions and events about entities into calls on the board. The
 * methods ending in Result ask the board whether an entity takes part, and the others pass on what
 * then happens to it. The board is locked anew from a weak pointer in each of these calls, so once
 * it is gone questions are answered with pass and events do nothing. The services function builds
 * the callbacks that register entities with the coordinator.
 */
#include "games/checkers/visuals/CheckersPieceInput.hpp"

#include "platform/input/PieceInputSessions.hpp"

namespace checkers {

platform::InputHoverResult CheckersPieceInput::hoverResult(const platform::EntityPtr& entity) {
    auto board = board_.lock();
    // The null test has to come before the board is asked, since the entity is dereferenced for
    // the question.
    return entity && board && board->hovers(*entity) ? platform::InputHoverResult::hover({entity})
                                                     : platform::InputHoverResult::pass();
}

// Start, end and cancel all come through here; null entries in the session's list are skipped and
// the rest still handled.
void CheckersPieceInput::hover(const std::shared_ptr<platform::PieceHoverSession>& session, bool hovered) {
    auto board = board_.lock();
    if (!board || !session)
        return;
    for (const auto& entity : session->entities()) {
        if (entity)
            board->setHovered(*entity, hovered);
    }
}

void CheckersPieceInput::hoverStarted(const std::shared_ptr<platform::PieceHoverSession>& session) {
    hover(session, true);
}
void CheckersPieceInput::hoverEnded(const std::shared_ptr<platform::PieceHoverSession>& session) {
    hover(session, false);
}
// A cancelled hover is undone like an ended one, so no entity stays marked as hovered.
void CheckersPieceInput::hoverCancelled(const std::shared_ptr<platform::PieceHoverSession>& session) {
    hover(session, false);
}

platform::InputPressUpResult CheckersPieceInput::pressUpResult(const platform::EntityPtr& entity) {
    auto board = board_.lock();
    // Pressing asks the same question as hovering, so the two accept the same entities for a given
    // state of the board.
    return entity && board && board->hovers(*entity) ? platform::InputPressUpResult::press({entity})
                                                     : platform::InputPressUpResult::pass();
}

void CheckersPieceInput::pressed(const platform::EntityList& entities) {
    auto board = board_.lock();
    if (!board)
        return;
    for (const auto& entity : entities) {
        if (entity)
            board->pressed(*entity);
    }
}

platform::InputPickupResult CheckersPieceInput::pickupResult(const platform::EntityPtr& entity) {
    auto board = board_.lock();
    // Dragging has its own test, so an entity may accept a press and still refuse to be picked up.
    return entity && board && board->picksUp(*entity) ? platform::InputPickupResult::pickup({entity})
                                                      : platform::InputPickupResult::pass();
}

void CheckersPieceInput::pickupStarted(const std::shared_ptr<platform::PiecePickupSession>& session) {
    auto board = board_.lock();
    // Only the first entity is carried, matching the single one pickupResult offers. The empty()
    // test must stay ahead of front(), which is undefined on an empty list.
    if (board && session && !session->entities().empty() && session->entities().front())
        board->pickedUp(*session->entities().front());
}

// The vector argument goes unused; the board is told only which entity moved.
void CheckersPieceInput::pickupMoved(const std::shared_ptr<platform::PiecePickupSession>& session, const host::Vec3&) {
    auto board = board_.lock();
    if (board && session && !session->entities().empty() && session->entities().front())
        board->heldMoved(*session->entities().front());
}

void CheckersPieceInput::pickupDropped(const std::shared_ptr<platform::PiecePickupSession>& session) {
    auto board = board_.lock();
    if (board && session && !session->entities().empty() && session->entities().front())
        board->dropped(*session->entities().front());
}

// A cancel reaches the board as a call separate from dropped, so the board can tell an interrupted
// drag from a finished one.
void CheckersPieceInput::pickupCancelled(const std::shared_ptr<platform::PiecePickupSession>& session) {
    auto board = board_.lock();
    if (board && session && !session->entities().empty() && session->entities().front())
        board->pickupCancelled(*session->entities().front());
}

CheckersBoardServices CheckersPieceInput::services(const std::shared_ptr<platform::AnyInputCoordinator>& coordinator,
                                                   const std::shared_ptr<CheckersPieceInput>& input) {
    CheckersBoardServices services;
    // Held weakly, the coordinator is not kept alive by these callbacks, and both do nothing once
    // it is gone.
    std::weak_ptr<platform::AnyInputCoordinator> weakCoordinator = coordinator;
    // The input is captured as a shared pointer, so it lives at least as long as this callback or
    // a copy of it.
    services.listen = [weakCoordinator, input](const std::shared_ptr<host::Entity>& entity) {
        if (auto c = weakCoordinator.lock())
            c->listen(entity, platform::InputHandlerType::piece(input));
    };
    services.stopListening = [weakCoordinator](const std::shared_ptr<host::Entity>& entity) {
        if (auto c = weakCoordinator.lock())
            c->stopListening(entity);
    };
    return services;
}

} // namespace checkers
