#pragma once

#include "platform/input/InputHandlers.hpp"
#include "platform/input/SessionParts.hpp"

namespace platform {

// The sessions of pressable objects (3D buttons, the doubling cube, score sheets...).

class PressableHoverSession final : public HoverSession {
public:
    static std::shared_ptr<PressableHoverSession> make(EntityList entities, const CoordinatorPtr& coordinator,
                                                       std::shared_ptr<PressableInputListener> listener,
                                                       const std::shared_ptr<PressableInputHandler>& handler);
    const host::UUID& id() const override { return parts_.id; }
    const EntityList& entities() const override { return parts_.entities; }
    void end() override;
    void cancel();

private:
    explicit PressableHoverSession(SessionParts<PressableInputListener, PressableInputHandler> parts)
        : parts_(std::move(parts)) {}
    void finish(bool ended);
    SessionParts<PressableInputListener, PressableInputHandler> parts_;
};

// A press in progress. Unlike the other sessions, its cancel tells the listener first, then the
// coordinator, then the handler.
class PressablePressedSession final : public PressedSession {
public:
    static std::shared_ptr<PressablePressedSession> make(EntityList entities,
                                                         std::shared_ptr<PressableInputListener> listener,
                                                         const CoordinatorPtr& coordinator,
                                                         const std::shared_ptr<PressableInputHandler>& handler);
    const host::UUID& id() const override { return parts_.id; }
    const EntityList& entities() const override { return parts_.entities; }
    void cancel() override;

private:
    explicit PressablePressedSession(SessionParts<PressableInputListener, PressableInputHandler> parts)
        : parts_(std::move(parts)) {}
    SessionParts<PressableInputListener, PressableInputHandler> parts_;
};

} // namespace platform
