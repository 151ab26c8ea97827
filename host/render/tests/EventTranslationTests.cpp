/*
 * Feeds hand-made SDL events to SdlEventTranslator and checks the host events that come out, with
 * no window or display. One SDL event may give none, one or several host events. The translator
 * keeps state between calls, namely the window's metrics, the last mouse position and whether the
 * window is active, so the order of calls within a test matters. Each test starts with a fresh
 * translator.
 */
#include "host/render/SdlEventTranslator.hpp"

#include <gtest/gtest.h>

namespace host {
namespace {

SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint8 clicks, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.clicks = clicks;
    e.button.which = which;
    // SDL counts milliseconds; the translated event gives seconds, so 1500 becomes 1.5.
    e.button.timestamp = 1500;
    return e;
}

SDL_Event motion(int x, int y, Uint32 state, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.state = state;
    e.motion.which = which;
    return e;
}

SDL_Event windowEvent(Uint8 kind, int a = 0, int b = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = kind;
    e.window.data1 = a;
    e.window.data2 = b;
    return e;
}

SDL_Event keyEvent(Uint32 type, SDL_Keycode code, Uint16 mod = 0, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = code;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

TEST(SdlEventTranslator, MouseBecomesPointerEventsWithClickCountsAndDrags) {
    SdlEventTranslator t;
    auto down = t.translate(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20, 2));
    ASSERT_EQ(down.size(), 1u);
    // A reference into `down`, which therefore has to outlive it. The later checks copy the event
    // instead, because their vector is a temporary.
    const auto& p = std::get<PointerEvent>(down[0]);
    EXPECT_EQ(p.phase, PointerEvent::Phase::down);
    EXPECT_EQ(p.x, 10);
    EXPECT_EQ(p.y, 20);
    EXPECT_EQ(p.clickCount, 2);
    EXPECT_EQ(p.pointerId, 0);
    EXPECT_DOUBLE_EQ(p.timestamp, 1.5);

    const auto drag = std::get<PointerEvent>(t.translate(motion(15, 25, SDL_BUTTON_LMASK))[0]);
    EXPECT_EQ(drag.phase, PointerEvent::Phase::moved);
    EXPECT_TRUE(drag.buttonHeld);
    const auto hover = std::get<PointerEvent>(t.translate(motion(16, 26, 0))[0]);
    EXPECT_FALSE(hover.buttonHeld);

    const auto right =
        std::get<PointerEvent>(t.translate(mouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1, 2, 1))[0]);
    EXPECT_EQ(right.phase, PointerEvent::Phase::up);
    EXPECT_EQ(right.button, PointerButton::secondary);
}

TEST(SdlEventTranslator, FingersAreScaledToPointsAndTheirSynthesisedMouseEventsDropped) {
    SdlEventTranslator t;
    // SDL gives finger positions as fractions of the window, so the size must be set first: 0.5 *
    // 400 = 200 and 0.25 * 300 = 75. The pixel scale of 2 plays no part, as the results are in
    // points.
    t.setWindowMetrics(400, 300, 2.0f);
    SDL_Event finger{};
    finger.type = SDL_FINGERDOWN;
    finger.tfinger.x = 0.5f;
    finger.tfinger.y = 0.25f;
    finger.tfinger.fingerId = 7;
    const auto p = std::get<PointerEvent>(t.translate(finger)[0]);
    EXPECT_EQ(p.x, 200);
    EXPECT_EQ(p.y, 75);
    // Finger ids are moved up by one, 7 to 8, which keeps finger 0 apart from the mouse, whose
    // pointer id is 0.
    EXPECT_EQ(p.pointerId, 8);
    EXPECT_TRUE(p.buttonHeld);
    // SDL also reports touches as mouse events marked with this id. Passing them on would deliver
    // each touch twice.
    EXPECT_TRUE(t.translate(mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 200, 75, 1, SDL_TOUCH_MOUSEID))
                    .empty());
    EXPECT_TRUE(t.translate(motion(201, 75, SDL_BUTTON_LMASK, SDL_TOUCH_MOUSEID)).empty());
}

TEST(SdlEventTranslator, WheelTowardsTheUserScrollsDownAtTheMousePosition) {
    SdlEventTranslator t;
    // The scroll event below takes its position from this motion; the wheel event is given none.
    t.translate(motion(30, 40, 0));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    // In SDL a negative y turns the wheel towards the user, while a positive dy scrolls down, so
    // the sign is reversed.
    wheel.wheel.y = -1;
    wheel.wheel.preciseY = -1.0f;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    const auto s = std::get<ScrollEvent>(t.translate(wheel)[0]);
    EXPECT_GT(s.dy, 0);
    EXPECT_EQ(s.x, 30);
    EXPECT_EQ(s.y, 40);
    // Flipped means that SDL's values already have the opposite sign, so the same -1 now scrolls
    // the other way.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    EXPECT_LT(std::get<ScrollEvent>(t.translate(wheel)[0]).dy, 0);
}

TEST(SdlEventTranslator, KeysTextAndModifiers) {
    SdlEventTranslator t;
    struct Case {
        SDL_Keycode code;
        Key key;
        char32_t character;
    };
    // Keys that type something carry their character, even beyond ASCII, where SDL's key code is
    // the Unicode code point. The others carry 0, and a key without a counterpart still gives an
    // event, as Key::unknown.
    for (const Case& c :
         {Case{SDLK_ESCAPE, Key::escape, 0}, Case{SDLK_RETURN, Key::enter, 0},
          Case{SDLK_KP_ENTER, Key::enter, 0}, Case{SDLK_TAB, Key::tab, 0}, Case{SDLK_a, Key::character, U'a'},
          Case{SDLK_7, Key::character, U'7'}, Case{0xFC, Key::character, U'\u00FC'},
          Case{0xDF, Key::character, U'\u00DF'}, Case{SDLK_SPACE, Key::space, U' '},
          Case{SDLK_F5, Key::f5, 0}, Case{SDLK_CAPSLOCK, Key::unknown, 0}}) {
        const auto k = std::get<KeyEvent>(t.translate(keyEvent(SDL_KEYDOWN, c.code))[0]);
        EXPECT_EQ(k.key, c.key) << c.code;
        EXPECT_EQ(k.character, c.character) << c.code;
    }
    const auto repeat =
        std::get<KeyEvent>(t.translate(keyEvent(SDL_KEYUP, SDLK_z, KMOD_LSHIFT | KMOD_RCTRL, 1))[0]);
    EXPECT_EQ(repeat.phase, KeyEvent::Phase::up);
    EXPECT_TRUE(repeat.isRepeat);
    // The left shift and the right control key each set their flag: which side was pressed is not
    // kept.
    EXPECT_EQ(repeat.modifiers, (KeyModifiers{true, true, false, false}));

    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    std::snprintf(text.text.text, sizeof text.text.text, "%s", "\xC3\xA9t\xC3\xA9"); // "été"
    EXPECT_EQ(std::get<TextEvent>(t.translate(text)[0]).text, "\xC3\xA9t\xC3\xA9");
}

TEST(SdlEventTranslator, WindowLifeCycleAndResizes) {
    SdlEventTranslator t;
    t.setWindowMetrics(800, 600, 2.0f);
    using Kind = LifecycleEvent::Kind;
    // std::get throws if an event is not a LifecycleEvent, so an event of another type fails the
    // test too.
    auto kinds = [&](const SDL_Event& e) {
        std::vector<Kind> out;
        for (const auto& event : t.translate(e))
            out.push_back(std::get<LifecycleEvent>(event).kind);
        return out;
    };
    EXPECT_EQ(kinds(windowEvent(SDL_WINDOWEVENT_SHOWN)), std::vector<Kind>{Kind::becameActive});
    EXPECT_TRUE(kinds(windowEvent(SDL_WINDOWEVENT_FOCUS_LOST)).empty()); // focus is not activity
    EXPECT_EQ(kinds(windowEvent(SDL_WINDOWEVENT_MINIMIZED)),
              (std::vector<Kind>{Kind::willResignActive, Kind::enteredBackground}));
    // A second minimise reports nothing, because the window is already in the background;
    // repeating the pair would break the alternation of leaving and becoming active.
    EXPECT_TRUE(kinds(windowEvent(SDL_WINDOWEVENT_MINIMIZED)).empty());
    EXPECT_EQ(kinds(windowEvent(SDL_WINDOWEVENT_RESTORED)), std::vector<Kind>{Kind::becameActive});
    // SDL sends a quit event as well when the last window closes. Only the quit gives
    // closeRequested, so one click does not ask twice.
    EXPECT_TRUE(kinds(windowEvent(SDL_WINDOWEVENT_CLOSE)).empty());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_EQ(kinds(quit), std::vector<Kind>{Kind::closeRequested});

    const auto resize = t.translate(windowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 1024, 700));
    // The size comes from the event, but the scale of 2 is the one last given to setWindowMetrics.
    EXPECT_EQ(std::get<ResizeEvent>(resize[0]), (ResizeEvent{1024, 700, 2.0f}));
}

} // namespace
} // namespace host
