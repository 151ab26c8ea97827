#pragma once

#include "host/events/InputEvent.hpp"
#include "host/ui/ViewHost.hpp"

#include <memory>

namespace app {

// Sends each window event where it belongs: the 2D tree first; a pointer or wheel event that
// no view takes goes to the 3D viewport under the pointer, in that viewport's own points.
// A press that went to a viewport keeps it until the release (a drag that leaves the table
// still ends there), and a press the 2D tree took never leaks into the table.
class InputRouter {
public:
    // True when someone took the event.
    bool route(host::ui::ViewHost& ui, const host::InputEvent& event);

private:
    bool routePointer(host::ui::ViewHost& ui, const host::PointerEvent& event);
    bool routeScroll(host::ui::ViewHost& ui, const host::ScrollEvent& event);

    std::weak_ptr<host::ui::SceneViewport> captured_;
    host::ui::Rect capturedRect_;
};

} // namespace app
