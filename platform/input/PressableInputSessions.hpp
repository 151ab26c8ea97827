#pragma once

#include "platform/input/InputHandlers.hpp"
#include "platform/input/SessionParts.hpp"

namespace platform {

// The sessions of pressable objects (3D buttons, the doubling cube, score sheets...).

class PressableHoverSession final
    : public SessionOver<HoverSession, PressableInputListener, PressableInputHandler> {
public:
    static std::shared_ptr<PressableHoverSession> make(EntityList entities, const CoordinatorPtr& coordinator,
                                                       std::shared_ptr<PressableInputListener> listener,
                                                       const std::shared_ptr<PressableInputHandler>& handler);
    void end() override;
    void cancel();

private:
    explicit PressableHoverSession(Parts parts) : SessionOver(std::move(parts)) {}
    void finish(bool ended);
};

// A press in progress. Unlike the other sessions, its cancel tells the listener first, then the
// coordinator, then the handler.
class PressablePressedSession final
    : public SessionOver<PressedSession, PressableInputListener, PressableInputHandler> {
public:
    static std::shared_ptr<PressablePressedSession>
    make(EntityList entities, std::shared_ptr<PressableInputListener> listener,
         const CoordinatorPtr& coordinator, const std::shared_ptr<PressableInputHandler>& handler);
    void cancel() override;

private:
    explicit PressablePressedSession(Parts parts) : SessionOver(std::move(parts)) {}
};

} // namespace platform
