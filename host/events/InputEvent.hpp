#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace host {

// What the window reports, translated from SDL so that nothing above host/render sees SDL.
// Positions are in points (logical pixels) from the window's top-left corner; a window on a
// HiDPI display has more pixels than points (see the window's pixel scale).

enum class PointerButton { primary, secondary, middle };

struct KeyModifiers {
    bool shift = false;
    bool control = false;
    bool alt = false;
    bool super = false;
    bool operator==(const KeyModifiers&) const = default;
};

// A press, move or release of the mouse or of one finger. Touch fingers and the mouse share
// this form; `pointerId` tells fingers apart (the mouse is 0).
struct PointerEvent {
    enum class Phase { down, moved, up, cancelled };
    Phase phase = Phase::down;
    float x = 0;
    float y = 0;
    PointerButton button = PointerButton::primary;
    int clickCount = 1;      // 2 on the second press of a double click
    bool buttonHeld = false; // for moves: a button is down (a drag), else a hover
    std::int64_t pointerId = 0;
    KeyModifiers modifiers;
    double timestamp = 0; // seconds, monotonic
    bool operator==(const PointerEvent&) const = default;
};

// The wheel or a two-finger scroll: positive dy scrolls the content down (the wheel turned
// towards the user), in points.
struct ScrollEvent {
    float x = 0;
    float y = 0;
    float dx = 0;
    float dy = 0;
    KeyModifiers modifiers;
    bool operator==(const ScrollEvent&) const = default;
};

enum class Key {
    unknown,
    escape,
    enter,
    tab,
    backspace,
    deleteForward,
    space,
    left,
    right,
    up,
    down,
    home,
    end,
    pageUp,
    pageDown,
    character, // a printable key; `character` holds it lower-cased (text arrives as TextEvent)
    f1,
    f2,
    f3,
    f4,
    f5,
    f6,
    f7,
    f8,
    f9,
    f10,
    f11,
    f12,
};

struct KeyEvent {
    enum class Phase { down, up };
    Phase phase = Phase::down;
    Key key = Key::unknown;
    char32_t character = 0;
    bool isRepeat = false;
    KeyModifiers modifiers;
    bool operator==(const KeyEvent&) const = default;
};

// Text typed, already composed (UTF-8): what SDL's text-input events carry.
struct TextEvent {
    std::string text;
    bool operator==(const TextEvent&) const = default;
};

// The window changed size (in points) or moved to a display with another pixel scale.
struct ResizeEvent {
    int width = 0;
    int height = 0;
    float pixelScale = 1;
    bool operator==(const ResizeEvent&) const = default;
};

// The application's life cycle as a phone reports it. On a desktop: "became active" when the
// window is restored or first shown, "will resign active" and "entered background" when it is
// minimised (not on a mere focus change), "close requested" when the user closes the window.
struct LifecycleEvent {
    enum class Kind { becameActive, willResignActive, enteredBackground, closeRequested };
    Kind kind = Kind::becameActive;
    bool operator==(const LifecycleEvent&) const = default;
};

using InputEvent = std::variant<PointerEvent, ScrollEvent, KeyEvent, TextEvent, ResizeEvent, LifecycleEvent>;

} // namespace host
