/*
 * Drives small component trees through a ViewHost and checks what their builds, callbacks and
 * state leave behind. A test makes its TestMainLoop before the host and renders once so that
 * frames and state exist. It then acts through clicks, captured objects or a resize, and renders
 * again to see the effect. Builders return only a view, so they report through captured locals or
 * shared pointers. Tests of preferences and tasks also turn the loop before they look at the
 * outcome.
 */
#include "host/async/Sleep.hpp"
#include "host/async/TestMainLoop.hpp"
#include "host/ui/OptionalEnvironmentObject.hpp"
#include "host/ui/UI.hpp"

#include <gtest/gtest.h>

namespace host::ui {
namespace {

// Only the up phase counts as the button released. The timestamp is left at its default, so these
// events carry no timing.
PointerEvent press(double x, double y, PointerEvent::Phase phase) {
    PointerEvent e;
    e.phase = phase;
    e.x = static_cast<float>(x);
    e.y = static_cast<float>(y);
    e.buttonHeld = phase != PointerEvent::Phase::up;
    return e;
}

// Both events are handled before the single render, so a state change made by the button's action
// is already built when this returns. The point has to come from an earlier render, since frames
// exist only after one.
void click(ViewHost& host, Point p) {
    host.handle(press(p.x, p.y, PointerEvent::Phase::down));
    host.handle(press(p.x, p.y, PointerEvent::Phase::up));
    host.render();
}

TEST(StateTests, StateSurvivesRebuildsAndAButtonChangesIt) {
    host::TestMainLoop loop;
    int builds = 0;
    int shown = -1;
    View counter = Component("Counter", [&builds, &shown](Context& ctx) {
        ++builds;
        auto count = ctx.state(0);
        shown = *count;
        // Each build gives the button an action with its own copy of the state handle. The first
        // click writes 1 and the second 2, which the last build puts in shown.
        return Button(Text("Count " + std::to_string(*count)).accessibilityIdentifier("label"),
                      [count] { count.set(*count + 1); })
            .accessibilityIdentifier("button");
    });
    ViewHost host(counter, {300, 200});
    host.render();
    // Taken once and used for both clicks, so the button must still cover this point after its
    // label changes from "Count 0" to "Count 1".
    Rect b = *host.frameOf("button");
    click(host, b.center());
    click(host, b.center());
    EXPECT_EQ(shown, 2);
    // An idle frame draws nothing and builds nothing.
    int before = builds;
    FrameResult idle = host.render();
    EXPECT_FALSE(idle.didDraw());
    EXPECT_EQ(builds, before);
}

TEST(StateTests, BindingsWriteTheOwnersStateAndCustomBindingsCallTheirFunctions) {
    host::TestMainLoop loop;
    auto shown = std::make_shared<std::string>();
    View parent = Component("Parent", [shown](Context& ctx) {
        auto name = ctx.state(std::string("a"));
        *shown = *name;
        // The action holds only the binding, not the state handle, so "b" can reach shown only if
        // a write through the binding lands in the component's state and rebuilds it.
        Binding<std::string> binding = name.binding();
        return Button("set", [binding] { binding.set("b"); }).accessibilityIdentifier("set");
    });
    ViewHost host(parent, {200, 100});
    host.render();
    click(host, host.frameOf("set")->center());
    EXPECT_EQ(*shown, "b");

    int stored = 0;
    // The two functions use different scales: set(70) must leave 7 in stored, and get() must work
    // out 70 from it. Integer division means that only multiples of ten come back unchanged.
    auto custom =
        Binding<int>::custom([&stored] { return stored * 10; }, [&stored](const int& v) { stored = v / 10; });
    custom.set(70);
    EXPECT_EQ(stored, 7);
    EXPECT_EQ(custom.get(), 70);
}

struct Score : ObservableObject {
    int value = 0;
    void add() {
        // Announced before the value changes, so whoever reacts has to read value later; here the
        // next render's build does.
        objectWillChange();
        ++value;
    }
};

TEST(StateTests, ObservedAndStateObjectsRebuildAndAreMadeOncePerIdentity) {
    host::TestMainLoop loop;
    int made = 0;
    auto seen = std::make_shared<int>(-1);
    std::shared_ptr<Score> captured;
    View view = Component("Board", [&made, seen, &captured](Context& ctx) {
        auto score = ctx.stateObject<Score>([&made] {
            ++made;
            return std::make_shared<Score>();
        });
        ctx.observe(score);
        // Hands the test the component's own instance. Were a new Score made on each build, every
        // add() would go to an object the next build drops, and seen would stay at 0.
        captured = score;
        *seen = score->value;
        return Text(std::to_string(score->value));
    });
    ViewHost host(view, {200, 100});
    host.render();
    captured->add();
    host.render();
    captured->add();
    host.render();
    EXPECT_EQ(*seen, 2);
    EXPECT_EQ(made, 1);
}

struct Theme {
    std::string name;
};
const EnvironmentKey<int> depthKey{"depth", 0};

TEST(StateTests, EnvironmentValuesAndObjectsReachDescendants) {
    host::TestMainLoop loop;
    // The starting values differ from the expected ones, so a reader that was never built fails
    // all three checks.
    int depth = -1;
    std::string theme;
    bool enabled = true;
    View reader = Component("Reader", [&](Context& ctx) {
        depth = ctx.environment().get(depthKey);
        theme = ctx.environmentObject<Theme>()->name;
        enabled = ctx.environment().isEnabled;
        return View();
    });
    // The modifiers sit on the stack and not on the reader, so each value has to pass down a level
    // to be seen.
    ViewHost host(VStack({reader})
                      .environment(depthKey, 3)
                      .environmentObject(std::make_shared<Theme>(Theme{"wood"}))
                      .disabled(),
                  {100, 100});
    host.render();
    EXPECT_EQ(depth, 3);
    EXPECT_EQ(theme, "wood");
    EXPECT_FALSE(enabled);
}

// The loop and host are made inside the statement because a death test runs it in a child process.
// It passes only if that process dies with the given message on its error output.
TEST(StateTests, MissingEnvironmentObjectStopsTheProgram) {
    EXPECT_DEATH(
        {
            host::TestMainLoop loop;
            View reader = Component("Reader", [](Context& ctx) {
                ctx.environmentObject<Theme>();
                return View();
            });
            ViewHost host(reader, {100, 100});
            host.render();
        },
        "No environment object");
}

// One view serves two hosts, rendered in the order of the expected list. A second build in either
// host would add an entry and fail the comparison.
TEST(StateTests, OptionalEnvironmentObjectIsNullWhenMissingAndTheObjectWhenPut) {
    host::TestMainLoop loop;
    std::vector<std::string> seen;
    View reader = Component("Reader", [&](Context& ctx) {
        const auto theme = optionalEnvironmentObject<Theme>(ctx);
        seen.push_back(theme ? theme->name : "none");
        return View();
    });
    ViewHost bare(reader, {100, 100});
    bare.render();
    ViewHost given(reader.environmentObject(std::make_shared<Theme>(Theme{"felt"})), {100, 100});
    given.render();
    EXPECT_EQ(seen, (std::vector<std::string>{"none", "felt"}));
}

// Adds the values of sibling views: 2 and 5 from the two texts below reduce to 7.
const PreferenceKey<double> totalKey{"total", 0, [](const double& a, const double& b) {
                                         return a + b;
                                     }};

TEST(StateTests, PreferencesFlowUpReducedAndAppearanceCallbacksRun) {
    host::TestMainLoop loop;
    double total = -1;
    int appeared = 0, disappeared = 0;
    View content = VStack({preference(Text("a"), totalKey, 2.0), preference(Text("b"), totalKey, 5.0)});
    ViewHost host(onPreferenceChange<double>(content, totalKey, [&total](const double& v) { total = v; }),
                  {200, 200});
    host.render();
    loop.runUntilIdle();
    EXPECT_EQ(total, 7);

    // The click swaps the text for an empty view, which must count as disappearing. No loop turn
    // comes before these checks, so both callbacks have to run within render. The counters are
    // declared before h2 and so outlive the views that refer to them.
    View toggled = Component("T", [&](Context& ctx) {
        auto visible = ctx.state(true);
        return VStack({Button("hide", [visible] { visible.set(false); }).accessibilityIdentifier("hide"),
                       *visible ? Text("x").onAppear([&] { ++appeared; }).onDisappear([&] { ++disappeared; })
                                : View()});
    });
    ViewHost h2(toggled, {200, 200});
    h2.render();
    EXPECT_EQ(appeared, 1);
    click(h2, h2.frameOf("hide")->center());
    EXPECT_EQ(disappeared, 1);
}

const PreferenceKey<Rect> placedKey{"placed", {}, [](const Rect&, const Rect& b) {
                                        return b;
                                    }};

// A preference that carries a frame reaches its reader as laid out: never the empty frame of a
// tree not yet placed, and again when only the window's size moved it.
TEST(StateTests, PreferencesCarryingFramesAreReportedAsLaidOut) {
    host::TestMainLoop loop;
    std::vector<Rect> reported;
    // The fixed size is centred in the window: (200 - 40) / 2 = 80 across and (100 - 30) / 2 = 35
    // down.
    View measured = GeometryReader([](const GeometryProxy& proxy) {
                        return preference(View(Color(host::Rgba::clear())), placedKey, proxy.frameInWindow);
                    }).frame(40, 30);
    ViewHost host(
        onPreferenceChange<Rect>(measured, placedKey, [&reported](const Rect& r) { reported.push_back(r); }),
        {200, 100});
    host.render();
    loop.runUntilIdle();
    // Stops here when nothing was reported, as the loop below would then pass without checking
    // anything and back() needs an element.
    ASSERT_FALSE(reported.empty());
    for (const Rect& r : reported)
        EXPECT_EQ(r, (Rect{80, 35, 40, 30}));

    // Only the width changes, so x becomes (300 - 40) / 2 = 130 and y stays 35. Earlier reports
    // remain in the list, hence the check of the last one.
    host.resize({300, 100}, 1);
    host.render();
    loop.runUntilIdle();
    EXPECT_EQ(reported.back(), (Rect{130, 35, 40, 30}));
}

TEST(StateTests, TasksStartOnAppearAndAreCancelledOnDisappear) {
    host::TestMainLoop loop;
    auto finished = std::make_shared<bool>(false);
    auto cancelled = std::make_shared<bool>(false);
    View view = Component("T", [=](Context& ctx) {
        auto show = ctx.state(true);
        View child = Text("working").task([finished, cancelled]() -> host::Task<void> {
            // True when the whole sleep passed, false when it was cut short. Since both flags
            // start false, a true cancelled shows that the task resumed and ran to its end.
            bool completed = co_await host::trySleepFor(5);
            *finished = completed;
            *cancelled = !completed;
        });
        return VStack({Button("stop", [show] { show.set(false); }).accessibilityIdentifier("stop"),
                       *show ? child : View()});
    });
    ViewHost host(view, {200, 200});
    host.render();
    loop.advance(1);
    click(host, host.frameOf("stop")->center());
    // Brings the clock to 11, well past the sleep of 5, so a task that was still running would
    // have set finished.
    loop.advance(10);
    EXPECT_FALSE(*finished);
    EXPECT_TRUE(*cancelled);
}

} // namespace
} // namespace host::ui

namespace host::ui {
namespace {

// A change that removes views whose own state changed in the same turn: the removed views
// are dropped from the rebuild, never visited after they are gone.
TEST(StateTests, ViewsRemovedByTheirParentsChangeInTheSameTurnAreNotRebuilt) {
    host::TestMainLoop loop;
    auto pokes = std::make_shared<std::vector<std::function<void()>>>();
    auto hide = std::make_shared<std::function<void()>>();
    auto childBuilds = std::make_shared<int>(0);
    View parent = Component("Parent", [pokes, hide, childBuilds](Context& ctx) {
        auto shown = ctx.state(true);
        *hide = [shown] {
            shown.set(false);
        };
        std::vector<View> children;
        if (*shown) {
            for (int i = 0; i < 12; ++i) {
                children.push_back(Component("Child", [pokes, childBuilds](Context& child) {
                    ++*childBuilds;
                    auto count = child.state(0);
                    pokes->push_back([count] { count.set(*count + 1); });
                    return Text(std::to_string(*count));
                }));
            }
        }
        return VStack(children);
    });
    ViewHost host(parent, {200, 400});
    host.render();
    const int builtBefore = *childBuilds;
    // Children change first and the parent last, all before one render, so all thirteen components
    // are waiting when the twelve children go. Child builds append to pokes, so this walk relies
    // on set() not building at once.
    for (const auto& poke : *pokes)
        poke();
    (*hide)();
    host.render();
    EXPECT_EQ(*childBuilds, builtBefore);
}

} // namespace
} // namespace host::ui
