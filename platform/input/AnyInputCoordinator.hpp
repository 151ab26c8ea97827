#pragma once

#include "platform/input/InputHandlerType.hpp"
#include "platform/input/InputSessions.hpp"

#include "platform/foundation/UpdateTicker.hpp"

#include "host/async/Task.hpp"

#include <unordered_set>

namespace platform {

// The input coordinator as the games see it: register entities with a listener, end sessions,
// and await the next press on some entities. Main loop only.
class AnyInputCoordinator : public Tickable {
public:
    // Listens to an entity that is its own collision entity.
    virtual void listen(const EntityPtr& entity, InputHandlerType type) = 0;
    // Listens to a model whose touches land on another entity.
    virtual void listenWithCollisionEntity(const EntityPtr& model, InputHandlerType type,
                                           const EntityPtr& collisionEntity) = 0;
    virtual void listenWithCollisionEntities(const EntityPtr& model, InputHandlerType type,
                                             const EntityList& collisionEntities) = 0;
    // Forgets the entity and ends the hover, pick-up and selection sessions it takes part in.
    virtual void stopListening(const EntityPtr& entity) = 0;
    // Each removes every recorded session with the given session's id.
    virtual void endHoverSession(const std::shared_ptr<HoverSession>& session) = 0;
    virtual void endPickupSession(const std::shared_ptr<PickupSession>& session) = 0;
    virtual void endSelectionSession(const std::shared_ptr<SelectionSession>& session) = 0;
    virtual void endPressedSession(const std::shared_ptr<PressedSession>& session) = 0;
    // Completes with the first of the entities (models) that the player presses where no
    // listener took the press; null when a newer wait or cancellation ended it first.
    virtual host::Task<EntityPtr> waitForPress(std::unordered_set<EntityPtr> entities) = 0;
};

} // namespace platform
