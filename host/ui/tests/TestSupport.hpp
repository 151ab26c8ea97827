#pragma once

#include "host/async/TestMainLoop.hpp"
#include "host/ui/UI.hpp"

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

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
        host.handle(pointer({from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t},
                            PointerEvent::Phase::moved, seconds * t));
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

// Whether settling also waits for worker jobs to post back (a page that reads its data on a worker).
enum class Workers { notAwaited, awaited };

// Draws and runs the loop three times, a second of the clock apart, then draws again: appearing
// tasks finish, pages settle and their animations end.
inline void settle(ViewHost& host, TestMainLoop& loop, Workers workers = Workers::notAwaited) {
    for (int i = 0; i < 3; ++i) {
        host.render();
        if (workers == Workers::awaited)
            loop.runUntilSettled();
        else
            loop.runUntilIdle();
        loop.advance(1.0);
    }
    host.render();
}

// Clicks the centre of the view with the identifier, then settles; false when there is none.
inline bool tapAndSettle(ViewHost& host, TestMainLoop& loop, const std::string& identifier,
                         Workers workers = Workers::notAwaited) {
    auto frame = host.frameOf(identifier);
    if (!frame)
        return false;
    click(host, frame->center());
    settle(host, loop, workers);
    return true;
}

// Where the text containing `needle` is drawn and can be seen: its bounds after every clip,
// within the window; nothing when it is clipped away or not drawn.
inline std::optional<Rect> visibleText(const ViewHost& host, const std::string& needle) {
    const Rect window{0, 0, host.size().width, host.size().height};
    for (const DisplayItem& item : host.displayList()) {
        const auto* text = std::get_if<draw::Text>(&item.op);
        if (!text || text->text.plainText().find(needle) == std::string::npos)
            continue;
        const Rect seen = item.bounds.intersected(window);
        if (!seen.isEmpty())
            return seen;
    }
    return std::nullopt;
}

// The text items drawn opaque enough to be seen: text inside a layer faded to nothing (a page
// kept under the top one of a navigation) does not count.
inline std::vector<const DisplayItem*> shownTextItems(const ViewHost& host) {
    std::vector<const DisplayItem*> shown;
    std::vector<double> opacity{1.0};
    for (const DisplayItem& item : host.displayList()) {
        if (const auto* layer = std::get_if<draw::PushLayer>(&item.op)) {
            opacity.push_back(opacity.back() * layer->opacity);
        } else if (std::holds_alternative<draw::PushTransform>(item.op) ||
                   std::holds_alternative<draw::PushClip>(item.op)) {
            opacity.push_back(opacity.back());
        } else if (std::holds_alternative<draw::Pop>(item.op)) {
            if (opacity.size() > 1)
                opacity.pop_back();
        } else if (std::holds_alternative<draw::Text>(item.op) && opacity.back() >= 0.05) {
            shown.push_back(&item);
        }
    }
    return shown;
}

// Like visibleText, but only text that is drawn opaque enough to be seen (shownTextItems).
inline std::optional<Rect> shownText(const ViewHost& host, const std::string& needle) {
    const Rect window{0, 0, host.size().width, host.size().height};
    for (const DisplayItem* item : shownTextItems(host)) {
        if (std::get<draw::Text>(item->op).text.plainText().find(needle) == std::string::npos)
            continue;
        const Rect seen = item->bounds.intersected(window);
        if (!seen.isEmpty())
            return seen;
    }
    return std::nullopt;
}

// Turns the wheel down over `at`, a notch at a time, until the text containing `needle` is in
// view whole (as tall as `lineHeight`); false when it never is.
inline bool scrollUntilVisible(ViewHost& host, TestMainLoop& loop, Point at, const std::string& needle,
                               double lineHeight, int notches = 60) {
    for (int i = 0; i <= notches; ++i) {
        if (auto seen = visibleText(host, needle); seen && seen->height >= lineHeight)
            return true;
        ScrollEvent wheel;
        wheel.x = static_cast<float>(at.x);
        wheel.y = static_cast<float>(at.y);
        wheel.dy = 40;
        host.handle(wheel);
        host.render();
        loop.advance(0.1);
        host.render();
    }
    return false;
}

// With PLAYDEN_PICTURES=<folder>, keeps the 2D layer as drawn under that name for a look.
inline void keepPicture(const ViewHost& host, const std::string& name) {
    if (const char* folder = std::getenv("PLAYDEN_PICTURES"))
        host.layer().writePng(std::filesystem::path(folder) / name);
}

} // namespace host::ui::testing
