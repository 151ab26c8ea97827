#pragma once

#include "platform/input/AnyInputCoordinator.hpp"
#include "platform/input/InputResults.hpp"

#include "host/json/UUID.hpp"

#include <memory>

namespace platform {

// What every concrete session keeps: a fresh id, its entities, the coordinator that records it,
// the listener that accepted it and the platform's handler. All three are held weakly: games
// keep their open sessions, and a session that held its listener or the engine's input services
// would keep them alive in a cycle. The coordinator's registration and the game own listeners;
// a session ends itself before stopListening lets go of its listener, and a session whose
// partners are gone simply has nobody left to tell.
template <class Listener, class Handler> struct SessionParts {
    SessionParts(EntityList entities, const std::shared_ptr<AnyInputCoordinator>& coordinator,
                 const std::shared_ptr<Listener>& listener, const std::shared_ptr<Handler>& handler)
        : entities(std::move(entities)), coordinator(coordinator), listener(listener), handler(handler) {}

    // Tells the partners that the session ended, in the order every session keeps: the
    // coordinator, then the handler, then the listener; a partner already gone is skipped.
    template <class AtCoordinator, class AtHandler, class AtListener>
    void tellEnded(AtCoordinator&& atCoordinator, AtHandler&& atHandler, AtListener&& atListener) const {
        if (auto live = coordinator.lock())
            atCoordinator(*live);
        if (auto live = handler.lock())
            atHandler(*live);
        if (auto live = listener.lock())
            atListener(*live);
    }

    host::UUID id = host::UUID::random();
    EntityList entities;
    std::weak_ptr<AnyInputCoordinator> coordinator;
    std::weak_ptr<Listener> listener;
    std::weak_ptr<Handler> handler;
};

// A concrete session of kind `Base` over its parts: it answers the id and the entities, and its
// ending operations (the subclass's) tell the partners through `parts_`.
template <class Base, class Listener, class Handler> class SessionOver : public Base {
public:
    const host::UUID& id() const override { return parts_.id; }
    const EntityList& entities() const override { return parts_.entities; }

protected:
    using Parts = SessionParts<Listener, Handler>;
    explicit SessionOver(Parts parts) : parts_(std::move(parts)) {}
    Parts parts_;
};

} // namespace platform
