#pragma once

#include "host/ui/UI.hpp"

namespace host::ui::testing {

inline PointerEvent pointer(Point p, PointerEvent::Phase phase, double time = 0, bool held = true) {
    PointerEvent e;
    e.phase = phase;
    e.x = static_cast<float>(p.x);
    e.y = static_cast<float>(p.y);
    e.buttonHeld = held && phase != PointerEvent::Phase::up;
    e.timestamp = time;
    return e;
}

// A press and release at `p`, then a frame.
inline bool click(ViewHost& host, Point p) {
    bool taken = host.handle(pointer(p, PointerEvent::Phase::down));
    host.handle(pointer(p, PointerEvent::Phase::up));
    host.render();
    return taken;
}

// A press at `from`, moves in `steps` to `to` over `seconds`, and a release there.
inline void drag(ViewHost& host, Point from, Point to, int steps = 8, double seconds = 0.2) {
    host.handle(pointer(from, PointerEvent::Phase::down, 0));
    for (int i = 1; i <= steps; ++i) {
        double t = static_cast<double>(i) / steps;
        host.handle(pointer({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, PointerEvent::Phase::moved,
                            seconds * t));
        host.render();
    }
    host.handle(pointer(to, PointerEvent::Phase::up, seconds));
    host.render();
}

inline KeyEvent keyDown(Key key, bool shift = false) {
    KeyEvent e;
    e.key = key;
    e.modifiers.shift = shift;
    return e;
}

inline Point centerOf(ViewHost& host, const std::string& name) {
    auto f = host.frameOf(name);
    return f ? f->center() : Point{-1, -1};
}

} // namespace host::ui::testing
