/*
 * Keeps, for each listening entity, the handler type it last registered with, so a test can look
 * up who listens and how. The three ways to listen end in one map write, stopListening() takes the
 * entry out again, and the remaining overrides do nothing.
 */
#pragma once

#include "platform/input/AnyInputCoordinator.hpp"

#include <map>

namespace runner::testing {

// The input coordinator as a table sees it: which entities listen, and how. A listener with a
// collision entity counts under its model. Sessions and presses never happen.
struct RecordingInputCoordinator final : platform::AnyInputCoordinator {
    // Keys are plain addresses and keep no entity alive: an entry stays after its entity is gone,
    // until stopListening() is called for that address.
    std::map<const host::Entity*, platform::InputHandlerType> listening;

    bool listens(const host::Entity* entity) const { return listening.contains(entity); }

    void tick(double) override {}
    void listen(const platform::EntityPtr& entity, platform::InputHandlerType type) override {
        // Listening again replaces the earlier type, so an entity has one entry at most.
        listening.insert_or_assign(entity.get(), std::move(type));
    }
    void listenWithCollisionEntity(const platform::EntityPtr& model, platform::InputHandlerType type,
                                   const platform::EntityPtr&) override {
        listen(model, std::move(type));
    }
    void listenWithCollisionEntities(const platform::EntityPtr& model, platform::InputHandlerType type,
                                     const platform::EntityList&) override {
        listen(model, std::move(type));
    }
    void stopListening(const platform::EntityPtr& entity) override { listening.erase(entity.get()); }
    void endHoverSession(const std::shared_ptr<platform::HoverSession>&) override {}
    void endPickupSession(const std::shared_ptr<platform::PickupSession>&) override {}
    void endSelectionSession(const std::shared_ptr<platform::SelectionSession>&) override {}
    void endPressedSession(const std::shared_ptr<platform::PressedSession>&) override {}
    // Finishes with null instead of waiting, so the awaiting code goes on without a pressed
    // entity.
    host::Task<platform::EntityPtr> waitForPress(std::unordered_set<platform::EntityPtr>) override { co_return nullptr; }
};

} // namespace runner::testing
