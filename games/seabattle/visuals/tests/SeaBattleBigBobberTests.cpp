/*
 * These tests drive the bobber by hand with fixed time steps and compare the hull's pose with the
 * one it had when added. They cover the starting phase, the limits of the rocking, removal in
 * mid-swell, and the return to rest once the water is calm. The hull is placed and turned before
 * add, because that pose is the reference for all the later checks.
 */
#include "games/seabattle/visuals/SeaBattleBigBobber.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace seabattle {
namespace {

TEST(SeaBattleBigBobber, NeighboursStartOutOfStepLikeAWave) {
    // Each point has height 3.0, so a phase that took the height in would miss these values.
    const std::pair<float, float> cases[] = {{0.0f, 0.0f}, {0.25f, -0.75f}, {0.5f, 0.5f}, {1.0f, 1.0f}};
    for (const auto& [xPlusZ, phase] : cases)
        EXPECT_NEAR(SeaBattleBigBobber::phaseAt({xPlusZ, 3.0f, 0.0f}), phase, 1e-6f) << "x + z = " << xPlusZ;
}

TEST(SeaBattleBigBobber, AHullRocksGentlyAboutItsPlaceOnceAndStopsWhereItIsWhenRemoved) {
    auto root = host::Entity::make("Root");
    auto hull = host::Entity::make("Hull");
    const glm::vec3 place{0.1f, 0.01f, 0.2f};
    const glm::quat heading = glm::angleAxis(0.7f, glm::vec3(0.0f, 1.0f, 0.0f));
    hull->setPosition(place);
    hull->setOrientation(heading);
    root->addChild(hull);
    SeaBattleBigBobber bobber(root);
    bobber.add(hull);
    bobber.add(hull); // a second add starts over: the hull is not rocked twice a frame
    float highest = 0.0f, mostTurned = 0.0f;
    // 600 frames of 1/30 s make 20 s of rocking.
    for (int frame = 0; frame < 600; ++frame) {
        bobber.tick(1.0 / 30.0);
        highest = std::max(highest, std::abs(hull->position().y - place.y));
        EXPECT_NEAR(hull->position().x, place.x, 1e-7f);
        EXPECT_NEAR(glm::length(hull->orientation()), 1.0f, 1e-5f) << "turned, never sheared";
        // Undoing the heading first leaves only the rocking, in radians, so the initial turn of
        // 0.7 does not count.
        mostTurned = std::max(mostTurned, glm::angle(glm::inverse(heading) * hull->orientation()));
    }
    // The lower bounds fail a hull that hardly moves, the upper ones a swell that is too strong.
    EXPECT_GT(highest, 0.0002f);
    EXPECT_LE(highest, 0.0004f + 1e-6f);
    EXPECT_GT(mostTurned, 0.02f);
    EXPECT_LE(mostTurned, 0.11f);
    bobber.remove(*hull);
    EXPECT_FALSE(bobber.contains(*hull));
    // Taken after the removal and compared with itself, not with the starting place: removal need
    // not put the hull back.
    const glm::vec3 stopped = hull->position();
    bobber.tick(0.5);
    EXPECT_EQ(hull->position(), stopped);
}

// The swell dies away: once calm, the hull lies exactly where and as it was added and stays
// there; added again, it rocks again.
TEST(SeaBattleBigBobber, TheWaterCalmsAndTheHullRestsWhereItWasAdded) {
    auto root = host::Entity::make("Root");
    auto hull = host::Entity::make("Hull");
    const glm::vec3 place{0.3f, 0.01f, -0.2f};
    const glm::quat heading = glm::angleAxis(-0.4f, glm::vec3(0.0f, 1.0f, 0.0f));
    hull->setPosition(place);
    hull->setOrientation(heading);
    root->addChild(hull);
    SeaBattleBigBobber bobber(root);
    bobber.add(hull);
    const double step = 0.2;
    const double calm = SeaBattleBigBobber::rockingSeconds + SeaBattleBigBobber::calmingSeconds;
    double rocked = 0.0;
    // The three extra steps, 0.6 s, end the loop even if the bobber never calms; the check on
    // isRocking then fails.
    while (bobber.isRocking() && rocked < calm + 3 * step) {
        bobber.tick(step);
        rocked += step;
    }
    EXPECT_GT(rocked, calm - step) << "it rocks its whole time";
    EXPECT_FALSE(bobber.isRocking());
    EXPECT_TRUE(bobber.contains(*hull)) << "calm, not gone";
    // Compared exactly, without a tolerance, so even a tiny remainder of the swell would fail.
    EXPECT_EQ(hull->position(), place);
    EXPECT_EQ(hull->orientation(), heading);
    bobber.tick(3.0);
    EXPECT_EQ(hull->position(), place) << "rest is kept";
    bobber.add(hull);
    EXPECT_TRUE(bobber.isRocking());
    bobber.tick(0.5);
    bobber.tick(0.5);
    EXPECT_NE(hull->orientation(), heading);
}

} // namespace
} // namespace seabattle
