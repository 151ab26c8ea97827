#include "games/seabattle/visuals/SeaBattleShipSinker.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace seabattle {
namespace {

// A three-part ship sunk at 60 frames a second: it waits half a second, blows up one part
// every tenth of a second, starts to go down with the last one and lies still 1.5 s later,
// turned (never sheared) all the way.
TEST(SeaBattleShipSinker, WaitsThenBlowsUpEachPartThenSettlesIntoTheWater) {
    auto wreck = host::Entity::make("Wreck");
    const SeaBattleShipSinker::Pose afloat{{0.1f, 0.01f, 0.2f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
    const SeaBattleShipSinker::Pose sunk{{0.1f, -0.004f, 0.2f},
                                         glm::angleAxis(glm::radians(-12.9f), glm::vec3(0.0f, 0.0f, 1.0f))};
    std::vector<double> explosions;
    std::optional<double> sinkingBegan;
    double time = 0.0;
    SeaBattleShipSinker sinker(
        wreck, afloat, sunk, {{0, 0, 0}, {0, 0, 0.03f}, {0, 0, 0.06f}},
        [&](const glm::vec3&) { explosions.push_back(time); }, [&] { sinkingBegan = time; });
    std::optional<double> done;
    constexpr double frame = 1.0 / 60.0;
    while (!done && time < 5.0) {
        time += frame;
        if (sinker.tick(frame))
            done = time;
        if (sinkingBegan) {
            const glm::quat q = wreck->orientation();
            EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f) << "at " << time;
            EXPECT_LE(wreck->position().y, afloat.position.y + 1e-6f);
            EXPECT_GE(wreck->position().y, sunk.position.y - 1e-6f);
        }
    }
    const double expected[] = {0.6, 0.7, 0.8};
    ASSERT_EQ(explosions.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(explosions[i], expected[i], 1.5 * frame) << "part " << i;
    ASSERT_TRUE(sinkingBegan);
    EXPECT_DOUBLE_EQ(*sinkingBegan, explosions.back()) << "it goes down with the last blast";
    ASSERT_TRUE(done);
    EXPECT_NEAR(*done - *sinkingBegan, SeaBattleShipSinker::sinkSeconds, 1.5 * frame);
    EXPECT_LT(glm::distance(wreck->position(), sunk.position), 1e-5f);
    EXPECT_GT(std::abs(glm::dot(wreck->orientation(), sunk.orientation)), 0.99999f);
}

// Cut short (the match shown anew), the wreck lies where it ends at once.
TEST(SeaBattleShipSinker, FinishedAtOnceTheWreckLiesWhereItEnds) {
    auto wreck = host::Entity::make("Wreck");
    bool began = false;
    SeaBattleShipSinker sinker(wreck, {{0, 0.01f, 0}, {}},
                               {{0, -0.004f, 0}, glm::quat(0.0f, 0.0f, 0.0f, 1.0f)}, {{0, 0, 0}}, nullptr,
                               [&] { began = true; });
    sinker.tick(0.2);
    sinker.finish();
    EXPECT_TRUE(began);
    EXPECT_EQ(wreck->position(), glm::vec3(0, -0.004f, 0));
    EXPECT_TRUE(sinker.tick(0.1));
}

} // namespace
} // namespace seabattle
