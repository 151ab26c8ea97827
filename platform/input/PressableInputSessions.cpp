/*
 * Builds pressed sessions and cancels them, passing over each partner that no longer exists.
 */
#include "platform/input/PressableInputSessions.hpp"

namespace platform {

std::shared_ptr<PressablePressedSession>
PressablePressedSession::make(EntityList entities, std::shared_ptr<PressableInputListener> listener,
                              const CoordinatorPtr& coordinator,
                              const std::shared_ptr<PressableInputHandler>& handler) {
    // The listener and the coordinator change places here to match SessionOver::make.
    return SessionOver::make(std::move(entities), coordinator, std::move(listener), handler);
}

void PressablePressedSession::cancel() {
    // This strong reference keeps the session alive until the last partner is told, even if an
    // earlier one lets go of it.
    auto self = this->self();
    if (auto listener = parts_.listener.lock())
        listener->pressCancelled(self);
    if (auto coordinator = parts_.coordinator.lock())
        coordinator->endPressedSession(self);
    if (auto handler = parts_.handler.lock())
        handler->pressedEnded(self);
}

} // namespace platform
