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

// A concrete session `Self` of kind `Base` over its parts: it answers the id and the entities,
// and its ending operations (the subclass's) tell the partners through `parts_`, most of them
// through the common endings below. `Extra` is what Self's constructor takes after its parts;
// Self keeps that constructor private and befriends SessionOver, so sessions are made only by
// make and are always owned by a shared_ptr.
template <class Self, class Base, class Listener, class Handler, class... Extra>
class SessionOver : public Base {
public:
    static std::shared_ptr<Self> make(EntityList entities,
                                      const std::shared_ptr<AnyInputCoordinator>& coordinator,
                                      std::shared_ptr<Listener> listener,
                                      const std::shared_ptr<Handler>& handler, Extra... extra) {
        return std::shared_ptr<Self>(
            new Self({std::move(entities), coordinator, listener, handler}, std::move(extra)...));
    }

    const host::UUID& id() const override { return parts_.id; }
    const EntityList& entities() const override { return parts_.entities; }

protected:
    using Parts = SessionParts<Listener, Handler>;
    explicit SessionOver(Parts parts) : parts_(std::move(parts)) {}

    std::shared_ptr<Self> self() { return std::static_pointer_cast<Self>(this->shared_from_this()); }

    // The common endings: the coordinator forgets the session, the handler hears that it ended,
    // and the listener hears whether it ended (was dropped) or was cancelled.
    void tellHoverEnded(bool ended) {
        auto session = self();
        parts_.tellEnded(
            [&](auto& coordinator) { coordinator.endHoverSession(session); },
            [&](auto& handler) { handler.hoverEnded(session); },
            [&](auto& listener) { ended ? listener.hoverEnded(session) : listener.hoverCancelled(session); });
    }
    void tellPickupEnded(bool dropped) {
        auto session = self();
        parts_.tellEnded([&](auto& coordinator) { coordinator.endPickupSession(session); },
                         [&](auto& handler) { handler.pickupEnded(session); },
                         [&](auto& listener) {
                             dropped ? listener.pickupDropped(session) : listener.pickupCancelled(session);
                         });
    }
    void tellSelectionEnded(bool dropped) {
        auto session = self();
        parts_.tellEnded([&](auto& coordinator) { coordinator.endSelectionSession(session); },
                         [&](auto& handler) { handler.selectionEnded(session); },
                         [&](auto& listener) {
                             dropped ? listener.selectionDropped(session)
                                     : listener.selectionCancelled(session);
                         });
    }

    Parts parts_;
};

// The hover of a card, a piece or a die: it keeps the source it started from. Ending it tells
// the listener hoverEnded, cancelling it hoverCancelled.
template <class Kind, class Listener, class Handler>
class SourcedHoverSession final
    : public SessionOver<SourcedHoverSession<Kind, Listener, Handler>, Kind, Listener, Handler, InputSource> {
public:
    void end() override { this->tellHoverEnded(true); }
    void cancel() { this->tellHoverEnded(false); }

    InputSource inputSource;

private:
    using Over = SessionOver<SourcedHoverSession, Kind, Listener, Handler, InputSource>;
    friend Over;
    SourcedHoverSession(typename Over::Parts parts, InputSource source)
        : Over(std::move(parts)), inputSource(source) {}
};

} // namespace platform
