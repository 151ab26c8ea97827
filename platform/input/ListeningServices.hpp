#pragma once

#include "platform/input/AnyInputCoordinator.hpp"
#include "platform/input/InputHandlerType.hpp"

#include "host/scene/Entity.hpp"

#include <memory>

namespace platform {

// The registering half of a table's services: `listen` makes `handler` the input handler of an
// entity at the coordinator, `stopListening` forgets the entity; both do nothing once the
// coordinator is gone.
template <typename Services>
Services listeningServices(const std::shared_ptr<AnyInputCoordinator>& coordinator,
                           InputHandlerType handler) {
    Services services;
    std::weak_ptr<AnyInputCoordinator> weakCoordinator = coordinator;
    services.listen = [weakCoordinator, handler](const std::shared_ptr<host::Entity>& entity) {
        if (auto c = weakCoordinator.lock())
            c->listen(entity, handler);
    };
    services.stopListening = [weakCoordinator](const std::shared_ptr<host::Entity>& entity) {
        if (auto c = weakCoordinator.lock())
            c->stopListening(entity);
    };
    return services;
}

} // namespace platform
