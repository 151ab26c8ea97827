/*
 * Routes window input to the elements of the tree and returns whether the 2D side took it. Pointer
 * events are hit-tested into a path that runs from the innermost element out to the root. A press
 * stores its path in tracking_, and later moves and the release work from that, so a drag
 * continues outside the view it began in. Keys go to the focused element first, then to focus
 * movement, the default action or Escape handling. Focus itself lives in focused_, which both
 * clicks and Tab change through setFocus().
 */
#include "host/ui/ViewHost.hpp"

#include <algorithm>
#include <cmath>

namespace host::ui {

namespace {

// True when `target` is on the hit path at `p` (through every transform), with some slack
// around it so that a finger's wobble does not cancel a press.
bool stillOver(Element* root, Element* target, Point p, double now) {
    // Tries the point itself, then four points 8 away along the axes. With a view whose right edge
    // is at x = 100, a pointer at 105 still counts through the probe at 97, while one at 110 does
    // not.
    for (Point q : {p, Point{p.x - 8, p.y}, Point{p.x + 8, p.y}, Point{p.x, p.y - 8}, Point{p.x, p.y + 8}}) {
        std::vector<Element*> path;
        root->hitTest(q, now, path);
        if (std::find(path.begin(), path.end(), target) != path.end()) {
            return true;
        }
    }
    return false;
}

DragValue dragValue(const Point& start, const Point& location, const Point& velocity, double time) {
    // The third value is the translation: from (10, 10) to (25, 6) it is (15, -4).
    return {start, location, {location.x - start.x, location.y - start.y}, velocity, time};
}

// True when `p` falls on a view of the window, not on the window root alone.
bool hitsAView(Element* root, Point p, double now) {
    std::vector<Element*> path;
    // The root is the last entry of a hit path, so a path of one element means that only the root
    // was hit.
    return root->hitTest(p, now, path) && path.size() > 1;
}

// The first view on the hit path, innermost first, that answers `wanted`; nothing if none does.
template <typename Wanted> Element* firstOnPath(const std::vector<Element*>& path, Wanted wanted) {
    const auto found = std::find_if(path.begin(), path.end(), wanted);
    return found == path.end() ? nullptr : *found;
}

// Tells the views the pointer left and the ones it entered; `hovered` becomes `hovering`.
void moveHover(std::vector<Element*>& hovered, std::vector<Element*> hovering) {
    for (Element* e : hovered) {
        if (std::find(hovering.begin(), hovering.end(), e) == hovering.end()) {
            e->hover(false);
        }
    }
    for (Element* e : hovering) {
        if (std::find(hovered.begin(), hovered.end(), e) == hovered.end()) {
            e->hover(true);
        }
    }
    hovered = std::move(hovering);
}

} // namespace

bool ViewHost::handle(const InputEvent& event) {
    if (const auto* pointer = std::get_if<PointerEvent>(&event)) {
        return handlePointer(*pointer);
    }
    if (const auto* scroll = std::get_if<ScrollEvent>(&event)) {
        std::vector<Element*> path;
        if (!rootElement_->hitTest({scroll->x, scroll->y}, animationClock(), path)) {
            return false;
        }
        // Innermost first: a nested scroller gets the wheel before the one around it, which has
        // its turn only if the inner one declines.
        for (Element* e : path) {
            if (e->scroll(*scroll)) {
                return true;
            }
        }
        // A wheel over a view belongs to it whether or not anything there scrolls, as a press
        // does: only a wheel over no view reaches the 3D view behind.
        return path.size() > 1;
    }
    if (const auto* key = std::get_if<KeyEvent>(&event)) {
        return handleKey(*key);
    }
    if (const auto* text = std::get_if<TextEvent>(&event)) {
        // Without a focused element the text is not taken.
        return focused_ && focused_->text(*text);
    }
    if (const auto* r = std::get_if<ResizeEvent>(&event)) {
        resize(Size{static_cast<double>(r->width), static_cast<double>(r->height)}, r->pixelScale);
        return true;
    }
    return false;
}

bool ViewHost::handlePointer(const PointerEvent& event) {
    double now = animationClock();
    Point p{event.x, event.y};
    switch (event.phase) {
    case PointerEvent::Phase::down: {
        // Other buttons are claimed when over a view, but start no tracking and move no focus.
        if (event.button != PointerButton::primary) {
            return hitsAView(rootElement_.get(), p, now);
        }
        std::vector<Element*> path;
        if (!rootElement_->hitTest(p, now, path)) {
            tracking_.reset();
            return false;
        }
        // Dropped before the path is stored, so the searches for tap, focus and drag handlers
        // consider views only.
        path.pop_back(); // the window root itself
        if (path.empty()) {
            tracking_.reset();
            return false;
        }
        lastClickCount_ = std::max(1, event.clickCount);
        Tracking t;
        t.path = path;
        t.start = t.last = p;
        t.lastTime = event.timestamp;
        // Only the innermost view that handles taps is pressed. An enclosing one gets neither the
        // pressed state nor the tap.
        t.pressed = firstOnPath(path, [](Element* e) { return e->handlesTap(); });
        if (t.pressed) {
            t.pressed->setPressed(true);
        }
        // A click moves the keyboard focus to what was clicked (or clears it).
        Element* focusTarget = firstOnPath(path, [](Element* e) { return e->isFocusable(); });
        // A click gives focus only to views that want text input. Clicking a button while a text
        // field is focused clears the focus without giving it to the button, and clicking the
        // focused view again changes nothing.
        if (focused_ && focusTarget != focused_) {
            setFocus(focusTarget && focusTarget->wantsTextInput() ? focusTarget : nullptr);
        } else if (focusTarget && focusTarget->wantsTextInput()) {
            setFocus(focusTarget);
        }
        tracking_ = std::move(t);
        return true;
    }
    case PointerEvent::Phase::moved: {
        // A move with the button held but no tracked press, such as one that began outside the
        // views, is treated as hovering too.
        if (!event.buttonHeld || !tracking_) {
            // Hover: tell the views the pointer entered and left.
            std::vector<Element*> path;
            bool hit = rootElement_->hitTest(p, now, path);
            std::vector<Element*> hovering;
            for (Element* e : path) {
                if (e->handlesHover()) {
                    hovering.push_back(e);
                }
            }
            moveHover(hovered_, std::move(hovering));
            return hit && path.size() > 1;
        }
        Tracking& t = *tracking_;
        double dt = event.timestamp - t.lastTime;
        // Events with almost the same timestamp keep the previous velocity, as dividing by a tiny
        // dt would make it explode. Moving 6 points in a dt of 0.01 gives 600.
        if (dt > 1e-4) {
            t.velocity = {(p.x - t.last.x) / dt, (p.y - t.last.y) / dt};
            t.lastTime = event.timestamp;
        }
        t.last = p;
        if (!t.drag) {
            // Measured in a straight line from the start, not along the way travelled: an offset
            // of (3, 4) is 5. If an inner view needs 10 and an outer one 4, the outer drag starts
            // at 5 and keeps the gesture from then on.
            double distance = std::hypot(p.x - t.start.x, p.y - t.start.y);
            t.drag = firstOnPath(t.path, [distance](Element* e) {
                DragGesture* drag = e->dragGesture();
                return drag && distance >= drag->minimumDistance;
            });
            // Starting a drag gives up the press for good, so the release will not also tap.
            if (t.drag && t.pressed) {
                t.pressed->setPressed(false);
                t.pressed = nullptr;
            }
        }
        if (t.drag) {
            // The gesture is fetched from the element on each event, not kept from the start,
            // because a rebuild in between may have changed it.
            if (DragGesture* drag = t.drag->dragGesture(); drag && drag->onChanged) {
                drag->onChanged(dragValue(t.start, p, t.velocity, event.timestamp));
            }
        } else if (t.pressed) {
            // A press that slides off its view lets go until the pointer comes back.
            t.pressed->setPressed(stillOver(rootElement_.get(), t.pressed, p, now));
        }
        return true;
    }
    case PointerEvent::Phase::up:
    case PointerEvent::Phase::cancelled: {
        if (!tracking_) {
            return hitsAView(rootElement_.get(), p, now);
        }
        // Tracking ends before the callbacks run, so a handler does not find a press still in
        // progress.
        Tracking t = std::move(*tracking_);
        tracking_.reset();
        // A cancelled gesture calls neither onEnded nor tap(), but the pressed state is still
        // taken back.
        bool cancelled = event.phase == PointerEvent::Phase::cancelled;
        if (t.drag) {
            if (DragGesture* drag = t.drag->dragGesture(); drag && drag->onEnded && !cancelled) {
                drag->onEnded(dragValue(t.start, p, t.velocity, event.timestamp));
            }
        } else if (t.pressed) {
            Element* target = t.pressed;
            // Uses the same slack as the moves do, so a release 5 points past the edge still taps.
            bool inside = stillOver(rootElement_.get(), target, p, now);
            target->setPressed(false);
            if (inside && !cancelled) {
                target->tap();
            }
        }
        return true;
    }
    }
    return false;
}

// Collects in tree order, which becomes the Tab order. A leaving view is skipped with its whole
// subtree, whereas a disabled one is left out but its children are still visited.
void ViewHost::collectFocusable(Element* element, std::vector<Element*>& out) const {
    if (element->isRemoving()) {
        return;
    }
    if (element->isFocusable() && element->environment().isEnabled) {
        out.push_back(element);
    }
    for (const auto& c : element->children()) {
        collectFocusable(c.get(), out);
    }
}

bool ViewHost::handleKey(const KeyEvent& event) {
    // Releases and other phases go to the focused element alone. The shortcuts below react to key
    // down only.
    if (event.phase != KeyEvent::Phase::down) {
        return focused_ && focused_->key(event);
    }
    // The focused element comes first, so it can keep Tab, Enter or Escape for itself.
    if (focused_ && focused_->key(event)) {
        return true;
    }
    // The topmost active presentation (or the root) bounds where focus and default actions look.
    Element* scope =
        rootElement_->children().empty() ? rootElement_.get() : rootElement_->children().front().get();
    // Counts down from the last presentation, and testing before decrementing keeps the unsigned
    // index from wrapping at zero. The search ends at the first active one. If its slot is not in
    // the tree yet, the scope stays the application's view.
    for (std::size_t i = presentations_.size(); i-- > 0;) {
        if (!presentations_[i].active) {
            continue;
        }
        for (const auto& c : rootElement_->children()) {
            // Must match the id that slotView() gives the slot.
            if (c->traits().id == std::to_string(reinterpret_cast<std::uintptr_t>(presentations_[i].owner))) {
                scope = c.get();
            }
        }
        break;
    }
    switch (event.key) {
    case Key::tab: {
        std::vector<Element*> focusable;
        collectFocusable(scope, focusable);
        if (focusable.empty()) {
            return false;
        }
        auto it = std::find(focusable.begin(), focusable.end(), focused_);
        std::ptrdiff_t n = static_cast<std::ptrdiff_t>(focusable.size());
        // With three elements, Tab from index 2 gives (2 + 1) % 3 = 0, and Shift+Tab from 0 gives
        // (0 + 2) % 3 = 2. Adding n - 1 steps back without going negative. When the focus is empty
        // or outside the scope, Tab starts at the first element and Shift+Tab at the last.
        std::ptrdiff_t index = it == focusable.end()
                                   ? (event.modifiers.shift ? n - 1 : 0)
                                   : ((it - focusable.begin()) + (event.modifiers.shift ? n - 1 : 1)) % n;
        setFocus(focusable[static_cast<std::size_t>(index)]);
        return true;
    }
    case Key::enter:
    case Key::space: {
        if (focused_ && focused_->activate()) {
            return true;
        }
        // Space works on the focused element only, while Enter goes on to look for a default
        // action in the scope.
        if (event.key == Key::space) {
            return false;
        }
        Element* found = nullptr;
        std::function<void(Element*)> visit = [&](Element* e) {
            if (found || e->isRemoving()) {
                return;
            }
            // A disabled default action is passed over and the search continues, so another
            // enabled one can still be found.
            if (e->isDefaultAction() && e->environment().isEnabled) {
                found = e;
                return;
            }
            for (const auto& c : e->children()) {
                visit(c.get());
            }
        };
        visit(scope);
        return found && found->activate();
    }
    case Key::escape: {
        for (std::size_t i = presentations_.size(); i-- > 0;) {
            if (presentations_[i].active) {
                // Copied because the call may change presentations_, which could destroy the
                // stored function while it runs.
                auto dismiss = presentations_[i].dismiss;
                if (dismiss) {
                    dismiss();
                }
                // Taken even if there is no dismiss action, so Escape does not reach the views
                // beneath the presentation.
                return true;
            }
        }
        // The innermost view that handles Escape, searching from the last drawn.
        Element* handled = nullptr;
        std::function<bool(Element*)> visit = [&](Element* e) {
            if (e->isRemoving()) {
                return false;
            }
            const auto& children = e->children();
            // Children are asked before their parent and in reverse order, so the deepest handler
            // in the last-drawn branch gets the first chance. The first exitCommand() that answers
            // true ends the search.
            for (auto it = children.rbegin(); it != children.rend(); ++it) {
                if (visit(it->get())) {
                    return true;
                }
            }
            if (e->exitCommand()) {
                handled = e;
                return true;
            }
            return false;
        };
        return visit(scope) && handled;
    }
    default:
        return false;
    }
}

} // namespace host::ui
