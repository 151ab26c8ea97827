/*
 * Drives complete view trees with made-up pointer, wheel, key and text events and checks what the
 * views do in answer. A test creates a TestMainLoop first, so that the loop outlives the hosts
 * built after it, then renders once before looking up a frame or sending an event. The event goes
 * in through handle, or through click and drag, and the test then reads captured variables, a
 * shared cell or the new frames. The result of handle or click tells whether a view took the
 * event. Where something moves on its own, loop.advance lets time pass and another render shows
 * the outcome.
 */
#include "host/async/TestMainLoop.hpp"
#include "host/ui/Clipboard.hpp"
#include "host/ui/tests/TestSupport.hpp"

#include <gtest/gtest.h>

#include <tuple>
#include <variant>

namespace host::ui {
namespace {

using namespace testing;

// The two actions add different amounts, 1 for Play and 100 for Off, so a wrong total also tells
// which button fired by mistake.
TEST(InputTests, ButtonsFireOnReleaseInsideAndStylesSeeThePress) {
    host::TestMainLoop loop;
    int fired = 0;
    std::vector<bool> pressedStates;
    // The style notes isPressed each time it is asked for a button's look. The checks below read
    // the newest entry, so a render has to come between an event and its check.
    ButtonStyle recording = [&pressedStates](const ButtonConfiguration& c) {
        pressedStates.push_back(c.isPressed);
        return c.label.padding(10);
    };
    ViewHost host(
        buttonStyle(
            VStack({Button("Play", [&fired] { ++fired; }).accessibilityIdentifier("play"),
                    Button("Off", [&fired] { fired += 100; }).disabled().accessibilityIdentifier("off")}),
            recording),
        {300, 300});
    host.render();
    Point p = centerOf(host, "play");
    // The press alone must be taken by the button without running the action; fired stays 0 until
    // the release.
    EXPECT_TRUE(host.handle(pointer(p, PointerEvent::Phase::down)));
    host.render();
    EXPECT_TRUE(pressedStates.back());
    EXPECT_EQ(fired, 0);
    host.handle(pointer(p, PointerEvent::Phase::up));
    host.render();
    EXPECT_FALSE(pressedStates.back());
    EXPECT_EQ(fired, 1);
    // Released outside: no action.
    host.handle(pointer(p, PointerEvent::Phase::down));
    // The pointer leaves the button sideways while still held down, and the release carries the
    // outside position too. Both events are needed to act out a real slide off the button.
    host.handle(pointer({p.x + 100, p.y}, PointerEvent::Phase::moved));
    host.handle(pointer({p.x + 100, p.y}, PointerEvent::Phase::up));
    EXPECT_EQ(fired, 1);
    // A disabled button that fired would make the count 101 instead of 1.
    click(host, centerOf(host, "off"));
    EXPECT_EQ(fired, 1);
}

TEST(InputTests, EventsNoViewTakesGoToTheSceneBelow) {
    host::TestMainLoop loop;
    // The clear colour fills the 400 by 400 window, so the circle's box is centred at 150 to 250
    // on both axes. The black square starts at the same centre and is moved 120 down, to (200,
    // 320).
    ViewHost host(ZStack({Color(Rgba::clear()),
                          Circle()
                              .fill(Rgba::white())
                              .frame(100, 100)
                              .onTapGesture([] {})
                              .accessibilityIdentifier("round"),
                          Color(Rgba::black()).frame(50, 50).allowsHitTesting(false).offset(0, 120)}),
                  {400, 400});
    host.render();
    Rect round = *host.frameOf("round");
    EXPECT_TRUE(click(host, round.center()));
    // The point (153, 153) lies 47 left of and 47 above the centre (200, 200). That is about 66
    // away, beyond the radius of 50, so a test against the box alone would wrongly take this
    // click.
    EXPECT_FALSE(click(host, {round.x + 3, round.y + 3})); // the corner of the circle's box
    EXPECT_FALSE(click(host, {10, 10}));                   // empty (clear) window area
    EXPECT_FALSE(click(host, {200, 320}));                 // a view that ignores hits
}

// Tap and drag sit on the same view, and the length of the movement decides which of them gets the
// pointer.
TEST(InputTests, DragsNeedTheirMinimumDistanceAndThenCancelTheTap) {
    host::TestMainLoop loop;
    int taps = 0;
    std::vector<DragValue> changes;
    std::optional<DragValue> ended;
    DragGesture g;
    // Movement below 10 points still counts as a tap: the first drag covers 5 points, the second
    // about 63.
    g.minimumDistance = 10;
    g.onChanged = [&changes](const DragValue& v) {
        changes.push_back(v);
    };
    g.onEnded = [&ended](const DragValue& v) {
        ended = v;
    };
    ViewHost host(Color(Rgba::white()).frame(200, 200).onTapGesture([&taps] { ++taps; }).gesture(g),
                  {200, 200});
    host.render();
    drag(host, {100, 100}, {105, 100});
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(changes.empty());
    // From (100, 100) to (160, 120) the translation is 60 by 20. The tap count must stay at 1,
    // since a drag that has begun takes the release away from the tap.
    drag(host, {100, 100}, {160, 120});
    EXPECT_EQ(taps, 1);
    ASSERT_FALSE(changes.empty());
    // Stops the test here when no end was reported, because the lines below dereference the
    // optional.
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->translation, (Size{60, 20}));
    EXPECT_EQ(ended->startLocation, (Point{100, 100}));
    EXPECT_GT(ended->velocity.x, 0);
}

// The 50 by 50 square is centred in the window and covers 75 to 125 on both axes.
TEST(InputTests, HoverReportsEnteringAndLeaving) {
    host::TestMainLoop loop;
    std::vector<bool> hovers;
    ViewHost host(Color(Rgba::white()).frame(50, 50).onHover([&hovers](bool in) { hovers.push_back(in); }),
                  {200, 200});
    host.render();
    host.handle(pointer({100, 100}, PointerEvent::Phase::moved, 0, false));
    // A move within the view reports nothing new, so three events give two entries: true on
    // entering and false on leaving.
    host.handle(pointer({101, 100}, PointerEvent::Phase::moved, 0, false));
    host.handle(pointer({10, 10}, PointerEvent::Phase::moved, 0, false));
    EXPECT_EQ(hovers, (std::vector<bool>{true, false}));
}

TEST(InputTests, ScrollViewsScrollWithTheWheelOnlyWhenTheyOverflow) {
    host::TestMainLoop loop;
    // Rows are 50 high without gaps in a viewport of 200. Two rows take 100 and leave nothing to
    // scroll; ten take 500 and overflow by 300.
    auto list = [](int rows) {
        std::vector<View> views;
        for (int i = 0; i < rows; ++i) {
            views.push_back(
                Color(Rgba::white()).frame(100, 50).accessibilityIdentifier("row" + std::to_string(i)));
        }
        return ScrollView(VStack(HorizontalAlignment::center, 0, views)).frame(100, 200);
    };
    ScrollEvent wheel;
    wheel.x = 50;
    wheel.y = 100;
    wheel.dy = 30;
    ViewHost short_(list(2), {100, 200});
    short_.render();
    const double shortTop = short_.frameOf("row0")->y;
    EXPECT_TRUE(short_.handle(wheel)) << "a wheel over a view is the view's, whether or not it scrolls";
    short_.render();
    // The wheel event was taken, yet the row must not have moved, as the content is shorter than
    // the viewport.
    EXPECT_EQ(short_.frameOf("row0")->y, shortTop);

    ViewHost tall(list(10), {100, 200});
    tall.render();
    double before = tall.frameOf("row0")->y;
    EXPECT_TRUE(tall.handle(wheel));
    tall.render();
    // A positive dy moves the content up: 30 on the wheel takes row0 30 points higher.
    EXPECT_EQ(tall.frameOf("row0")->y, before - 30);
    // Dragging up scrolls further (and coasts on); past the end it springs back.
    drag(tall, {50, 150}, {50, 50});
    loop.advance(2);
    tall.render();
    // The wheel's 30 and the drag's 100 add up to 130. Coasting may carry the list further, so
    // this is a bound and not an exact position.
    EXPECT_LE(tall.frameOf("row0")->y, before - 130);
    // Pulls 650 points up, far more than is left to scroll. The two seconds that follow give the
    // list time to spring back before the last row is measured.
    drag(tall, {50, 150}, {50, -500});
    loop.advance(2);
    tall.render();
    EXPECT_EQ(tall.frameOf("row9")->maxY(), 200); // the end, not beyond it
}

// A panel over the 3D view keeps the wheel, scrolling or not; beside it the wheel goes through.
TEST(InputTests, TheWheelReachesThe3DViewOnlyWhereNoViewIs) {
    host::TestMainLoop loop;
    View panel = ScrollView(Color(Rgba::white()).frame(100, 50)).frame(100, 100);
    // The outer frame fills the window but holds nothing except the panel in its top left corner,
    // 100 by 100. The frame itself must not count as a view under the pointer.
    ViewHost host(ZStack(Alignment::topLeading(), {panel}).frame(400, 300, Alignment::topLeading()),
                  {400, 300});
    host.render();
    ScrollEvent wheel;
    wheel.dy = 30;
    for (const auto& [x, y, taken] : {std::tuple{50.0f, 20.0f, true}, // on the panel's content
                                      std::tuple{50.0f, 80.0f, true}, // in the scroll view, below its content
                                      std::tuple{300.0f, 200.0f, false}}) { // beside the panel
        wheel.x = x;
        wheel.y = y;
        EXPECT_EQ(host.handle(wheel), taken) << x << ", " << y;
    }
}

TEST(InputTests, KeyboardFocusEnterDefaultAndEscape) {
    host::TestMainLoop loop;
    std::vector<std::string> pressed;
    ViewHost host(VStack({Button("A", [&] { pressed.push_back("A"); }),
                          Button("B", [&] { pressed.push_back("B"); }).defaultAction()}),
                  {300, 300});
    host.render();
    // Nothing has focus yet, so Enter goes to the default button B although A comes first.
    EXPECT_TRUE(host.handle(keyDown(Key::enter)));
    EXPECT_EQ(pressed, (std::vector<std::string>{"B"}));
    // Tab gives focus to the first button, and a focused button has precedence over the default
    // one: Enter now presses A.
    EXPECT_TRUE(host.handle(keyDown(Key::tab)));
    host.render();
    host.handle(keyDown(Key::enter));
    EXPECT_EQ(pressed, (std::vector<std::string>{"B", "A"}));
    // The second Tab moves on from A; had focus stayed there, the last entry would be A again.
    host.handle(keyDown(Key::tab));
    host.handle(keyDown(Key::enter));
    EXPECT_EQ(pressed, (std::vector<std::string>{"B", "A", "B"}));
    // With no sheet or page to close, Escape is left for whoever comes after the views.
    EXPECT_FALSE(host.handle(keyDown(Key::escape)));
}

TEST(InputTests, SheetsOpenFromABindingAndCloseWithEscapeOrASwipeDown) {
    host::TestMainLoop loop;
    auto open = std::make_shared<bool>(false);
    View view = Component("Menu", [](Context& ctx) {
        // The state lives in the component, and the handle is captured by value because the
        // button's action runs after this builder has returned.
        auto shown = ctx.state(false);
        return Button("Options", [shown] { shown.set(true); })
            .accessibilityIdentifier("open")
            .sheet(shown.binding(), [] { return Text("Sheet").accessibilityIdentifier("sheet"); });
    });
    ViewHost host(view, {600, 500});
    host.render();
    click(host, centerOf(host, "open"));
    // A second of loop time lets the sheet finish opening before it is looked up.
    loop.advance(1);
    host.render();
    ASSERT_TRUE(host.find("sheet"));
    // Nothing behind the sheet takes the pointer.
    EXPECT_TRUE(click(host, {5, 5}));
    EXPECT_TRUE(host.handle(keyDown(Key::escape)));
    host.render(); // the removal starts with the frame that sees the change
    loop.advance(1);
    host.render();
    host.render();
    EXPECT_FALSE(host.find("sheet"));

    // Opens the sheet a second time in the same host, so the first closing must have left button
    // and state in working order.
    click(host, centerOf(host, "open"));
    loop.advance(1);
    host.render();
    ASSERT_TRUE(host.find("sheet"));
    // A pull of 250 points downwards, half the window's height, is enough to dismiss the sheet.
    drag(host, {300, 200}, {300, 450});
    loop.advance(1);
    host.render();
    host.render();
    EXPECT_FALSE(host.find("sheet"));
}

TEST(InputTests, NavigationPushesPagesAndEscapePopsThem) {
    host::TestMainLoop loop;
    auto path = std::make_shared<std::vector<std::string>>();
    View view = Component("Nav", [path](Context& ctx) {
        // The page list is copied out whenever the component is built, so path shows the state as
        // of the latest build and needs a render to catch up.
        auto pages = ctx.state(std::vector<std::string>{});
        *path = *pages;
        auto binding = pages.binding();
        return NavigationStack(
            binding, Button("Stats", [binding] { binding.set({"stats"}); }).accessibilityIdentifier("push"),
            [](const std::string& page) { return Text("Page " + page).accessibilityIdentifier("page"); });
    });
    ViewHost host(view, {600, 400});
    host.render();
    click(host, centerOf(host, "push"));
    loop.advance(1);
    host.render();
    EXPECT_EQ(*path, (std::vector<std::string>{"stats"}));
    ASSERT_TRUE(host.find("page"));
    // Escape is taken while a page can be popped. Once path is empty, the same key is refused.
    EXPECT_TRUE(host.handle(keyDown(Key::escape)));
    host.render();
    loop.advance(1);
    host.render();
    host.render();
    EXPECT_TRUE(path->empty());
    EXPECT_FALSE(host.handle(keyDown(Key::escape)));
}

// A swipe from the stack's own leading edge pops, wherever the stack stands in the window: past
// half its width, or let go fast; a short slow one, or one from inside the page, pops nothing.
TEST(InputTests, NavigationPopsBySwipeFromItsOwnLeadingEdge) {
    host::TestMainLoop loop;
    struct Case {
        double from, to, seconds;
        bool pops;
    };
    // The stack covers x from 200 to 500, so half its width is 150 points. The first swipe covers
    // 176 and pops; the next two cover 96, which is enough in 0.1 s but not in 2 s.
    const Case cases[] = {
        {204, 380, 2.0, true},  // past half the width, slowly
        {204, 300, 0.1, true},  // short but fast (1,000 points a second)
        {204, 300, 2.0, false}, // short and slow
        {260, 460, 2.0, false}, // starts inside the page
        {4, 300, 0.1, false},   // starts at the window's edge, left of the stack
    };
    for (const Case& c : cases) {
        // Fresh pages and a fresh host for each case keep a pop from leaking into the next one.
        // The binding writes to the shared vector, where the test can read the result.
        auto pages = std::make_shared<std::vector<std::string>>(std::vector<std::string>{"stats"});
        auto binding = Binding<std::vector<std::string>>::cell(pages);
        View stack = NavigationStack(binding, Text("Root"),
                                     [](const std::string& page) { return Text("Page " + page); })
                         .frame(300, 300)
                         .padding(Edges(Edge::leading), 200);
        ViewHost host(HStack({stack, Spacer()}), {600, 300});
        host.render();
        loop.advance(1);
        host.render();
        drag(host, {c.from, 150}, {c.to, 150}, 8, c.seconds);
        loop.advance(1);
        host.render();
        EXPECT_EQ(pages->empty(), c.pops) << c.from << " to " << c.to << " in " << c.seconds << " s";
    }
}

TEST(InputTests, TextFieldsTakeTypedTextWhenFocused) {
    host::TestMainLoop loop;
    auto text = std::make_shared<std::string>("ab");
    int submitted = 0;
    ViewHost host(TextField("Name", Binding<std::string>::cell(text), [&submitted] { ++submitted; })
                      .accessibilityIdentifier("field"),
                  {300, 100});
    host.render();
    EXPECT_FALSE(host.wantsTextInput());
    click(host, centerOf(host, "field"));
    EXPECT_TRUE(host.wantsTextInput());
    // The value grows to "abcä" and Backspace must remove the whole ä. It takes two bytes in
    // UTF-8, so erasing a single byte would leave a broken character behind.
    host.handle(TextEvent{"cä"});
    host.handle(keyDown(Key::backspace));
    host.handle(keyDown(Key::enter));
    EXPECT_EQ(*text, "abc");
    EXPECT_EQ(submitted, 1);
}

// Select-all, then typing, pasting or erasing replaces the whole value, as in any text field;
// a move of the caret drops the selection.
TEST(InputTests, TextFieldsSelectAllAndPaste) {
    host::TestMainLoop loop;
    auto text = std::make_shared<std::string>("OLD-CODE");
    ViewHost host(TextField("Code", Binding<std::string>::cell(text)).accessibilityIdentifier("field"),
                  {300, 100});
    host.render();
    click(host, centerOf(host, "field"));
    // The clipboard text ends in a line break, which the single-line field must drop when pasting:
    // the cases expect "ABCD-EFGH" without it.
    setClipboardReader([] { return std::optional<std::string>("ABCD-EFGH\n"); });
    auto control = [](char32_t c) {
        KeyEvent event = keyDown(Key::character);
        event.character = c;
        event.modifiers.control = true;
        return event;
    };
    // Key and text events share one list so that a case can mix them; std::visit then picks the
    // matching handle overload.
    struct Case {
        std::vector<std::variant<KeyEvent, TextEvent>> events;
        std::string expected;
    };
    const std::vector<Case> cases{
        {{control(U'a'), TextEvent{"x"}}, "x"},
        {{control(U'a'), control(U'v')}, "ABCD-EFGH"},
        {{control(U'v')}, "OLD-CODEABCD-EFGH"},
        {{control(U'a'), keyDown(Key::backspace)}, ""},
        {{control(U'a'), keyDown(Key::deleteForward)}, ""},
        {{control(U'a'), keyDown(Key::end), TextEvent{"!"}}, "OLD-CODE!"},
        {{keyDown(Key::backspace)}, "OLD-COD"},
    };
    // The value is reset through the shared cell while the field keeps focus and caret. After
    // "OLD-CODE!" the caret stands at 9 but the text is back to 8 characters, and the next
    // Backspace must still remove the final E.
    for (const auto& c : cases) {
        *text = "OLD-CODE";
        for (const auto& event : c.events)
            std::visit([&](const auto& e) { host.handle(e); }, event);
        EXPECT_EQ(*text, c.expected);
        host.handle(keyDown(Key::end)); // no selection left for the next case
    }
    // The reader is set for the whole process, so it is taken back before other tests run.
    setClipboardReader(nullptr);
    // A code longer than the field shows its end, where the caret is.
    *text = "ABCD-EFGH-IJKL-MNOP-QRST-UVWX-YZ23-4567-ABCD-EFGH-IJKL-MNOP-QRST-UVWX-YZ23-4567";
    // No expectation follows; the picture of the selected text is the result of this part.
    host.handle(control(U'a'));
    host.render();
    keepPicture(host, "textfield-long-selected.png");
}

} // namespace
} // namespace host::ui
