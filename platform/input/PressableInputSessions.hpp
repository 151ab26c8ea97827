#pragma once

#include "platform/input/InputHandlers.hpp"
#include "platform/input/SessionParts.hpp"

namespace platform {

// The sessions of pressable objects (3D buttons, the doubling cube, score sheets...).

class PressableHoverSession final
    : public SessionOver<PressableHoverSession, HoverSession, PressableInputListener, PressableInputHandler> {
public:
    void end() override { tellHoverEnded(true); }
    void cancel() { tellHoverEnded(false); }

private:
    friend SessionOver;
    explicit PressableHoverSession(Parts parts) : SessionOver(std::move(parts)) {}
};

// A press in progress. Unlike the other sessions, it is made with the listener before the
// coordinator, and its cancel tells the listener first, then the coordinator, then the handler.
class PressablePressedSession final : public SessionOver<PressablePressedSession, PressedSession,
                                                         PressableInputListener, PressableInputHandler> {
public:
    static std::shared_ptr<PressablePressedSession>
    make(EntityList entities, std::shared_ptr<PressableInputListener> listener,
         const CoordinatorPtr& coordinator, const std::shared_ptr<PressableInputHandler>& handler);
    void cancel() override;

private:
    friend SessionOver;
    explicit PressablePressedSession(Parts parts) : SessionOver(std::move(parts)) {}
};

} // namespace platform
