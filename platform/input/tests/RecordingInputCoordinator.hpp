#pragma once

#include "platform/input/AnyInputCoordinator.hpp"

#include <map>

namespace platform::testing {

// The input coordinator as a table or a widget sees it: which entities listen, and how. A
// listener with a collision entity counts under its model. Sessions and presses never happen by
// themselves; a test plays the coordinator's part with `click`.
struct RecordingInputCoordinator : AnyInputCoordinator {
    std::map<const host::Entity*, InputHandlerType> listening;

    bool listens(const host::Entity* entity) const { return listening.contains(entity); }

    // A click as the coordinator delivers it to a pressable: the press-down and press-up
    // queries, then the events when they answered press. False when nothing pressable listens
    // for the entity or the listener declined.
    bool click(const EntityPtr& entity) {
        const auto found = listening.find(entity.get());
        if (found == listening.end())
            return false;
        const auto* pressable = std::get_if<InputHandlerType::Pressable>(&found->second.value);
        if (!pressable)
            return false;
        const auto listener = pressable->listener;
        if (listener->pressDownResult(entity).kind != InputPressDownResult::Kind::press)
            return false;
        listener->pressedDownPressable({entity});
        if (listener->pressUpResult(entity).kind != InputPressUpResult::Kind::press)
            return false;
        listener->pressedUpPressable({entity});
        return true;
    }

    void tick(double) override {}
    void listen(const EntityPtr& entity, InputHandlerType type) override {
        listening.insert_or_assign(entity.get(), std::move(type));
    }
    void listenWithCollisionEntity(const EntityPtr& model, InputHandlerType type, const EntityPtr&) override {
        listen(model, std::move(type));
    }
    void listenWithCollisionEntities(const EntityPtr& model, InputHandlerType type,
                                     const EntityList&) override {
        listen(model, std::move(type));
    }
    void stopListening(const EntityPtr& entity) override { listening.erase(entity.get()); }
    void endHoverSession(const std::shared_ptr<HoverSession>&) override {}
    void endPickupSession(const std::shared_ptr<PickupSession>&) override {}
    void endSelectionSession(const std::shared_ptr<SelectionSession>&) override {}
    void endPressedSession(const std::shared_ptr<PressedSession>&) override {}
    host::Task<EntityPtr> waitForPress(std::unordered_set<EntityPtr>) override { co_return nullptr; }
};

} // namespace platform::testing
