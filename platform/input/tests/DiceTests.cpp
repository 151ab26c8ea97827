/*
 * Checks how a die turns a value into an orientation and back, how it shows its markers, colour
 * and lock, and how DiceTrackedPosition turns positions into a velocity. The value tests set a
 * result or an orientation and read it back through currentResult, result or the world direction
 * of a face, so the setting and the reading code check each other. The tracking tests pass
 * positions and frame times by hand, without a clock, so each run takes the same samples.
 */
#include "platform/input/Dice.hpp"
#include "platform/input/tests/RecordingInput.hpp"

#include "host/scene/CollisionComponent.hpp"
#include "host/scene/ModelEntity.hpp"

#include <glm/gtc/quaternion.hpp>
#include <gtest/gtest.h>

using namespace platform;

namespace {

std::shared_ptr<Dice> makeDie(std::int64_t id = 1) {
    return platform::testing::makeTestDie(id);
}

// The world direction of a local axis of the die.
host::Vec3 worldAxis(const Dice& die, const host::Vec3& local) {
    // A null target converts to world space. Normalising lets the y component be compared with 1
    // for straight up and -1 for straight down.
    return glm::normalize(die.entity->convertDirectionTo(local, nullptr));
}

TEST(DiceTests, BuildsItsEntityTreeAndCollider) {
    auto die = makeDie(12);
    EXPECT_EQ(die->entity->name(), "Die 12");
    const auto* collision = die->entity->get<host::CollisionComponent>();
    ASSERT_NE(collision, nullptr);
    EXPECT_EQ(collision->filter.group.rawValue, 8u);
    EXPECT_EQ(collision->filter.mask.rawValue, 16u);
    EXPECT_EQ(die->diceSubModelsRoot->name(), "Parts");
    EXPECT_EQ(die->lockPivotEntity->parent(), die->lockRootEntity.get());
    EXPECT_FALSE(die->lockRootEntity->isEnabled());
    EXPECT_EQ(die->currentResult(), 1);
    EXPECT_EQ(die->lockedState, Dice::State::undefined);
}

TEST(DiceTests, EveryValueSetShowsThatValueWithItsFaceExactlyUp) {
    auto die = makeDie();
    // An arbitrary tilt to start from: setResult must bring the face exactly up from any
    // orientation, not only from an aligned one.
    die->entity->setOrientation(glm::angleAxis(0.7f, glm::normalize(host::Vec3(1, 2, 3))));
    for (std::int64_t value = 1; value <= 6; ++value) {
        die->setResult(value, nullptr);
        EXPECT_EQ(die->currentResult(), value);
        // orientationForResult gives the face's axis in the die's own space, so it has to be
        // turned into the world before its y says anything about up.
        const host::Vec3 face = worldAxis(*die, Dice::orientationForResult(value));
        EXPECT_NEAR(face.y, 1.0f, 1e-5f) << value;
        // Opposite faces sum to seven.
        EXPECT_EQ(die->result(host::Vec3(0, -1, 0)), 7 - value);
    }
}

TEST(DiceTests, ValuesOutsideOneToSixLeaveTheDieAlone) {
    auto die = makeDie();
    die->setResult(3, nullptr);
    const host::Quat before = die->entity->orientation();
    die->setResult(0, nullptr);
    die->setResult(7, nullptr);
    // The comparison is exact: a refused value may not even realign the die, which would change
    // the quaternion slightly.
    EXPECT_EQ(die->entity->orientation(), before);
}

TEST(DiceTests, SixOnADieShowingOneTurnsItUpsideDown) {
    auto die = makeDie();
    // The face for six starts straight down, so this is a half turn. Opposite directions have a
    // zero cross product, which makes it the case where a rotation axis can't be taken from the
    // two directions alone.
    die->setResult(6, nullptr);
    EXPECT_NEAR(worldAxis(*die, host::Vec3(0, 1, 0)).y, -1.0f, 1e-5f);
}

TEST(DiceTests, AligningKeepsTheValueAndStraightensTheTopFace) {
    auto die = makeDie();
    die->setResult(4, nullptr);
    // Multiplying on the left turns the die about the world's z axis. 0.3 rad is about 17 degrees,
    // well under the 45 at which a neighbouring face would become the top one, so the value is
    // still 4.
    die->entity->setOrientation(glm::angleAxis(0.3f, host::Vec3(0, 0, 1)) * die->entity->orientation());
    die->alignToResult(nullptr);
    EXPECT_EQ(die->currentResult(), 4);
    EXPECT_NEAR(worldAxis(*die, Dice::orientationForResult(4)).y, 1.0f, 1e-5f);
}

TEST(DiceTests, AnEdgeBetweenTwoFacesReadsTheEarlierRow) {
    auto die = makeDie();
    // Half the square root of two, so the directions below have length one and lie at 45 degrees
    // to two faces. Each of the two faces then scores the same, and a later face must score
    // strictly higher to replace an earlier one.
    const float h = 0.70710677f;
    EXPECT_EQ(die->result(host::Vec3(0, h, h)), 1) << "faces 1 and 5 tie";
    EXPECT_EQ(die->result(host::Vec3(-h, 0, -h)), 2) << "faces 2 and 3 tie";
}

TEST(DiceTests, FaceMarkersShowOnePartAndNeverTouchTheFirst) {
    auto die = makeDie();
    const auto& parts = die->diceSubModelsRoot->children();
    // Part 0 starts hidden so that a call which switched it on would be noticed below.
    parts[0]->setEnabled(false);
    die->showFaceMarker(3);
    for (std::size_t i = 1; i < parts.size(); ++i)
        EXPECT_EQ(parts[i]->isEnabled(), i == 3) << i;
    EXPECT_FALSE(parts[0]->isEnabled());
    // No part has the index -1, so this hides every marker.
    die->showFaceMarker(-1);
    for (std::size_t i = 1; i < parts.size(); ++i)
        EXPECT_FALSE(parts[i]->isEnabled()) << i;
}

// A new colour reaches the first material of every face part that carries a model; a model entity
// without a model is passed over.
TEST(DiceTests, RecolouringReplacesTheFirstMaterialOfEveryPartWithAModel) {
    // The die finds its parts by walking this nest of entities, so the test builds the same levels
    // by hand: Scene, RootNode, then Parts.
    auto model = host::Entity::make("die model");
    auto scene = host::Entity::make("Scene");
    auto rootNode = host::Entity::make("RootNode");
    auto parts = host::Entity::make("Parts");
    model->addChild(scene);
    scene->addChild(rootNode);
    rootNode->addChild(parts);
    const host::Material plain = host::SimpleMaterial{};
    host::ModelComponent faces;
    // Two equal slots, so that a change to the second would show.
    faces.materials = {plain, plain};
    auto body = host::ModelEntity::make("body", faces);
    // A model entity with no model, next to the plain entity added below: recolouring has to get
    // past both without touching them.
    auto bare = host::ModelEntity::make("bare");
    parts->addChild(body);
    parts->addChild(bare);
    parts->addChild(host::Entity::make("marker"));
    auto die = Dice::make(1, model, host::Entity::make("lock"), host::Vec3(0.03696f));

    host::SimpleMaterial red;
    red.color = host::Color{1.0f, 0.0f, 0.0f, 1.0f};
    die->setLockedState(Dice::State::normal, host::Material{red});
    const auto& dieParts = die->diceSubModelsRoot->children();
    // The cast is valid because the first two children were made as ModelEntity. The third, the
    // marker, is a plain entity and must not be cast this way.
    const auto* recoloured = static_cast<host::ModelEntity&>(*dieParts[0]).model();
    ASSERT_NE(recoloured, nullptr);
    EXPECT_EQ(recoloured->materials[0], host::Material{red});
    EXPECT_EQ(recoloured->materials[1], plain) << "only the first slot";
    EXPECT_EQ(static_cast<host::ModelEntity&>(*dieParts[1]).model(), nullptr);
}

TEST(DiceTests, ALockMarkerThatNeverPlayedHidesAtOnce) {
    auto die = makeDie();
    // The marker is switched on directly, without starting its animation, so the update has
    // nothing to play out and reports true on the first call.
    die->lockRootEntity->setEnabled(true);
    EXPECT_TRUE(die->updateLockAnimation(host::Vec3(0, 1, 1), 0.016));
    EXPECT_FALSE(die->lockRootEntity->isEnabled());
}

TEST(DiceTests, DiceAreEqualByNetworkIdentifier) {
    // Each makeDie call builds a new die with its own entity, so only the identifier can make two
    // of them equal. Equal dice must also hash alike, or hashed containers would miss them.
    EXPECT_EQ(*makeDie(5), *makeDie(5));
    EXPECT_FALSE(*makeDie(5) == *makeDie(6));
    EXPECT_EQ(std::hash<Dice>{}(*makeDie(5)), std::hash<Dice>{}(*makeDie(5)));
}

TEST(DiceTrackedPositionTests, ALongFrameTakesOneSampleAndKeepsTheRest) {
    auto entity = host::Entity::make();
    DiceTrackedPosition tracked;
    tracked.reset(*entity, 1);
    entity->setPosition(host::Vec3(0.1f, 0, 0));
    // A sample takes 0.05 s from the elapsed time, and one update takes at most one sample. Here
    // 0.2 leaves 0.15, the next call leaves 0.10, and the last adds 0.01 and leaves 0.06. The
    // returned vector is the move since the previous sample, hence zero once the entity rests.
    EXPECT_EQ(tracked.update(*entity, 0.2), host::Vec3(0.1f, 0, 0));
    EXPECT_NEAR(tracked.elapsedTime, 0.15, 1e-12);
    EXPECT_EQ(tracked.lastIndex, 1);
    EXPECT_EQ(tracked.update(*entity, 0.0), host::Vec3(0.0f)) << "a second sample, at the same place";
    EXPECT_EQ(tracked.lastIndex, 2);
    EXPECT_EQ(tracked.update(*entity, 0.01), host::Vec3(0.0f)) << "0.11 s left: one more";
    EXPECT_EQ(tracked.lastIndex, 3);
}

TEST(DiceTrackedPositionTests, VelocityFollowsSteadyMotionAndRest) {
    auto entity = host::Entity::make();
    DiceTrackedPosition tracked;
    tracked.reset(*entity, 1);
    EXPECT_EQ(tracked.velocity(), host::Vec3(0.0f)) << "at rest";
    // 1 m/s along x, in frames of 1/60 s.
    double t = 0;
    for (int frame = 0; frame < 60; ++frame) {
        t += 1.0 / 60.0;
        entity->setPosition(host::Vec3(static_cast<float>(t), 0, 0));
        tracked.update(*entity, 1.0 / 60.0);
    }
    // The tolerance leaves room for sampling: samples fall about every third frame, not on each
    // one.
    EXPECT_NEAR(tracked.velocity().x, 1.0f, 0.05f);
    // The entity ends at x = 1, but the average covers recent samples too, so it trails behind the
    // current position.
    EXPECT_NEAR(tracked.averagePosition().x, 0.9f, 0.1f);
}

TEST(DiceTrackedPositionTests, AStalledFrameDoesNotSpikeTheVelocity) {
    auto entity = host::Entity::make();
    DiceTrackedPosition tracked;
    tracked.reset(*entity, 1);
    double t = 0;
    auto step = [&](double dt) {
        // Time and position grow by the same amount, so the true speed is 1 m/s in the long frame
        // as well.
        t += dt;
        entity->setPosition(host::Vec3(static_cast<float>(t), 0, 0));
        tracked.update(*entity, dt);
    };
    for (int frame = 0; frame < 30; ++frame)
        step(1.0 / 60.0);
    // This frame covers 0.5 m. Counted as a single 0.05 s sample it would read as 10 m/s, which is
    // the spike the test rules out.
    step(0.5); // the window was dragged
    EXPECT_NEAR(tracked.velocity().x, 1.0f, 0.05f);
    // Three frames make up about one more sample interval, so the velocity is also checked once
    // normal sampling goes on after the stall.
    for (int frame = 0; frame < 3; ++frame)
        step(1.0 / 60.0);
    EXPECT_NEAR(tracked.velocity().x, 1.0f, 0.05f);
}

} // namespace
