/*
 * Checks which box, points and direction the score pad and table are framed with. The box function
 * scorePadFocusBounds is tested first against hand-written corners; the controller test then uses
 * it to work out its expected points, so a fault in the box can show up in both. Each focus call
 * replaces what lastPointOfInterest returns, so the checks read it again after every call.
 */
#include "games/yacht/visuals/YachtPointOfInterestController.hpp"
#include "games/yacht/visuals/YachtScorePad.hpp"
#include "platform/entities/tests/NearVectors.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace yacht {
namespace {

using platform::testing::expectNear;
constexpr float tolerance = 1e-5f;

// The pad's box: the page lying down; picked up, with room below for the confirm button and on
// the reading side (the other side for right-to-left) for the hints; turned, still axis-aligned.
TEST(YachtPointOfInterestController, TheFramedBoxFollowsThePadsPose) {
    // Half extents, so a box centred on the pad runs from minus to plus each of them.
    const float w = YachtScorePad::pageWidth / 2, d = YachtScorePad::pageDepth / 2, h = 0.00775f;
    const host::Quat identity(1, 0, 0, 0);
    const host::Quat quarter = glm::angleAxis(static_cast<float>(M_PI / 2), host::Vec3(0, 1, 0));
    struct Case {
        const char* what;
        bool pickedUp, rightToLeft;
        host::Vec3 position;
        host::Quat orientation;
        host::Vec3 minimum, maximum;
    };
    // Reading direction only moves the 0.025 margin from the low x side to the high one; the 0.04
    // stays at high z. A quarter turn about y swaps the half width and half depth, so x spans 1 -
    // d to 1 + d and z spans 3 - w to 3 + w.
    const Case cases[] = {
        {"lying", false, false, {0, 0, 0}, identity, {-w, -h, -d}, {w, h, d}},
        {"picked up", true, false, {0, 0, 0}, identity, {-w - 0.025f, -h, -d}, {w, h, d + 0.04f}},
        {"picked up, right to left",
         true,
         true,
         {0, 0, 0},
         identity,
         {-w, -h, -d},
         {w + 0.025f, h, d + 0.04f}},
        {"moved and turned a quarter",
         false,
         false,
         {1, 2, 3},
         quarter,
         {1 - d, 2 - h, 3 - w},
         {1 + d, 2 + h, 3 + w}},
    };
    for (const Case& c : cases) {
        const auto box = scorePadFocusBounds(c.pickedUp, c.position, c.orientation, c.rightToLeft);
        expectNear(box.minimum, c.minimum, tolerance, c.what);
        expectNear(box.maximum, c.maximum, tolerance, c.what);
    }
}

// The pad hangs under the pivot and the pivot under the root, so turning the pivot carries the pad
// round the table while the root's frame stays put.
struct PadOnTable {
    std::shared_ptr<host::Entity> root = host::Entity::make("root");
    std::shared_ptr<host::Entity> pivot = host::Entity::make("pivot");
    std::shared_ptr<host::Entity> pad = host::Entity::make("pad");
    std::shared_ptr<YachtPointOfInterestController> camera;
    PadOnTable() {
        // Raised by one, so a point left in the root's frame would miss the expected world point
        // by 1 in y.
        root->setPosition({0.0f, 1.0f, 0.0f});
        root->addChild(pivot);
        pivot->addChild(pad);
        // Off the pivot's centre, so a turn of the pivot moves the pad as well as rotating it.
        pad->setPosition({0.0f, 0.0f, -0.02f});
        camera = YachtPointOfInterestController::make(nullptr, root, pad, pivot);
    }
};

// The table is framed from straight above around the pad's corner and the dice area; the pad
// alone from the side it is read from, looking at the middle of its box. Points are the world's.
TEST(YachtPointOfInterestController, TheTableAndThePadAreFramedFromAbove) {
    PadOnTable t;
    // The slight lean towards z gives the downward view a heading; a purely vertical direction
    // would look the same after any turn about y.
    const host::Vec3 above = glm::normalize(host::Vec3(0.0f, 1.0f, 0.01f));
    t.camera->focusTable();
    auto table = t.camera->lastPointOfInterest();
    ASSERT_TRUE(table);
    ASSERT_EQ(table->points.size(), 2u) << "the pad's corner and the dice area";
    const auto lying = scorePadFocusBounds(false, {0.0f, 0.0f, -0.02f}, host::Quat(1, 0, 0, 0));
    expectNear(table->points[0], lying.minimum + host::Vec3(0, 1, 0), tolerance, "the pad's corner");
    // In the root's frame this is {0.1, 0.003, 0.22}; the root's height makes the y 1.003.
    expectNear(table->points[1], {0.1f, 1.003f, 0.22f}, tolerance, "the dice area");
    expectNear(table->preferredDirection, above, tolerance, "from above");
    ASSERT_TRUE(std::holds_alternative<runner::PointOfInterest::Focus::Point>(table->focus.value));
    expectNear(std::get<runner::PointOfInterest::Focus::Point>(table->focus.value).point, {0.0f, 1.0f, 0.1f},
               tolerance, "focus");

    // A seat across the table: the pad's corner turns with the pivot, the dice area stays in the
    // game root's own frame.
    t.pivot->setOrientation(glm::angleAxis(static_cast<float>(M_PI), host::Vec3(0, 1, 0)));
    t.camera->focusTable();
    // Half a turn takes the pad from z = -0.02 to z = 0.02, and the box is worked out from that
    // new place and orientation.
    const auto turned = scorePadFocusBounds(false, {0.0f, 0.0f, 0.02f}, t.pivot->orientation());
    expectNear(t.camera->lastPointOfInterest()->points[0], turned.minimum + host::Vec3(0, 1, 0), tolerance,
               "the pad's corner, turned");
    expectNear(t.camera->lastPointOfInterest()->points[1], {0.1f, 1.003f, 0.22f}, tolerance,
               "the dice area, not turned");
    // Half a turn may come back as plus or minus pi, so only the size is compared.
    EXPECT_NEAR(std::abs(t.camera->padAngle()), static_cast<float>(M_PI), 1e-5f);

    // Turned back first, since the held box below is worked out for an unturned pad.
    t.pivot->setOrientation(host::Quat(1, 0, 0, 0));
    t.camera->setPadPickedUp(true);
    EXPECT_NEAR(t.camera->padAngle(), 0.0f, 1e-6f);
    t.camera->focusScoresheet(0.0f);
    auto pad = t.camera->lastPointOfInterest();
    const auto held = scorePadFocusBounds(true, {0.0f, 0.0f, -0.02f}, host::Quat(1, 0, 0, 0));
    expectNear(pad->points[0], held.minimum + host::Vec3(0, 1, 0), tolerance, "the box's low corner");
    expectNear(pad->points[1], held.maximum + host::Vec3(0, 1, 0), tolerance, "the box's high corner");
    expectNear(pad->preferredDirection, above, tolerance, "straight above, towards the seat");
    EXPECT_TRUE(std::holds_alternative<runner::PointOfInterest::Focus::Average>(pad->focus.value));
    // Turning {0, y, z} by a quarter about y gives {z, y, 0}, so the lean now points along x.
    t.camera->focusScoresheet(static_cast<float>(M_PI / 2));
    expectNear(t.camera->lastPointOfInterest()->preferredDirection, {above.z, above.y, 0.0f}, tolerance,
               "turned a quarter");
}

TEST(YachtPointOfInterestController, WithoutACameraTheHeldPadKeepsTheDefaultDistance) {
    PadOnTable t;
    EXPECT_EQ(t.camera->optimalScoresheetCameraDistance(),
              YachtPointOfInterestController::defaultScoresheetCameraDistance);
    // With no camera to measure by, the update has to leave the distance at exactly the default,
    // 0.46.
    t.camera->updateOptimalScoresheetCameraDistance();
    EXPECT_EQ(t.camera->optimalScoresheetCameraDistance(), 0.46f);
}

} // namespace
} // namespace yacht
