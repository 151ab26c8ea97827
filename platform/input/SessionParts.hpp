#pragma once

#include "platform/input/AnyInputCoordinator.hpp"
#include "platform/input/InputResults.hpp"

#include "host/json/UUID.hpp"

#include <memory>

namespace platform {

// What every concrete session keeps: a fresh id, its entities, the coordinator that records it,
// the listener that accepted it and the platform's handler. The listener is held strongly; the
// coordinator and the handler weakly, so that a session a game still keeps cannot hold the
// engine's input services alive in a cycle (a session whose coordinator is gone has nobody left
// to tell but its listener).
template <class Listener, class Handler> struct SessionParts {
    SessionParts(EntityList entities, const std::shared_ptr<AnyInputCoordinator>& coordinator,
                 std::shared_ptr<Listener> listener, const std::shared_ptr<Handler>& handler)
        : entities(std::move(entities)), coordinator(coordinator), listener(std::move(listener)),
          handler(handler) {}

    host::UUID id = host::UUID::random();
    EntityList entities;
    std::weak_ptr<AnyInputCoordinator> coordinator;
    std::shared_ptr<Listener> listener;
    std::weak_ptr<Handler> handler;
};

} // namespace platform
