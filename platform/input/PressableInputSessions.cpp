#include "platform/input/PressableInputSessions.hpp"

namespace platform {

std::shared_ptr<PressableHoverSession>
PressableHoverSession::make(EntityList entities, const CoordinatorPtr& coordinator,
                            std::shared_ptr<PressableInputListener> listener,
                            const std::shared_ptr<PressableInputHandler>& handler) {
    return std::shared_ptr<PressableHoverSession>(
        new PressableHoverSession({std::move(entities), coordinator, listener, handler}));
}

void PressableHoverSession::end() {
    finish(true);
}
void PressableHoverSession::cancel() {
    finish(false);
}

void PressableHoverSession::finish(bool ended) {
    auto self = std::static_pointer_cast<PressableHoverSession>(shared_from_this());
    parts_.tellEnded(
        [&](auto& coordinator) { coordinator.endHoverSession(self); },
        [&](auto& handler) { handler.hoverEnded(self); },
        [&](auto& listener) { ended ? listener.hoverEnded(self) : listener.hoverCancelled(self); });
}

std::shared_ptr<PressablePressedSession>
PressablePressedSession::make(EntityList entities, std::shared_ptr<PressableInputListener> listener,
                              const CoordinatorPtr& coordinator,
                              const std::shared_ptr<PressableInputHandler>& handler) {
    return std::shared_ptr<PressablePressedSession>(
        new PressablePressedSession({std::move(entities), coordinator, listener, handler}));
}

void PressablePressedSession::cancel() {
    auto self = std::static_pointer_cast<PressablePressedSession>(shared_from_this());
    if (auto listener = parts_.listener.lock())
        listener->pressCancelled(self);
    if (auto coordinator = parts_.coordinator.lock())
        coordinator->endPressedSession(self);
    if (auto handler = parts_.handler.lock())
        handler->pressedEnded(self);
}

} // namespace platform
