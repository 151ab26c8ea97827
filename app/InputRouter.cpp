/*
 * Delivers each input event to the 2D tree or to one 3D viewport, translating pointer and wheel
 * positions into the viewport's own points. The 2D tree is asked first, except while a viewport
 * holds a press. That hold, and the rectangle it began with, is the only state kept between
 * events.
 */
#include "app/InputRouter.hpp"

namespace app {
namespace {

// The right and bottom edges are outside, so adjoining rectangles never both claim a point: with x
// 10 and width 5, 10 is inside and 15 is not.
bool contains(const host::ui::Rect& rect, double x, double y) {
    return x >= rect.x && y >= rect.y && x < rect.x + rect.width && y < rect.y + rect.height;
}

// The topmost viewport under a point: the last laid out is drawn last.
const host::ui::ViewportPlacement* viewportAt(const std::vector<host::ui::ViewportPlacement>& placements,
                                              double x, double y) {
    for (auto it = placements.rbegin(); it != placements.rend(); ++it) {
        // A placement without a viewport is passed over and does not hide one beneath it.
        if (it->viewport && contains(it->rect, x, y))
            return &*it;
    }
    return nullptr;
}

template <typename Event> Event relativeTo(Event event, const host::ui::Rect& rect) {
    event.x = static_cast<float>(event.x - rect.x);
    event.y = static_cast<float>(event.y - rect.y);
    return event;
}

} // namespace

bool InputRouter::route(host::ui::ViewHost& ui, const host::InputEvent& event) {
    if (const auto* pointer = std::get_if<host::PointerEvent>(&event))
        return routePointer(ui, *pointer);
    if (const auto* scroll = std::get_if<host::ScrollEvent>(&event))
        return routeScroll(ui, *scroll);
    if (ui.handle(event))
        return true;
    // A key no view took goes to the topmost table (a game typed on the physical keyboard).
    if (const auto* key = std::get_if<host::KeyEvent>(&event)) {
        const auto placements = ui.viewports();
        for (auto it = placements.rbegin(); it != placements.rend(); ++it) {
            // Only the topmost viewport is asked; if it declines the key, those beneath it are not
            // tried.
            if (it->viewport)
                return it->viewport->key(*key);
        }
    }
    return false;
}

bool InputRouter::routePointer(host::ui::ViewHost& ui, const host::PointerEvent& event) {
    using Phase = host::PointerEvent::Phase;
    // The hold is checked before the 2D tree, so a drag passing over a view still reaches the
    // table. If the viewport has been destroyed, the lock fails and the event takes the ordinary
    // path.
    if (auto captured = captured_.lock()) {
        // The rectangle of the press is used, not the current one, so positions keep one origin
        // for the whole drag even if the layout moves.
        const bool taken = captured->pointer(relativeTo(event, capturedRect_));
        if (event.phase == Phase::up || event.phase == Phase::cancelled)
            captured_.reset();
        return taken;
    }
    if (ui.handle(event))
        return true;

    // Kept in a local because the placement found below points into this vector.
    const auto placements = ui.viewports();
    const auto* placement = viewportAt(placements, event.x, event.y);
    if (!placement)
        return false;
    const bool taken = placement->viewport->pointer(relativeTo(event, placement->rect));
    // The viewport holds the press whatever its answer was, so the moves and the release follow
    // even a press it declined.
    if (event.phase == Phase::down) {
        captured_ = placement->viewport;
        capturedRect_ = placement->rect;
    }
    return taken;
}

bool InputRouter::routeScroll(host::ui::ViewHost& ui, const host::ScrollEvent& event) {
    if (ui.handle(event))
        return true;
    const auto placements = ui.viewports();
    const auto* placement = viewportAt(placements, event.x, event.y);
    return placement && placement->viewport->scroll(relativeTo(event, placement->rect));
}

} // namespace app
