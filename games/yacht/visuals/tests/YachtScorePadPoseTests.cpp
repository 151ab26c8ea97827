#include "games/yacht/visuals/YachtScorePadPose.hpp"

#include "games/yacht/visuals/DiceMath.hpp"

#include "host/async/TestMainLoop.hpp"

#include <gtest/gtest.h>

#include <numbers>

namespace yacht {
namespace {

constexpr double frame = 1.0 / 60.0;

// A pad on its resting place at the table's middle, and a viewer 0.6 m up and 0.6 m back,
// looking along the table.
struct PoseFixture {
    host::TestMainLoop loop;
    std::shared_ptr<host::Entity> root = host::Entity::make("Root");
    std::shared_ptr<host::Entity> idle = host::Entity::make("Idle");
    std::shared_ptr<host::Entity> pad = host::Entity::make("Pad");
    std::shared_ptr<host::Entity> viewer = host::Entity::make("Viewer");
    std::shared_ptr<platform::EntityDevicePoseProvider> device =
        std::make_shared<platform::EntityDevicePoseProvider>();
    std::shared_ptr<YachtScoresheetConfigurationHandheld> configuration =
        std::make_shared<YachtScoresheetConfigurationHandheld>(false);
    std::unique_ptr<YachtScorePadPose> pose;
    int arrivedHeld = 0, arrivedHome = 0;

    explicit PoseFixture(ScoresheetPickUpMode mode = ScoresheetPickUpMode::trackDevicePose) {
        root->addChild(idle);
        idle->addChild(pad);
        viewer->setPosition({0.0f, 0.6f, 0.6f});
        device->activeEntity = viewer;
        configuration->setPickupMode(mode);
        YachtScorePadPose::Setup setup;
        setup.rootEntity = root;
        setup.idleEntity = idle;
        setup.padEntity = pad;
        setup.configuration = configuration;
        setup.devicePoseProvider = device;
        setup.heldDistance = [] {
            return 0.46f;
        };
        pose = std::make_unique<YachtScorePadPose>(std::move(setup));
        pose->arrivedHeld = [this] {
            ++arrivedHeld;
        };
        pose->arrivedHome = [this] {
            ++arrivedHome;
        };
        run(0.1);
    }
    void run(double seconds) {
        for (double t = 0; t < seconds; t += frame) {
            loop.advance(frame);
            pose->update(frame);
        }
    }
    host::Vec3 padInWorld() const { return pad->position(nullptr); }
};

bool near(host::Vec3 a, host::Vec3 b, float tolerance = 0.002f) {
    return glm::length(a - b) < tolerance;
}

// Picked up toward the viewer, the pad flies to 0.46 m before the viewer, 4.8 cm above the line
// of sight, its face turned to the viewer, and reports its arrival once. Put down with a pause
// it stays there for half a second, then flies home and reports that once. The other modes
// never move it; one that stays on the table is not picked up at all.
TEST(YachtScorePadPose, ThePadFliesUpBeforeTheViewerAndHomeAgain) {
    PoseFixture f;
    EXPECT_FALSE(f.pose->putDown(false)) << "not picked up";
    ASSERT_TRUE(f.pose->pickUp());
    EXPECT_FALSE(f.pose->isResting()) << "on its way";
    f.run(2.0);
    ASSERT_TRUE(f.pose->isHeld());
    EXPECT_EQ(f.arrivedHeld, 1);
    const host::Vec3 held = f.viewer->position(nullptr) + host::Vec3(0.0f, 0.048f, -0.46f);
    EXPECT_TRUE(near(f.padInWorld(), held)) << f.padInWorld().y << " " << f.padInWorld().z;
    EXPECT_TRUE(near(f.pad->orientation(nullptr) * host::Vec3(0.0f, 1.0f, 0.0f), {0.0f, 0.0f, 1.0f}, 0.01f))
        << "the sheet faces the viewer";

    ASSERT_TRUE(f.pose->putDown(true));
    EXPECT_FALSE(f.pose->putDown(true)) << "a second press during the pause";
    f.run(0.45);
    EXPECT_TRUE(near(f.padInWorld(), held)) << "the pause";
    f.run(3.0);
    EXPECT_TRUE(f.pose->isIdle());
    EXPECT_EQ(f.arrivedHome, 1);
    EXPECT_EQ(f.pad->parent(), f.idle.get());
    EXPECT_TRUE(near(f.padInWorld(), host::Vec3(0.0f)));
    EXPECT_TRUE(near(f.pad->orientation(nullptr) * host::Vec3(0.0f, 1.0f, 0.0f), {0.0f, 1.0f, 0.0f}, 0.01f))
        << "lies flat";

    PoseFixture camera(ScoresheetPickUpMode::addAsPointOfInterest);
    ASSERT_TRUE(camera.pose->pickUp());
    camera.run(frame);
    EXPECT_TRUE(camera.pose->isHeld()) << "held where it lies";
    EXPECT_EQ(camera.pad->parent(), camera.idle.get());
    EXPECT_TRUE(near(camera.padInWorld(), host::Vec3(0.0f)));
    ASSERT_TRUE(camera.pose->putDown(false));
    camera.run(frame);
    EXPECT_TRUE(camera.pose->isIdle());
    EXPECT_EQ(camera.arrivedHome, 1);

    PoseFixture table(ScoresheetPickUpMode::stayOnTable);
    EXPECT_FALSE(table.pose->pickUp());
    EXPECT_TRUE(table.pose->isResting());
}

// A pad far from its place moves at most 8 cm a frame.
TEST(YachtScorePadPose, AFarPadMovesAtMostEightCentimetresAFrame) {
    PoseFixture f;
    ASSERT_TRUE(f.pose->pickUp());
    const host::Vec3 before = f.padInWorld();
    f.run(frame);
    EXPECT_NEAR(glm::length(f.padInWorld() - before), 0.08f, 1e-4);
}

// The pad keeps real time: slow frames (a software renderer's) take it as far as the frames of a
// fast display do in the same time, and it arrives as soon.
TEST(YachtScorePadPose, SlowFramesTakeThePadAsFarAsFastOnesInTheSameTime) {
    PoseFixture fast;
    ASSERT_TRUE(fast.pose->pickUp());
    fast.run(0.45);
    for (const double slowFrame : {0.15, 0.45}) {
        SCOPED_TRACE(slowFrame);
        PoseFixture slow;
        ASSERT_TRUE(slow.pose->pickUp());
        for (double t = 0; t < 0.45 - 1e-9; t += slowFrame) {
            slow.loop.advance(slowFrame);
            slow.pose->update(slowFrame);
        }
        slow.loop.advance(frame);
        slow.pose->update(frame);
        EXPECT_TRUE(near(slow.padInWorld(), fast.padInWorld(), 0.01f));
        EXPECT_EQ(slow.arrivedHeld, fast.arrivedHeld);
    }
}

// The place the held pad hangs from stays put while the viewer moves or turns a little, and
// glides onto the viewer within 0.6 s once it has moved more than 0.3 m or turned too far.
TEST(YachtScorePadPose, TheHeldPadFollowsTheViewerLazily) {
    const struct {
        host::Vec3 move;
        float yawDegrees;
        bool follows;
    } cases[] = {
        {{0.29f, 0.0f, 0.0f}, 0.0f, false},
        {{0.31f, 0.0f, 0.0f}, 0.0f, true},
        {{0.0f, 0.0f, 0.0f}, 20.0f, false},
        {{0.0f, 0.0f, 0.0f}, 26.0f, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.move.x * 100 + c.yawDegrees);
        PoseFixture f;
        ASSERT_TRUE(f.pose->pickUp());
        f.run(2.0);
        f.viewer->setPosition(f.viewer->position() + c.move);
        f.viewer->setOrientation(
            axisAngle({0.0f, 1.0f, 0.0f}, c.yawDegrees * std::numbers::pi_v<float> / 180.0f));
        f.run(YachtScorePadPose::adjustDuration + 0.1);
        const auto& stored = *f.pose->storedDevicePoseEntity();
        const host::Vec3 forward{0.0f, 0.0f, -1.0f};
        const bool atViewer =
            near(stored.position(nullptr), f.viewer->position(nullptr)) &&
            near(stored.orientation(nullptr) * forward, f.viewer->orientation(nullptr) * forward, 0.01f);
        EXPECT_EQ(atViewer, c.follows);
    }
}

// A viewer so low that the held pad's lower edge would stand 5 cm above the table is taken as
// 3 cm higher: the pad keeps 8 cm clear of the table.
TEST(YachtScorePadPose, TheHeldPadNeverSinksBelowEightCentimetres) {
    PoseFixture f;
    const float height = 0.05f - 0.048f + 0.18f;
    f.viewer->setPosition({0.0f, height, 0.6f});
    f.run(frame);
    EXPECT_NEAR(f.pose->currentDevicePoseEntity()->position(f.root.get()).y, height + 0.03f, 1e-4);
}

} // namespace
} // namespace yacht
