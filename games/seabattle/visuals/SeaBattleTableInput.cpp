/*
 * Passes the input coordinator's hover, press and pick-up events on to the table. The methods that
 * return a result are questions, answered by the table's own hovers and picksUp; the others carry
 * out what then happens, entity by entity. The table is held weakly, so once it is gone every
 * question is answered with a pass and every event does nothing. The services made at the end are
 * the other direction: through them entities are registered with the coordinator and taken off
 * again.
 */
#include "games/seabattle/visuals/SeaBattleTableInput.hpp"

#include "platform/input/PieceInputSessions.hpp"

namespace seabattle {

// The lock is kept for the whole loop, so the table cannot be destroyed between two entities even
// if an action drops its last other owner. A null session or a null entity is skipped.
template <typename Session, typename Action>
void SeaBattleTableInput::forEach(const std::shared_ptr<Session>& session, Action action) {
    auto table = table_.lock();
    if (!table || !session)
        return;
    for (const auto& entity : session->entities()) {
        if (entity)
            action(*table, *entity);
    }
}

platform::InputHoverResult SeaBattleTableInput::hoverResult(const platform::EntityPtr& entity) {
    auto table = table_.lock();
    return entity && table && table->hovers(*entity) ? platform::InputHoverResult::hover({entity})
                                                     : platform::InputHoverResult::pass();
}

void SeaBattleTableInput::hoverStarted(const std::shared_ptr<platform::PieceHoverSession>& session) {
    forEach(session, [](SeaBattleTablePresentation& t, const host::Entity& e) { t.setHovered(e, true); });
}
void SeaBattleTableInput::hoverEnded(const std::shared_ptr<platform::PieceHoverSession>& session) {
    forEach(session, [](SeaBattleTablePresentation& t, const host::Entity& e) { t.setHovered(e, false); });
}
// A cancelled hover is undone just like an ended one; otherwise the ship or cell would stay marked
// as hovered.
void SeaBattleTableInput::hoverCancelled(const std::shared_ptr<platform::PieceHoverSession>& session) {
    forEach(session, [](SeaBattleTablePresentation& t, const host::Entity& e) { t.setHovered(e, false); });
}

// Uses the same test as hoverResult, so what does not answer to hovering cannot be clicked either.
platform::InputPressUpResult SeaBattleTableInput::pressUpResult(const platform::EntityPtr& entity) {
    auto table = table_.lock();
    return entity && table && table->hovers(*entity) ? platform::InputPressUpResult::press({entity})
                                                     : platform::InputPressUpResult::pass();
}

// Presses come as a plain list and not as a session, hence a loop of its own with the same null
// checks as forEach.
void SeaBattleTableInput::pressed(const platform::EntityList& entities) {
    auto table = table_.lock();
    if (!table)
        return;
    for (const auto& entity : entities) {
        if (entity)
            table->pressed(*entity);
    }
}

// picksUp accepts ships only, so a radar cell can be clicked but never dragged.
platform::InputPickupResult SeaBattleTableInput::pickupResult(const platform::EntityPtr& entity) {
    auto table = table_.lock();
    return entity && table && table->picksUp(*entity) ? platform::InputPickupResult::pickup({entity})
                                                      : platform::InputPickupResult::pass();
}

void SeaBattleTableInput::pickupStarted(const std::shared_ptr<platform::PiecePickupSession>& session) {
    forEach(session, [](SeaBattleTablePresentation& t, const host::Entity& e) { t.pickedUp(e); });
}
void SeaBattleTableInput::pickupDropped(const std::shared_ptr<platform::PiecePickupSession>& session) {
    forEach(session, [](SeaBattleTablePresentation& t, const host::Entity& e) { t.dropped(e); });
}
void SeaBattleTableInput::pickupCancelled(const std::shared_ptr<platform::PiecePickupSession>& session) {
    forEach(session, [](SeaBattleTablePresentation& t, const host::Entity& e) { t.pickupCancelled(e); });
}

SeaBattleTableServices SeaBattleTableInput::services(const std::shared_ptr<platform::AnyInputCoordinator>& coordinator,
                                                     const std::shared_ptr<SeaBattleTableInput>& input) {
    SeaBattleTableServices services;
    // The closures hold the coordinator weakly, so keeping the services does not keep it alive,
    // and calls after its end do nothing. `input` is captured by shared pointer instead: it lives
    // at least as long as the listen closure.
    std::weak_ptr<platform::AnyInputCoordinator> weakCoordinator = coordinator;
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

} // namespace seabattle
