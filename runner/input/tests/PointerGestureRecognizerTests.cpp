#include "runner/input/tests/InputScene.hpp"

using namespace runner;
using namespace runner::testing;

namespace {

struct RecordingReceiver : SceneGestureReceiver {
    Log calls;
    std::vector<std::shared_ptr<host::Entity>> entities;
    std::vector<host::Transform> drags;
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
};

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
        pointer = PointerGestureRecognizer(camera, receiver, cameraControl);
        pointer.setViewSize(width, height);
    }
    Log without(const std::string& prefix) const {
        Log out;
        for (const auto& c : receiver->calls) {
            if (c.rfind(prefix, 0) != 0) out.push_back(c);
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
    up(screen(host::Vec3(0.3f, 0, 0.2f)));
    EXPECT_EQ(without("hovered"), (Log{"pressBegan(a)", "pressEnded()"})) << "moved less than the threshold";
}

TEST_F(Gestures, ADragStartsOnTheEntityAndEndsAfterThePress) {
    auto a = place("a", {0, 0, 0});
    const host::Vec2 to = screen(host::Vec3(0.1f, 0, 0));
    drag(screen(a), to, 3);
    EXPECT_EQ(without("hovered"),
              (Log{"pressBegan(a)", "dragBegan(a)", "dragChanged", "dragChanged", "pressEnded()", "dragEnded"}));
    // The drag transform is the pointer's point on the table plane.
    EXPECT_NEAR(receiver->drags.back().translation.x, 0.1f, 1e-4f);
    EXPECT_NEAR(receiver->drags.back().translation.y, 0.0f, 1e-5f);
}

TEST_F(Gestures, ADragThatLeftASmallPieceStartsWhereThePressWas) {
    auto a = place("a", {0, 0, 0});
    down(screen(a));
    move(screen(a) + host::Vec2(30, 0)); // already off the 2 cm piece when the pan begins
    EXPECT_EQ(without("hovered"), (Log{"pressBegan(a)", "dragBegan(a)"}));
    EXPECT_TRUE(pointer.latestPressGesturePositions().que().size() == 1u) << "the fallback consumed a position";
    up(screen(a) + host::Vec2(30, 0));
}

TEST_F(Gestures, ADoubleClickIsTwoTapsAndADoubleTap) {
    auto a = place("a", {0, 0, 0});
    doubleClick(screen(a));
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
    right.button = host::PointerButton::secondary;
    pointer.pointer(right);
    auto moved = event(host::PointerEvent::Phase::moved, {130, 90});
    moved.button = host::PointerButton::secondary;
    pointer.pointer(moved);
    auto released = event(host::PointerEvent::Phase::up, {130, 90});
    released.button = host::PointerButton::secondary;
    pointer.pointer(released);
    EXPECT_EQ(cameraControl->dx, 30.0f);
    EXPECT_EQ(cameraControl->dy, -10.0f);
    EXPECT_TRUE(receiver->calls.empty()) << "the right button presses nothing";
}

TEST_F(Gestures, MovesWithoutAButtonHover) {
    auto a = place("a", {0, 0, 0});
    hoverAt(screen(a));
    hoverAt(screen(host::Vec3(0.3f, 0, 0)));
    EXPECT_EQ(receiver->calls, (Log{"hovered(a)", "hovered()"}));
}

} // namespace
