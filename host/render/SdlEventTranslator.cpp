/*
 * Translates each SDL event on its own into zero, one or two host events, carrying a little state
 * from call to call. The window size scales finger positions and goes out with resizes, the last
 * mouse position is lent to wheel events, and active_ keeps lifecycle events from repeating.
 * setWindowMetrics supplies the size and pixel scale and should run before the first touch is
 * translated; size changes after that update the size here, but never the scale. The small helpers
 * above the class methods map SDL's buttons, key codes and times to the host's own.
 */
#include "host/render/SdlEventTranslator.hpp"

#include <SDL2/SDL_touch.h>

namespace host {

namespace {

// A wheel notch scrolls this many points.
constexpr float pointsPerWheelStep = 40.0f;

// Divides in double, which keeps each millisecond of the 32-bit count distinct; 1500 becomes 1.5.
double seconds(Uint32 timestampMs) {
    return static_cast<double>(timestampMs) / 1000.0;
}

// Any other button, such as the side buttons of a mouse, counts as primary.
PointerButton button(Uint8 sdlButton) {
    switch (sdlButton) {
    case SDL_BUTTON_RIGHT:
        return PointerButton::secondary;
    case SDL_BUTTON_MIDDLE:
        return PointerButton::middle;
    default:
        return PointerButton::primary;
    }
}

// Named keys are matched first, so control characters such as Tab and Delete, and the space, never
// reach the character ranges below the switch.
Key key(SDL_Keycode code) {
    switch (code) {
    case SDLK_ESCAPE:
        return Key::escape;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::enter;
    case SDLK_TAB:
        return Key::tab;
    case SDLK_BACKSPACE:
        return Key::backspace;
    case SDLK_DELETE:
        return Key::deleteForward;
    case SDLK_SPACE:
        return Key::space;
    case SDLK_LEFT:
        return Key::left;
    case SDLK_RIGHT:
        return Key::right;
    case SDLK_UP:
        return Key::up;
    case SDLK_DOWN:
        return Key::down;
    case SDLK_HOME:
        return Key::home;
    case SDLK_END:
        return Key::end;
    case SDLK_PAGEUP:
        return Key::pageUp;
    case SDLK_PAGEDOWN:
        return Key::pageDown;
    case SDLK_F1:
        return Key::f1;
    case SDLK_F2:
        return Key::f2;
    case SDLK_F3:
        return Key::f3;
    case SDLK_F4:
        return Key::f4;
    case SDLK_F5:
        return Key::f5;
    case SDLK_F6:
        return Key::f6;
    case SDLK_F7:
        return Key::f7;
    case SDLK_F8:
        return Key::f8;
    case SDLK_F9:
        return Key::f9;
    case SDLK_F10:
        return Key::f10;
    case SDLK_F11:
        return Key::f11;
    case SDLK_F12:
        return Key::f12;
    default:
        break;
    }
    // SDL's key codes of printable keys are their (lower-case) characters, beyond ASCII too
    // (a German keyboard's "ü" key is U+00FC); keys without a character carry the scancode mask.
    if (code > SDLK_SPACE && code < 0x7f)
        return Key::character;
    // Starts at 0xA0 to leave out the control codes 0x80 to 0x9F. The mask test is needed because
    // keys without a character have large codes: Caps Lock is 0x40000039, well above 0xA0, and
    // would otherwise pass as a character.
    if (code >= 0xA0 && (code & SDLK_SCANCODE_MASK) == 0)
        return Key::character;
    return Key::unknown;
}

} // namespace

// Each KMOD mask covers the left and the right key, so either one sets the flag. The values are
// positional: shift, control, alt, then the GUI key.
KeyModifiers keyModifiers(Uint16 m) {
    return KeyModifiers{(m & KMOD_SHIFT) != 0, (m & KMOD_CTRL) != 0, (m & KMOD_ALT) != 0,
                        (m & KMOD_GUI) != 0};
}

// Sizes that are not positive become 1 and a scale that is not positive (or is NaN) becomes 1, so
// the stored metrics can always be multiplied or divided by. No event comes from this call.
void SdlEventTranslator::setWindowMetrics(int widthPoints, int heightPoints, float pixelScale) {
    widthPoints_ = widthPoints > 0 ? widthPoints : 1;
    heightPoints_ = heightPoints > 0 ? heightPoints : 1;
    pixelScale_ = pixelScale > 0.0f ? pixelScale : 1.0f;
}

std::vector<InputEvent> SdlEventTranslator::translate(const SDL_Event& e) {
    // Mouse, touch and wheel events carry no modifiers, so they take the keyboard state at the
    // time of translation; key events use their own below.
    const KeyModifiers modifiers = keyModifiers(static_cast<Uint16>(SDL_GetModState()));
    switch (e.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
        // Leaving before the position is stored also keeps a touch from moving the place where the
        // wheel scrolls.
        if (e.button.which == SDL_TOUCH_MOUSEID)
            return {};
        mouseX_ = static_cast<float>(e.button.x);
        mouseY_ = static_cast<float>(e.button.y);
        PointerEvent p;
        p.phase = e.type == SDL_MOUSEBUTTONDOWN ? PointerEvent::Phase::down : PointerEvent::Phase::up;
        p.x = mouseX_;
        p.y = mouseY_;
        p.button = button(e.button.button);
        // A press or release counts as at least one click; a double click arrives as 2.
        p.clickCount = e.button.clicks > 0 ? e.button.clicks : 1;
        p.buttonHeld = e.type == SDL_MOUSEBUTTONDOWN;
        p.modifiers = modifiers;
        p.timestamp = seconds(e.button.timestamp);
        return {p};
    }
    case SDL_MOUSEMOTION: {
        if (e.motion.which == SDL_TOUCH_MOUSEID)
            return {};
        mouseX_ = static_cast<float>(e.motion.x);
        mouseY_ = static_cast<float>(e.motion.y);
        PointerEvent p;
        p.phase = PointerEvent::Phase::moved;
        p.x = mouseX_;
        p.y = mouseY_;
        p.buttonHeld = e.motion.state != 0;
        // With several buttons held, left wins over right and right over middle: a state of 6
        // (middle 2 and right 4) gives secondary. With none held it is primary, and buttonHeld
        // tells the two cases apart.
        p.button = (e.motion.state & SDL_BUTTON_LMASK) != 0   ? PointerButton::primary
                   : (e.motion.state & SDL_BUTTON_RMASK) != 0 ? PointerButton::secondary
                   : (e.motion.state & SDL_BUTTON_MMASK) != 0 ? PointerButton::middle
                                                              : PointerButton::primary;
        p.clickCount = 0;
        p.modifiers = modifiers;
        p.timestamp = seconds(e.motion.timestamp);
        return {p};
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: {
        PointerEvent p;
        p.phase = e.type == SDL_FINGERDOWN ? PointerEvent::Phase::down
                  : e.type == SDL_FINGERUP ? PointerEvent::Phase::up
                                           : PointerEvent::Phase::moved;
        // A finger at 0.25 across a window 800 points wide lands at 200. mouseX_ and mouseY_ are
        // left alone.
        p.x = e.tfinger.x * static_cast<float>(widthPoints_);
        p.y = e.tfinger.y * static_cast<float>(heightPoints_);
        p.buttonHeld = e.type != SDL_FINGERUP;
        // The mouse is pointer 0; fingers count from 1 so that they never clash with it.
        p.pointerId = static_cast<std::int64_t>(e.tfinger.fingerId) + 1;
        p.clickCount = e.type == SDL_FINGERMOTION ? 0 : 1;
        p.modifiers = modifiers;
        p.timestamp = seconds(e.tfinger.timestamp);
        return {p};
    }
    case SDL_MOUSEWHEEL: {
        if (e.wheel.which == SDL_TOUCH_MOUSEID)
            return {};
        // For a flipped wheel SDL reports the values with the opposite sign, and this turns them
        // back. One notch away from the user gives dy = -40 either way: from 1 unflipped, or from
        // -1 flipped.
        const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
        ScrollEvent s;
        // The position is the one the last real mouse button or motion event left, or 0, 0 before
        // there was any.
        s.x = mouseX_;
        s.y = mouseY_;
        // SDL counts a wheel turned away from the user as positive; we scroll the content up then.
        s.dx = e.wheel.preciseX * flip * pointsPerWheelStep;
        s.dy = -e.wheel.preciseY * flip * pointsPerWheelStep;
        s.modifiers = modifiers;
        return {s};
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        KeyEvent k;
        k.phase = e.type == SDL_KEYDOWN ? KeyEvent::Phase::down : KeyEvent::Phase::up;
        k.key = key(e.key.keysym.sym);
        // The code is that of the key, not of the typed text: Shift with A gives 'a' and the shift
        // flag, while the capital comes as a text event.
        if (k.key == Key::character)
            k.character = static_cast<char32_t>(e.key.keysym.sym);
        // Space has a key value of its own, yet carries its character like the printable keys.
        if (k.key == Key::space)
            k.character = U' ';
        k.isRepeat = e.key.repeat != 0;
        k.modifiers = keyModifiers(e.key.keysym.mod);
        return {k};
    }
    // SDL's text is UTF-8 in a buffer inside the event, so it is copied out up to its terminating
    // null.
    case SDL_TEXTINPUT:
        return {TextEvent{std::string(e.text.text)}};
    // Closing the only window ends in SDL_QUIT (as does a termination signal); the window's
    // own close event is not reported too, so a close is requested once.
    case SDL_QUIT:
        return {LifecycleEvent{LifecycleEvent::Kind::closeRequested}};
    case SDL_WINDOWEVENT:
        switch (e.window.event) {
        // SDL sends this for every change of size, by the user or by the program, so its companion
        // SDL_WINDOWEVENT_RESIZED is not needed. The new size is stored first, since later touches
        // are scaled by it.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            widthPoints_ = e.window.data1 > 0 ? e.window.data1 : 1;
            heightPoints_ = e.window.data2 > 0 ? e.window.data2 : 1;
            return {ResizeEvent{widthPoints_, heightPoints_, pixelScale_}};
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: // another display may have another pixel scale
            // The scale is the stored one, so a new scale shows here only if setWindowMetrics was
            // called before this event is translated.
            return {ResizeEvent{widthPoints_, heightPoints_, pixelScale_}};
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            // A window that is both minimised and hidden reports going to the background once.
            if (!active_)
                return {};
            active_ = false;
            return {LifecycleEvent{LifecycleEvent::Kind::willResignActive},
                    LifecycleEvent{LifecycleEvent::Kind::enteredBackground}};
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            // Maximising a window that is already active, or a restore right after a show, reports
            // nothing. active_ starts false, so the first showing gets through.
            if (active_)
                return {};
            active_ = true;
            return {LifecycleEvent{LifecycleEvent::Kind::becameActive}};
        default:
            return {};
        }
    default:
        return {};
    }
}

} // namespace host
