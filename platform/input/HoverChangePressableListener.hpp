#pragma once

#include "platform/input/InputListeners.hpp"
#include "platform/input/PressableInputSessions.hpp"

#include <memory>

namespace platform {

// A pressable listener told of the pointer's hover as one change: on when a hover starts, off
// when it ends or is cancelled (most tables light or dim the same way for both). A missing
// session is not passed on.
class HoverChangePressableListener : public PressableInputListener {
public:
    void hoverStarted(const std::shared_ptr<PressableHoverSession>& session) final {
        changeHover(session, true);
    }
    void hoverEnded(const std::shared_ptr<PressableHoverSession>& session) final {
        changeHover(session, false);
    }
    void hoverCancelled(const std::shared_ptr<PressableHoverSession>& session) final {
        changeHover(session, false);
    }

protected:
    // The pointer came over (`hovered`) or left these entities.
    virtual void hoverChanged(const EntityList& entities, bool hovered) = 0;

private:
    void changeHover(const std::shared_ptr<PressableHoverSession>& session, bool hovered) {
        if (session)
            hoverChanged(session->entities(), hovered);
    }
};

} // namespace platform
