/*
 * Translates the input coordinator's questions and events into calls on the board. The result
 * methods ask the board whether it wants an entity and claim it or let the input pass; the hover,
 * press and pick-up methods then report what happened to the entities concerned. The board is held
 * weakly and locked afresh for each call, so once it is gone questions are answered with a pass
 * and events do nothing.
 */
#include "games/backgammon/visuals/BackgammonPieceInput.hpp"

#include "platform/input/PieceInputSessions.hpp"

namespace backgammon {

platform::InputHoverResult BackgammonPieceInput::hoverResult(const platform::EntityPtr& entity)
{
    auto board = board_.lock();
    return entity && board && board->hovers(*entity) ? platform::InputHoverResult::hover({entity})
                                                     : platform::InputHoverResult::pass();
}

void BackgammonPieceInput::hover(const std::shared_ptr<platform::PieceHoverSession>& session, bool hovered)
{
    auto board = board_.lock();
    if (!board || !session) {
        return;
    }
    // A session may carry several entities, and null ones are skipped; the board is told of each
    // one separately.
    for (const auto& entity : session->entities()) {
        if (entity) {
            board->setHovered(*entity, hovered);
        }
    }
}

void BackgammonPieceInput::hoverStarted(const std::shared_ptr<platform::PieceHoverSession>& session)
{
    hover(session, true);
}

void BackgammonPieceInput::hoverEnded(const std::shared_ptr<platform::PieceHoverSession>& session)
{
    hover(session, false);
}

// Clears the mark just as a normal end does; otherwise a hover broken off midway would leave its
// entities marked as hovered.
void BackgammonPieceInput::hoverCancelled(const std::shared_ptr<platform::PieceHoverSession>& session)
{
    hover(session, false);
}

// Uses the same board test as hoverResult, so an entity that answers to hovering can also be
// pressed, and the two cannot drift apart.
platform::InputPressUpResult BackgammonPieceInput::pressUpResult(const platform::EntityPtr& entity)
{
    auto board = board_.lock();
    return entity && board && board->hovers(*entity) ? platform::InputPressUpResult::press({entity})
                                                     : platform::InputPressUpResult::pass();
}

void BackgammonPieceInput::pressed(const platform::EntityList& entities)
{
    auto board = board_.lock();
    if (!board) {
        return;
    }
    for (const auto& entity : entities) {
        if (entity) {
            board->pressed(*entity);
        }
    }
}

platform::InputPickupResult BackgammonPieceInput::pickupResult(const platform::EntityPtr& entity)
{
    auto board = board_.lock();
    return entity && board && board->picksUp(*entity) ? platform::InputPickupResult::pickup({entity})
                                                      : platform::InputPickupResult::pass();
}

// Runs the action on the session's first entity only; any further ones are ignored. The order of
// the tests matters: front() on an empty list is undefined, so emptiness is ruled out before the
// entity is looked at.
template <typename Action>
void BackgammonPieceInput::withHeld(const std::shared_ptr<platform::PiecePickupSession>& session, Action action)
{
    auto board = board_.lock();
    if (board && session && !session->entities().empty() && session->entities().front()) {
        action(*board, *session->entities().front());
    }
}

void BackgammonPieceInput::pickupStarted(const std::shared_ptr<platform::PiecePickupSession>& session)
{
    withHeld(session, [](auto& board, auto& entity) { board.pickedUp(entity); });
}

// The reported position is ignored: the board learns only which entity moved.
void BackgammonPieceInput::pickupMoved(const std::shared_ptr<platform::PiecePickupSession>& session, const host::Vec3&)
{
    withHeld(session, [](auto& board, auto& entity) { board.heldMoved(entity); });
}

void BackgammonPieceInput::pickupDropped(const std::shared_ptr<platform::PiecePickupSession>& session)
{
    withHeld(session, [](auto& board, auto& entity) { board.dropped(entity); });
}

void BackgammonPieceInput::pickupCancelled(const std::shared_ptr<platform::PiecePickupSession>& session)
{
    withHeld(session, [](auto& board, auto& entity) { board.pickupCancelled(entity); });
}

BackgammonBoardServices BackgammonPieceInput::services(const std::shared_ptr<platform::AnyInputCoordinator>& coordinator,
                                                       const std::shared_ptr<BackgammonPieceInput>& input)
{
    BackgammonBoardServices services;
    services.inputCoordinator = coordinator;
    // The two callbacks hold the coordinator weakly, so they do not keep it alive and do nothing
    // once it is gone. The listener is captured by shared pointer in listen, and so lives at least
    // as long as that callback.
    std::weak_ptr<platform::AnyInputCoordinator> weakCoordinator = coordinator;
    services.listen = [weakCoordinator, input](const std::shared_ptr<host::Entity>& entity) {
        if (auto c = weakCoordinator.lock()) {
            c->listen(entity, platform::InputHandlerType::piece(input));
        }
    };
    services.stopListening = [weakCoordinator](const std::shared_ptr<host::Entity>& entity) {
        if (auto c = weakCoordinator.lock()) {
            c->stopListening(entity);
        }
    };
    return services;
}

} // namespace backgammon
