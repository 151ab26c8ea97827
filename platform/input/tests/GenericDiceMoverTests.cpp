/*
 * Checks one step at a time how the mover places a group of held dice: the leader takes its height
 * from the pick-up mode, and the others are pulled towards it and pushed apart. HeldDice supplies
 * the entities and their tracked positions, and each test passes its own frame time, so the
 * expected places can be worked out by hand. The mover keeps the shake velocity, the received
 * velocity and the rattle cooldown between calls, which is why tests set or read those fields
 * around move.
 */
#include "platform/input/GenericDiceMover.hpp"

#include "platform/input/DiceParameters.hpp"

#include <gtest/gtest.h>

#include <cmath>

using namespace platform;

namespace {

// The two lists run in parallel: index i is the same die in both, and the leader index passed to
// move refers to them too.
struct HeldDice {
    EntityList entities;
    std::vector<std::shared_ptr<DiceTrackedPosition>> positions;

    explicit HeldDice(const std::vector<host::Vec3>& at) {
        for (const auto& p : at) {
            auto e = host::Entity::make();
            e->setPosition(p);
            auto tracked = std::make_shared<DiceTrackedPosition>();
            // Tracking starts after the entity is placed, so the jump from the origin doesn't
            // count as motion.
            tracked->reset(*e, 1);
            entities.push_back(e);
            positions.push_back(tracked);
        }
    }
    host::Vec3 at(std::size_t i) const { return entities[i]->position(); }
};

bool isFinite(const host::Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

TEST(GenericDiceMoverTests, LeaderHeightByPickUpMode) {
    struct Case {
        DicePickUpMode mode;
        float startY;
        double dt;
        // Sets how much of the lift is done, apart from the frame time: 0.2 s is half way, so 0.05
        // rises to about 0.0735, and by 0.9 s the lift is complete.
        double sinceStart;
        float expectedY;
    };
    const float lift = DiceParameters::heldLiftHeight;
    const Case cases[] = {
        {DicePickUpMode::floatAboveTable, 0.0f, 0.016, 0.0, 0.016f},
        {DicePickUpMode::holdAtPoint, 0.02f, 0.016, 0.0, 0.02f},
        {DicePickUpMode::holdAtPointAboveTable, 0.05f, 0.016, 0.2, 0.05f + (lift - 0.05f) * 0.5f},
        {DicePickUpMode::holdAtPointAboveTable, 0.05f, 0.016, 0.9, lift},
        // Below the floor: raised to it first, then lifted by the elapsed share.
        {DicePickUpMode::holdAtPointAboveTable, 0.0f, 0.016, 0.0, DiceParameters::minimumHeldHeight},
    };
    for (const auto& c : cases) {
        HeldDice dice({{0, c.startY, 0}});
        GenericDiceMover mover;
        mover.move(dice.entities, dice.positions, 0, false, nullptr, c.mode, c.dt, c.sinceStart);
        EXPECT_NEAR(dice.at(0).y, c.expectedY, 1e-6f) << static_cast<int>(c.mode) << " from " << c.startY;
    }
    // The cases above are computed from these constants and would follow any change to them, so
    // their values are pinned here.
    EXPECT_NEAR(lift, 0.09701999f, 1e-7f);
    EXPECT_NEAR(DiceParameters::minimumHeldHeight, 0.032339998f, 1e-8f);
}

TEST(GenericDiceMoverTests, SwarmPullCapsAndPushesWithinTheDeadZone) {
    struct Case {
        float distance;
        float expectedX; // after one 0.01 s step, leader at the origin
    };
    // attraction 25 x min(d - 0.01, 5) towards the leader; separation 0.05 / (d + 0.01) away.
    const Case cases[] = {
        {10.0f, 10.0f + (-25.0f * 5.0f + 0.05f / 10.01f) * 0.01f},
        {0.005f, 0.005f + (25.0f * 0.005f + 0.05f / 0.015f) * 0.01f},
    };
    // At distance 10 the pull is capped at 25 x 5 = 125 m/s, so 0.01 s brings the die to about
    // 8.75. At 0.005 it is inside the dead zone: the pull turns into a push of 0.125, separation
    // adds 3.33, and the die moves out to about 0.0396.
    for (const auto& c : cases) {
        HeldDice dice({{0, 0, 0}, {c.distance, 0, 0}});
        GenericDiceMover mover;
        mover.move(dice.entities, dice.positions, 0, false, nullptr, DicePickUpMode::holdAtPoint, 0.01, 0.0);
        EXPECT_NEAR(dice.at(1).x, c.expectedX, 1e-4f) << c.distance;
    }
}

TEST(GenericDiceMoverTests, CoincidentDiceStayFinite) {
    // With no distance between the dice there is no direction to normalise, and dividing by that
    // zero length would give NaN. The leader is the middle die, so followers on both sides of it
    // are covered, and five steps let a bad value feed back into later ones.
    HeldDice dice({{0.1f, 0.05f, 0}, {0.1f, 0.05f, 0}, {0.1f, 0.05f, 0}});
    GenericDiceMover mover;
    for (int i = 0; i < 5; ++i) {
        mover.move(dice.entities, dice.positions, 1, false, nullptr, DicePickUpMode::floatAboveTable, 0.016,
                   0.1);
    }
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(isFinite(dice.at(i))) << i;
        EXPECT_TRUE(std::isfinite(dice.entities[i]->orientation().w)) << i;
    }
}

TEST(GenericDiceMoverTests, AStalledFrameMovesNoFurtherThanAShortOne) {
    HeldDice slow({{0, 0, 0}, {1, 0, 0}});
    HeldDice stalled({{0, 0, 0}, {1, 0, 0}});
    GenericDiceMover a, b;
    a.move(slow.entities, slow.positions, 0, false, nullptr, DicePickUpMode::holdAtPoint,
           GenericDiceMover::maximumStep, 0);
    // A full second at the follower's speed of about 24.7 m/s would throw it far past the leader;
    // the step is cut to maximumStep instead.
    b.move(stalled.entities, stalled.positions, 0, false, nullptr, DicePickUpMode::holdAtPoint, 1.0, 0);
    EXPECT_NEAR(stalled.at(1).x, slow.at(1).x, 1e-6f);
}

TEST(GenericDiceMoverTests, ASingleDieNeitherSwarmsNorRattles) {
    HeldDice dice({{0, 0, 0}});
    GenericDiceMover mover;
    // Against a die at rest this is a sharp change of velocity, enough to rattle if there were a
    // second die to knock against.
    mover.diceLeaderLastShakeVelocity = host::Vec3(2, 0, 0);
    mover.move(dice.entities, dice.positions, 0, false, nullptr, DicePickUpMode::holdAtPoint, 0.016, 0);
    EXPECT_EQ(mover.diceShakeAudioCooldown, 0.0);
    EXPECT_EQ(dice.at(0), host::Vec3(0.0f));
}

TEST(GenericDiceMoverTests, ASharpTurnRattlesWithACooldownSharedByTheDice) {
    HeldDice dice({{0, 0, 0}, {0.05f, 0, 0}});
    GenericDiceMover mover;
    mover.diceLeaderLastShakeVelocity = host::Vec3(1, 0, 0); // the hand stopped dead
    mover.move(dice.entities, dice.positions, 0, false, nullptr, DicePickUpMode::holdAtPoint, 0.016, 0);
    // The pause lies between 0.35 and 0.6 s, divided by the number of dice: 0.175 to 0.3 s for
    // two.
    EXPECT_GE(mover.diceShakeAudioCooldown, 0.35 / 2);
    EXPECT_LE(mover.diceShakeAudioCooldown, 0.6 / 2);
    const double cooldown = mover.diceShakeAudioCooldown;
    // The same sharp turn again, so that only the running cooldown can hold back a second rattle.
    // At least 0.175 s was set, far more than one frame uses up.
    mover.diceLeaderLastShakeVelocity = host::Vec3(1, 0, 0);
    mover.move(dice.entities, dice.positions, 0, false, nullptr, DicePickUpMode::holdAtPoint, 0.016, 0);
    EXPECT_NEAR(mover.diceShakeAudioCooldown, cooldown - 0.016, 1e-9)
        << "no second rattle while cooling down";
}

TEST(GenericDiceMoverTests, AppliesAReceivedVelocityOnlyWhenAsked) {
    HeldDice dice({{0, 0, 0}});
    GenericDiceMover mover;
    mover.diceLeaderLastReceivedVelocity = host::Vec3(1, 0, 0);
    mover.move(dice.entities, dice.positions, 0, false, nullptr, DicePickUpMode::holdAtPoint, 0.02, 0);
    EXPECT_EQ(dice.at(0).x, 0.0f);
    // The velocity stored before the first move must still be there: 1 m/s over 0.02 s gives 0.02
    // m.
    mover.move(dice.entities, dice.positions, 0, true, nullptr, DicePickUpMode::holdAtPoint, 0.02, 0);
    EXPECT_NEAR(dice.at(0).x, 0.02f, 1e-7f);
}

} // namespace
