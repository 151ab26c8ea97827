/*
 * Checks the framing search, the glide between framings, the user's zoom and orbit, and the
 * mapping between view points and the table. Controller tests mostly run against a fake frame
 * whose visibility depends on distance alone, so the expected camera position is known in advance.
 * The later tests put the real frame over a small scene and project the framed points again to see
 * where they land. Time passes only through the update calls, so a glide can be stopped at an
 * exact moment.
 */
#include "runner/camera/CameraController.hpp"
#include "runner/camera/SceneCameraFrame.hpp"
#include "runner/camera/TablePlane.hpp"

#include "host/scene/PerspectiveCamera.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace runner;

namespace {

// Sees every point once the camera stands at least `distance` from the origin.
struct FakeFrame : CameraFrame {
    // Raising or lowering this between calls makes the next search settle farther out or nearer,
    // which is how the tests provoke a new framing.
    float distance = 2.5f;
    float near = 0.01f;
    host::Transform camera;
    // Counts camera writes and, below, visibility tests, so that a test can tell whether the
    // controller moved the camera or searched at all.
    int sets = 0;
    int tests = 0;
    bool arePointsVisible(const std::vector<host::Vec3>&, const host::Transform& t) override {
        ++tests;
        // The small allowance keeps rounding in the candidate's position from rejecting one that
        // stands right at the distance.
        return glm::length(t.translation) >= distance - 1e-4f;
    }
    void setCameraTransform(const host::Transform& t) override {
        camera = t;
        ++sets;
    }
    host::Transform cameraTransform() const override { return camera; }
    float nearPlane() const override { return near; }
    void updateLayout(DeviceOrientation, HorizontalSizeClass) override {}
};

// With the focus at the origin, the camera's distance from the focus is simply the length of its
// translation, which the tests below measure.
PointOfInterest board(host::Vec3 direction = {0, 1, 1}, float minimumDistance = 0.1f,
                      PointOfInterest::Focus focus = PointOfInterest::Focus::point({0, 0, 0})) {
    return PointOfInterest({{-0.2f, 0, -0.2f}, {0.2f, 0, 0.2f}}, PointOfInterest::Priority::game, direction,
                           minimumDistance, PointOfInterest::Perspective::normal, focus);
}

// Each test gets a new frame and controller, so its first framing is a jump and the counters start
// at zero.
struct CameraFixture : ::testing::Test {
    std::shared_ptr<FakeFrame> frame = std::make_shared<FakeFrame>();
    std::shared_ptr<CameraController> controller = std::make_shared<CameraController>(frame);
};

TEST(FramingRectangleTests, KeepsTheButtonBarClearByLayout) {
    struct Case {
        DeviceOrientation orientation;
        HorizontalSizeClass sizeClass;
        ViewRect expected;
    };
    // The bar and the margin opposite take 90 + 40 = 130 points off one dimension, and two margins
    // take 80 off the other. Only regular landscape loses the 130 from its width.
    const Case cases[] = {
        // A margin of 40 points (a twentieth of the shorter side) all round, besides the bar.
        {DeviceOrientation::landscape, HorizontalSizeClass::regular, {40, 40, 1280 - 130, 800 - 80}},
        {DeviceOrientation::landscape, HorizontalSizeClass::compact, {40, 40, 1280 - 80, 800 - 130}},
        {DeviceOrientation::portrait, HorizontalSizeClass::regular, {40, 40, 1280 - 80, 800 - 130}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(framingRectangle(1280, 800, c.orientation, c.sizeClass), c.expected);
    // A twentieth of 50 would be 2.5, so the lower limit applies.
    EXPECT_FLOAT_EQ(framingMargin(60, 50), 4.0f) << "never less than 4 points";
    // Spans 4 to 104 across and 4 to 54 down, so the points below sit exactly on its edges.
    const ViewRect r{4, 4, 100, 50};
    EXPECT_TRUE(r.contains(4, 4)) << "left and top edges are inside";
    EXPECT_FALSE(r.contains(104, 10)) << "the right edge is outside";
    EXPECT_FALSE(r.contains(10, 54)) << "the bottom edge is outside";
}

TEST_F(CameraFixture, TheNearestVisibleCandidateWins) {
    auto t = controller->findCameraTransform({}, host::Vec3(0), glm::normalize(host::Vec3(0, 1, 1)), 0.5f);
    ASSERT_TRUE(t);
    // The search moves in steps of 0.01, so it may pass the threshold by up to one step; the extra
    // 0.001 is for rounding.
    EXPECT_NEAR(glm::length(t->translation), 2.5f, 0.011f);
    // It looks at the focus.
    const host::Vec3 forward = t->rotation * host::Vec3(0, 0, -1);
    EXPECT_NEAR(glm::dot(forward, glm::normalize(-t->translation)), 1.0f, 1e-4f);
}

// Apart from the last check the frame sees everything from 2.5 on. It would accept a camera at
// 10.5, so that case fails because the search ends at 10, not because of visibility.
TEST_F(CameraFixture, DegenerateSearchesFindNothing) {
    struct Case {
        const char* name;
        host::Vec3 direction;
        float minimumDistance;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"minimum distance not a number", {0, 1, 1}, nan},
        {"minimum distance beyond the end", {0, 1, 1}, 10.5f},
        {"zero direction", {0, 0, 0}, 0.5f},
        {"direction along up", {0, 1, 0}, 0.5f},
        {"direction not a number", {nan, 1, 1}, 0.5f},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(controller->findCameraTransform({}, host::Vec3(0), c.direction, c.minimumDistance))
            << c.name;
    }
    // Puts the threshold out of reach, so a sound direction and distance still run through the
    // candidates without success.
    frame->distance = 100.0f;
    EXPECT_FALSE(controller->findCameraTransform({}, host::Vec3(0), {0, 1, 1}, 0.5f)) << "nothing within 10";
}

TEST_F(CameraFixture, TheFirstFramingJumpsAndLaterOnesGlideForASecond) {
    controller->activePointOfInterestChanged(board(), std::nullopt);
    EXPECT_EQ(controller->animation().kind, CameraController::Animation::Kind::idle);
    const host::Vec3 first = frame->camera.translation;
    EXPECT_NEAR(glm::length(first), 2.5f, 0.011f);

    // Moves the threshold out, so that the reload has a different framing to glide to.
    frame->distance = 4.0f;
    controller->frameDidReload();
    EXPECT_EQ(controller->animation().kind, CameraController::Animation::Kind::animating);
    EXPECT_EQ(frame->camera.translation, first) << "nothing moves before the next frame";
    controller->update(0.5);
    // Half of the one-second glide is also the midpoint of the easing curve, so the distance is
    // 2.5 + 1.5 * 0.5 = 3.25. Either end may be a search step too far, hence the wider tolerance.
    EXPECT_NEAR(glm::length(frame->camera.translation), 2.5f + (4.0f - 2.5f) * 0.5f, 0.02f);
    controller->update(0.5);
    // The two halves add up to exactly one second; this extra frame goes past the end, so the
    // check does not hang on what happens at the boundary.
    controller->update(0.016);
    EXPECT_EQ(controller->animation().kind, CameraController::Animation::Kind::idle);
    EXPECT_NEAR(glm::length(frame->camera.translation), 4.0f, 0.011f);
}

TEST_F(CameraFixture, ANewPointDuringAGlideStartsFromWhereTheCameraIs) {
    controller->activePointOfInterestChanged(board(), std::nullopt);
    frame->distance = 5.0f;
    controller->reframe();
    // Stops the glide partway, where the camera is at neither end of it.
    controller->update(0.3);
    const host::Transform midway = frame->camera;
    frame->distance = 3.0f;
    controller->reframe();
    // Starting from the old origin or the old target instead would make the camera visibly jump.
    EXPECT_EQ(controller->animation().from, midway);
    EXPECT_EQ(controller->animation().elapsed, 0.0);
}

TEST_F(CameraFixture, DegeneratePointsLeaveTheCameraAlone) {
    // Has neither points to show nor any to average into a focus.
    const PointOfInterest noPoints({}, PointOfInterest::Priority::game, {0, 1, 1}, 0.5f,
                                   PointOfInterest::Perspective::normal, PointOfInterest::Focus::average());
    controller->activePointOfInterestChanged(noPoints, std::nullopt);
    // This one has points, but its direction runs along the up axis, so the search finds no pose.
    controller->activePointOfInterestChanged(board({0, 1, 0}), std::nullopt);
    EXPECT_EQ(frame->sets, 0);
    // The failed framings must not count as the first one.
    EXPECT_EQ(controller->animation().kind, CameraController::Animation::Kind::none);
}

TEST_F(CameraFixture, AReloadIsAnnouncedBeforeTheReframe) {
    controller->activePointOfInterestChanged(board(), std::nullopt);
    // No count of tests can be negative, so the check below also fails if the announcement never
    // comes.
    int setsWhenAnnounced = -1;
    auto subscription =
        controller->frameWasReloaded().sink([&](const host::Void&) { setsWhenAnnounced = frame->tests; });
    const int testsBefore = frame->tests;
    controller->frameDidReload();
    // Equal counts mean that no candidate had been tested when subscribers heard of the reload, so
    // they can react before the new framing is chosen.
    EXPECT_EQ(setsWhenAnnounced, testsBefore);
    // Without this, a reload that never reframes would pass the check above.
    EXPECT_GT(frame->tests, testsBefore);
}

TEST_F(CameraFixture, TheUserViewZoomsAndOrbitsWithinLimitsAndReturns) {
    controller->activePointOfInterestChanged(board(), std::nullopt);
    const host::Transform framed = frame->camera;
    // Both requests go far beyond the limits, so the view must end at the limits themselves: at
    // 0.55 times the framed distance, about 1.375, and one radian round.
    controller->zoomBy(50.0f);
    controller->orbitBy(10000.0f, 0.0f);
    // Two seconds of frames, since the view eases towards its target and needs time to come within
    // the tolerance.
    for (int i = 0; i < 120; ++i)
        controller->update(1.0 / 60.0);
    EXPECT_NEAR(glm::length(frame->camera.translation),
                glm::length(framed.translation) * CameraController::minimumZoom, 1e-3f);
    // The framing direction has no x part, so the framed camera stands at yaw zero and the angle
    // measured here is the user's alone.
    const float yaw = std::atan2(frame->camera.translation.x, frame->camera.translation.z);
    EXPECT_NEAR(std::abs(yaw), CameraController::maximumYaw, 1e-3f);
    const host::Vec3 forward = frame->camera.rotation * host::Vec3(0, 0, -1);
    EXPECT_NEAR(glm::dot(forward, glm::normalize(-frame->camera.translation)), 1.0f, 1e-4f)
        << "still aims at the focus";
    controller->resetUserView();
    for (int i = 0; i < 120; ++i)
        controller->update(1.0 / 60.0);
    // Compares positions and not just distances, so leftover yaw would show as well as leftover
    // zoom.
    EXPECT_NEAR(glm::distance(frame->camera.translation, framed.translation), 0.0f, 1e-4f);
}

// The real frame over a headless scene: after framing, every point projects inside the
// framing rectangle, for a wide window and a tall one.
TEST(SceneCameraFrameTests, FramedPointsLieInsideTheRectangle) {
    struct Case {
        float width, height;
        DeviceOrientation orientation;
        HorizontalSizeClass sizeClass;
    };
    const Case cases[] = {{1280, 800, DeviceOrientation::landscape, HorizontalSizeClass::regular},
                          {390, 844, DeviceOrientation::portrait, HorizontalSizeClass::compact}};
    for (const auto& c : cases) {
        auto scene = std::make_shared<host::Scene>();
        auto root = host::Entity::make("root");
        auto camera = host::PerspectiveCamera::makeEntity();
        scene->addAnchor(root);
        // The frame looks its camera up in the scene, so the camera has to hang below the anchored
        // root before the controller first asks for it.
        root->addChild(camera);
        auto frame = std::make_shared<SceneCameraFrame>(scene, c.orientation, c.sizeClass);
        // Has to come before the framing: at the initial size of zero no pose would show the
        // points.
        frame->setViewSize(c.width, c.height);
        CameraController controller(frame);
        const PointOfInterest poi({{-0.3f, 0, -0.3f}, {0.3f, 0, -0.3f}, {0.3f, 0, 0.3f}, {-0.3f, 0, 0.3f}},
                                  PointOfInterest::Priority::game, {0, 1.2f, 1}, 0.1f,
                                  PointOfInterest::Perspective::normal, PointOfInterest::Focus::average());
        controller.activePointOfInterestChanged(poi, std::nullopt);
        // Idle proves that a pose was found; otherwise the projections below would only measure
        // the camera's starting pose.
        ASSERT_EQ(controller.animation().kind, CameraController::Animation::Kind::idle) << c.width;
        const ViewRect rect = framingRectangle(c.width, c.height, c.orientation, c.sizeClass);
        for (const auto& p : poi.points) {
            auto s = host::PerspectiveCamera::project(*camera, p, host::Vec2(c.width, c.height));
            ASSERT_TRUE(s);
            EXPECT_TRUE(rect.contains(s->x, s->y)) << c.width << ": " << s->x << "," << s->y;
        }
        // One step nearer, some point would leave the rectangle.
        host::Transform nearer = camera->transform();
        // Moves the camera straight towards the focus with its rotation unchanged. The 0.02 spans
        // two search steps, so the pose is nearer than the last candidate the search turned down.
        nearer.translation -= glm::normalize(host::Vec3(0, 1.2f, 1)) * 0.02f;
        EXPECT_FALSE(frame->arePointsVisible(poi.points, nearer));
        EXPECT_EQ(camera->transform().translation, controller.frame()->cameraTransform().translation)
            << "the test puts the camera back";
    }
}

// A square board seen from its player's side, framed at every window shape the program allows
// (sides from 320 points): all four corners land inside the view, clear of the button bar, with
// a margin of at least a twentieth of the shorter side.
TEST(SceneCameraFrameTests, ABoardsCornersStayInsideEveryWindowWithAMargin) {
    const std::vector<host::Vec3> corners = {
        {-0.225f, 0, -0.225f}, {0.225f, 0, -0.225f}, {0.225f, 0, 0.225f}, {-0.225f, 0, 0.225f}};
    // Covers the bar on the right and at the bottom, very wide and very tall shapes, and 700 by
    // 900, which is regular in width and yet portrait.
    const host::Vec2 sizes[] = {{1280, 800}, {320, 320}, {3200, 320}, {320, 1200}, {1920, 1080}, {700, 900}};
    for (const auto& size : sizes) {
        // A square window is not wider than tall, so 320 by 320 counts as portrait and has its bar
        // at the bottom.
        const auto orientation = size.x > size.y ? DeviceOrientation::landscape : DeviceOrientation::portrait;
        const auto sizeClass = size.x >= 700 ? HorizontalSizeClass::regular : HorizontalSizeClass::compact;
        auto scene = std::make_shared<host::Scene>();
        auto root = host::Entity::make("root");
        auto camera = host::PerspectiveCamera::makeEntity();
        scene->addAnchor(root);
        root->addChild(camera);
        auto frame = std::make_shared<SceneCameraFrame>(scene, orientation, sizeClass);
        frame->setViewSize(size.x, size.y);
        CameraController controller(frame);
        // Aimed nearer the player than the board's middle, as the reversi table is.
        const PointOfInterest poi(
            {corners[0], corners[2]}, PointOfInterest::Priority::game, glm::normalize(host::Vec3(0, 2, 0.9f)),
            0.0f, PointOfInterest::Perspective::normal, PointOfInterest::Focus::point({0, 0, 0.11f}));
        controller.activePointOfInterestChanged(poi, std::nullopt);
        ASSERT_EQ(controller.animation().kind, CameraController::Animation::Kind::idle)
            << size.x << "x" << size.y;
        // Half a point is allowed for rounding. With sides from 320 the share is at least 16
        // points, so the minimum margin of 4 never comes into play.
        const float margin = 0.05f * std::min(size.x, size.y) - 0.5f;
        const bool barOnRight =
            orientation == DeviceOrientation::landscape && sizeClass == HorizontalSizeClass::regular;
        // The framing was given only the far left and near right corners. Direction and focus both
        // have x = 0, so the other two are their mirror images, and checking all four shows that a
        // diagonal is enough.
        for (const auto& corner : corners) {
            auto s = host::PerspectiveCamera::project(*camera, corner, size);
            ASSERT_TRUE(s);
            EXPECT_GE(s->x, margin) << size.x << "x" << size.y;
            EXPECT_GE(s->y, margin) << size.x << "x" << size.y;
            EXPECT_LE(s->x, size.x - (barOnRight ? gameButtonBarThickness : margin))
                << size.x << "x" << size.y;
            EXPECT_LE(s->y, size.y - (barOnRight ? margin : gameButtonBarThickness))
                << size.x << "x" << size.y;
        }
    }
}

TEST(TablePlaneTests, UnprojectsOntoTheHorizontalPlaneInFrontOnly) {
    auto camera = host::PerspectiveCamera::makeEntity();
    camera->look(host::Vec3(0.0f), host::Vec3(0, 1, 1), host::Vec3(0, 1, 0), nullptr);
    const host::Vec2 size(800, 600);
    // The middle of the view looks straight at the origin, which lies on the plane.
    auto centre = unprojectOntoTablePlane(*camera, host::Vec2(400, 300), size);
    ASSERT_TRUE(centre);
    EXPECT_NEAR(glm::length(*centre), 0.0f, 1e-5f);
    // So far above the view's top edge the ray climbs, and it would meet the plane only behind the
    // camera, at a negative distance.
    EXPECT_FALSE(unprojectOntoTablePlane(*camera, host::Vec2(400, -2000), size)) << "above the horizon";
}

} // namespace
