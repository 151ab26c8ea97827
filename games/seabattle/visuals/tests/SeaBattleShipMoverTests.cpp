#include "games/seabattle/visuals/SeaBattleMissile.hpp"
#include "games/seabattle/visuals/SeaBattleShipMover.hpp"
#include "games/seabattle/visuals/SeaBattleTicker.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <cmath>

namespace seabattle {
namespace {

glm::vec4 components(const glm::quat& q) {
    return {q.x, q.y, q.z, q.w};
}

// A mover covers 30 % of the distance left at each tick, however long the frame, and turns
// 15 % of the way left; it is done only once both are there.
TEST(SeaBattleShipMover, MovesAShareOfTheWayEachTickAndIsDoneOnlyWhenPlacedAndTurned) {
    const glm::vec3 target(0.1f, 0.017f, -0.2f);
    const glm::quat heading = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    const struct {
        const char* what;
        glm::vec3 from;
        glm::quat turn;
        bool doneAtOnce;
    } cases[] = {
        {"already there", target, heading, true},
        {"there but turned a quarter", target, glm::quat(1, 0, 0, 0), false},
        {"turned, 10 cm off", target + glm::vec3(0.1f, 0, 0), heading, false},
    };
    for (const auto& c : cases) {
        auto root = host::Entity::make("Root");
        auto ship = host::Entity::make("Ship");
        root->addChild(ship);
        ship->setPosition(c.from);
        ship->setOrientation(c.turn);
        SeaBattleShipMover mover(root, ship, 7, target, heading);
        const float before = glm::distance(c.from, target);
        EXPECT_EQ(mover.tick(0.5), c.doneAtOnce) << c.what;
        EXPECT_NEAR(glm::distance(ship->position(), target), before * 0.7f, 1e-6f) << c.what;
        int ticks = 1;
        while (!mover.tick(1.0 / 60.0) && ticks < 1000)
            ++ticks;
        EXPECT_LT(ticks, 100) << c.what;
        EXPECT_EQ(ship->position(), target) << c.what << ": the last step lands on the target";
        EXPECT_LE(glm::distance(components(ship->orientation()), components(heading)), 0.001f) << c.what;
    }
    // 15 % of the way round at the first tick.
    auto ship = host::Entity::make("Ship");
    SeaBattleShipMover mover(nullptr, ship, 7, glm::vec3(0.0f), heading);
    mover.tick(0.0);
    EXPECT_NEAR(glm::angle(ship->orientation()), glm::radians(90.0f) * 0.15f, 1e-4f);
}

// The newest placement of a ship wins: its mover replaces the one still running.
TEST(SeaBattleShipMover, ANewerPlacementOfTheShipReplacesItsMover) {
    auto ship = host::Entity::make("Ship");
    SeaBattleTicker ticker;
    ticker.addShipMover(std::make_unique<SeaBattleShipMover>(nullptr, ship, 3, glm::vec3(1, 0, 0), glm::quat()));
    ticker.addShipMover(std::make_unique<SeaBattleShipMover>(nullptr, ship, 3, glm::vec3(0, 0, 1), glm::quat()));
    ticker.addShipMover(std::make_unique<SeaBattleShipMover>(nullptr, host::Entity::make(), 4, glm::vec3(0),
                                                             glm::quat()));
    EXPECT_EQ(ticker.count(SeaBattleTickable::Kind::shipMover), 2u);
    ASSERT_TRUE(ticker.shipMover(3));
    EXPECT_EQ(ticker.shipMover(3)->targetPosition(), glm::vec3(0, 0, 1));
}

// The missile flies on the clock: 0.4 s after its launch it is half way along the eased line
// with the whole arc over it, at full size; from 0.8 s on it sits on its target at half size,
// has answered that it is done and has run its completion once.
TEST(SeaBattleMissile, FliesOnTheClockAndLandsOnceAfterEightTenthsOfASecond) {
    double now = 100.0;
    int landings = 0;
    auto root = host::Entity::make("Root");
    auto missile = host::Entity::make("Missile");
    root->addChild(missile);
    const glm::vec3 from(0.0f, 0.0f, 0.3f), to(0.0f, 0.0f, -0.3f);
    SeaBattleMissile flight(root, missile, now, from, to, glm::vec3(0.0f), [&] { ++landings; }, [&] { return now; });
    EXPECT_FLOAT_EQ(flight.arcPeakT(), 0.5f);
    const struct {
        double at;
        glm::vec3 position;
        float scale;
        bool done;
    } steps[] = {{100.4, {0.0f, 0.53f, 0.0f}, 1.0f, false},
                 {100.8, to, 0.5f, true},
                 {103.0, to, 0.5f, true}};
    for (const auto& step : steps) {
        now = step.at;
        // The frame's own step counts for nothing: only the clock does.
        EXPECT_EQ(flight.tick(5.0), step.done) << step.at;
        EXPECT_LT(glm::distance(missile->position(), step.position), 1e-4f) << step.at;
        EXPECT_NEAR(missile->scale().x, step.scale, 1e-5f) << step.at;
    }
    EXPECT_EQ(landings, 1);
}

// A landing's completion may clear the missiles from the ticker it is ticked in.
TEST(SeaBattleMissile, ALandingMayClearTheMissilesWhileTheTickerRuns) {
    SeaBattleTicker ticker;
    double now = 0.0;
    int landings = 0;
    for (int i = 0; i < 2; ++i)
        ticker.add(std::make_unique<SeaBattleMissile>(
            nullptr, host::Entity::make("Missile"), 0.0, glm::vec3(0, 0, 1), glm::vec3(0, 0, -1), glm::vec3(0.0f),
            [&] {
                ++landings;
                ticker.removeAllMissiles();
            },
            [&] { return now; }));
    now = 1.0;
    ticker.tick(1.0 / 60.0);
    EXPECT_EQ(landings, 1) << "the second missile was taken off before its tick";
    EXPECT_TRUE(ticker.isEmpty());
}

} // namespace
} // namespace seabattle
