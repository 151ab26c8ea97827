/*
 * Feeds scripted pointer and wheel events to the gesture recogniser and checks which calls come
 * out, in what order and for which entity. The fixture replaces the base scene's recogniser with
 * one that reports to a recording receiver and a recording camera control, so the input handler
 * and coordinator of the scene see none of these gestures. Calls are compared as strings such as
 * "pressBegan(a)", with empty brackets where no entity was hit. Presses, drags and hovers end at
 * the receiver, orbiting ends at the camera, and a wheel turn reaches the camera when the receiver
 * declines it.
 */
#include "runner/input/tests/InputScene.hpp"

using namespace runner;
using namespace runner::testing;

namespace {

// Keeps calls as text, and the transforms of dragBegan and dragChanged in a list of their own. In
// that list the front is where the drag began and the back is its latest point.
struct RecordingReceiver : SceneGestureReceiver {
    Log calls;
    std::vector<std::shared_ptr<host::Entity>> entities;
    std::vector<host::Transform> drags;
    // A null entity is written as "()" and still stored. dragChanged and dragEnded add to calls
    // without adding here, so an index into one list does not fit the other.
    void record(const std::string& call, const std::shared_ptr<host::Entity>& e) {
        calls.push_back(call + (e ? "(" + e->name() + ")" : "()"));
        entities.push_back(e);
    }
    void pressBegan(const std::shared_ptr<host::Entity>& e) override { record("pressBegan", e); }
    void pressEnded(const std::shared_ptr<host::Entity>& e) override { record("pressEnded", e); }
    void doubleTapped(const std::shared_ptr<host::Entity>& e) override { record("doubleTapped", e); }
    void dragBegan(const std::shared_ptr<host::Entity>& e, const host::Transform& t) override {
        record("dragBegan", e);
        drags.push_back(t);
    }
    void dragChanged(const host::Transform& t) override {
        calls.push_back("dragChanged");
        drags.push_back(t);
    }
    void dragEnded() override { calls.push_back("dragEnded"); }
    void hovered(const std::shared_ptr<host::Entity>& e) override { record("hovered", e); }
    // The entity whose wheel the game takes, if any.
    std::shared_ptr<host::Entity> takesWheel;
    float wheelSteps = 0;
    bool scrolled(const std::shared_ptr<host::Entity>& e, float steps) override {
        // The null test is needed besides the comparison: while takesWheel is unset, a wheel over
        // the bare table would compare null with null and be taken.
        if (!e || e != takesWheel)
            return false;
        wheelSteps += steps;
        return true;
    }
};

// Sums the amounts over successive calls, so a test that measures more than one gesture has to
// zero the fields in between.
struct RecordingCamera : CameraUserControl {
    float zoom = 0, dx = 0, dy = 0;
    int resets = 0;
    void zoomBy(float steps) override { zoom += steps; }
    void orbitBy(float x, float y) override {
        dx += x;
        dy += y;
    }
    void resetUserView() override { ++resets; }
};

struct Gestures : InputScene {
    std::shared_ptr<RecordingReceiver> receiver = std::make_shared<RecordingReceiver>();
    std::shared_ptr<RecordingCamera> cameraControl = std::make_shared<RecordingCamera>();
    Gestures() {
        // The base constructor has already placed the camera, but its recogniser reports to the
        // handler. The new one has been given no view size yet, so it must be set again before any
        // event is sent.
        pointer = PointerGestureRecognizer(camera, receiver, cameraControl);
        pointer.setViewSize(width, height);
    }
    Log without(const std::string& prefix) const {
        Log out;
        for (const auto& c : receiver->calls) {
            // rfind with position 0 can match at the start alone, so this drops calls that begin
            // with the prefix and keeps those that merely contain it.
            if (c.rfind(prefix, 0) != 0)
                out.push_back(c);
        }
        return out;
    }
};

TEST_F(Gestures, ATapIsAPressThatBeginsAndEnds) {
    auto a = place("a", {0, 0, 0});
    tap(screen(a));
    EXPECT_EQ(without("hovered"), (Log{"pressBegan(a)", "pressEnded(a)"}));
}

TEST_F(Gestures, APressEndsWithWhatLiesUnderThePointerThen) {
    auto a = place("a", {0, 0, 0});
    down(screen(a));
    move(screen(a) + host::Vec2(3, 0));
    // The release is far from the press, yet no drag is expected: the 3 pixel move was too short
    // to begin one, and a release does not begin one itself. The press then ends over nothing,
    // hence "pressEnded()".
    up(screen(host::Vec3(0.3f, 0, 0.2f)));
    EXPECT_EQ(without("hovered"), (Log{"pressBegan(a)", "pressEnded()"})) << "moved less than the threshold";
}

TEST_F(Gestures, ADragStartsOnTheEntityAndEndsAfterThePress) {
    auto a = place("a", {0, 0, 0});
    const host::Vec2 to = screen(host::Vec3(0.1f, 0, 0));
    drag(screen(a), to, 3);
    // Three moves give one dragBegan and three dragChanged, because the first move both begins the
    // drag and reports a change. The release at the last point adds no further change, and the
    // press ends before the drag does.
    EXPECT_EQ(without("hovered"), (Log{"pressBegan(a)", "dragBegan(a)", "dragChanged", "dragChanged",
                                       "dragChanged", "pressEnded()", "dragEnded"}));
    // It begins at the press's point on the table plane and has caught up with the pointer.
    EXPECT_NEAR(receiver->drags.front().translation.x, 0.0f, 1e-4f);
    // The drag transform is the pointer's point on the table plane.
    EXPECT_NEAR(receiver->drags.back().translation.x, 0.1f, 1e-4f);
    EXPECT_NEAR(receiver->drags.back().translation.y, 0.0f, 1e-5f);
}

TEST_F(Gestures, ADragThatLeftASmallPieceStartsWhereThePressWas) {
    auto a = place("a", {0, 0, 0});
    down(screen(a));
    move(screen(a) + host::Vec2(30, 0)); // already off the 2 cm piece when the pan begins
    // A single move is enough for both calls: the drag begins on a, then is brought up to where
    // the pointer now is.
    EXPECT_EQ(without("hovered"), (Log{"pressBegan(a)", "dragBegan(a)", "dragChanged"}));
    up(screen(a) + host::Vec2(30, 0));
}

// However far the pointer has gone when the drag begins, and whatever earlier presses touched,
// the drag takes what the press came down on (a jump onto the next card of a fan lifted that
// card; a press on the bare table lifted what an earlier press had touched).
TEST_F(Gestures, ADragTakesWhatThePressCameDownOn) {
    auto a = place("a", {0, 0, 0});
    auto b = place("b", {0.1f, 0, 0});
    const host::Vec2 bare = screen(host::Vec3(-0.2f, 0, 0.15f));
    struct Case {
        const char* name;
        std::vector<host::Vec2> tapsBefore;
        host::Vec2 press, jumpTo;
        Log drags;
    };
    // The two jumps between a and b run in both directions, so neither the order of placing nor
    // the position can give the right answer by chance. The last two cases press on nothing and
    // expect no drag, whatever was tapped before or lies where the pointer ends.
    const Case cases[] = {
        {"jump from a onto b", {}, screen(a), screen(b), {"dragBegan(a)"}},
        {"jump from b onto a", {}, screen(b), screen(a), {"dragBegan(b)"}},
        {"jump from a onto bare table", {}, screen(a), bare, {"dragBegan(a)"}},
        {"bare table after a tap on b", {screen(b)}, bare, bare + host::Vec2(40, 0), {}},
        {"bare table onto a", {}, bare, screen(a), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& p : c.tapsBefore)
            tap(p);
        // Cleared after the preparatory taps so that the press under test is judged alone. The
        // recogniser itself is kept from case to case, so any memory of an earlier press would
        // show up here.
        receiver->calls.clear();
        down(c.press);
        move(c.jumpTo);
        up(c.jumpTo);
        Log drags;
        for (const auto& call : receiver->calls) {
            if (call.rfind("dragBegan", 0) == 0)
                drags.push_back(call);
        }
        EXPECT_EQ(drags, c.drags);
    }
}

TEST_F(Gestures, ADoubleClickIsTwoTapsAndADoubleTap) {
    auto a = place("a", {0, 0, 0});
    doubleClick(screen(a));
    // Both clicks are reported as full taps, and the double tap follows the second release. A
    // receiver therefore sees two presses before it learns of the double click.
    EXPECT_EQ(without("hovered"),
              (Log{"pressBegan(a)", "pressEnded(a)", "pressBegan(a)", "pressEnded(a)", "doubleTapped(a)"}));
    EXPECT_EQ(cameraControl->resets, 0) << "a means something to the game";
    doubleClick(screen(host::Vec3(0.3f, 0, 0.1f)));
    EXPECT_EQ(cameraControl->resets, 1) << "a double click on the empty table returns to the framing";
}

TEST_F(Gestures, TheWheelZoomsAndTheRightButtonOrbits) {
    host::ScrollEvent wheel;
    wheel.dy = -80; // two notches away from the user
    pointer.scroll(wheel);
    EXPECT_NEAR(cameraControl->zoom, 2.0f, 1e-6f);
    auto right = event(host::PointerEvent::Phase::down, {100, 100});
    // The helper leaves the button at its default, so it is set on each of the three events.
    right.button = host::PointerButton::secondary;
    pointer.pointer(right);
    auto moved = event(host::PointerEvent::Phase::moved, {130, 90});
    moved.button = host::PointerButton::secondary;
    pointer.pointer(moved);
    auto released = event(host::PointerEvent::Phase::up, {130, 90});
    released.button = host::PointerButton::secondary;
    pointer.pointer(released);
    // The orbit is the pointer's travel in pixels: 130 - 100 = 30 across and 90 - 100 = -10 down
    // the view. The values are whole numbers, so exact comparison works.
    EXPECT_EQ(cameraControl->dx, 30.0f);
    EXPECT_EQ(cameraControl->dy, -10.0f);
    EXPECT_TRUE(receiver->calls.empty()) << "the right button presses nothing";
}

TEST_F(Gestures, MovesWithoutAButtonHover) {
    auto a = place("a", {0, 0, 0});
    hoverAt(screen(a));
    hoverAt(screen(host::Vec3(0.3f, 0, 0)));
    // Leaving an entity is reported as a hover over null, not by a separate call.
    EXPECT_EQ(receiver->calls, (Log{"hovered(a)", "hovered()"}));
}

} // namespace

// The wheel over an entity the game takes (a sheet it turns) reaches the game and leaves the
// camera; over anything else, the camera zooms.
TEST_F(Gestures, TheWheelOverWhatTheGameTakesIsTheGames) {
    auto sheet = place("sheet", {0, 0, 0});
    auto other = place("other", {0.1f, 0, 0});
    receiver->takesWheel = sheet;
    struct Case {
        const char* name;
        host::Vec2 at;
        float gameSteps, zoom;
    };
    const Case cases[] = {
        {"over the sheet", screen(sheet), 2, 0},
        {"over another entity", screen(other), 0, 2},
        {"over the bare table", screen(host::Vec3(-0.2f, 0, 0.15f)), 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The loop shares one receiver and one camera, and both add up their steps, so each case
        // starts from zero.
        receiver->wheelSteps = 0;
        cameraControl->zoom = 0;
        host::ScrollEvent wheel;
        wheel.x = c.at.x;
        wheel.y = c.at.y;
        wheel.dy = -80; // two notches towards the user
        // The result is true whether the game or the camera used the wheel, so it cannot tell the
        // two apart; the step counts below do. A dy of -80 gives +2 steps on either path.
        EXPECT_TRUE(pointer.scroll(wheel));
        EXPECT_NEAR(receiver->wheelSteps, c.gameSteps, 1e-6f);
        EXPECT_NEAR(cameraControl->zoom, c.zoom, 1e-6f);
    }
}
