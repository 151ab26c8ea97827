#include "games/seabattle/visuals/SeaBattleShipSinker.hpp"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>
#include <set>

namespace seabattle {
namespace {

using Locator = std::shared_ptr<host::Entity>;

// One explosion locator a part, each at its place.
std::vector<Locator> locators(const std::vector<glm::vec3>& places) {
    std::vector<Locator> out;
    for (const auto& place : places) {
        out.push_back(host::Entity::make("Loc"));
        out.back()->setPosition(place);
    }
    return out;
}

// A three-part ship sunk at 60 frames a second: it waits half a second, blows up one part
// every tenth of a second, starts to go down with the last one and lies still 1.5 s later,
// 0.014 lower and tilted, turned (never sheared) all the way; its completion runs once, on the
// frame it is done.
TEST(SeaBattleShipSinker, WaitsThenBlowsUpEachPartThenSettlesIntoTheWater) {
    auto wreck = host::Entity::make("Wreck");
    const SeaBattleShipSinker::Pose afloat{{0.1f, 0.01f, 0.2f}, glm::quat(1.0f, 0.0f, 0.0f, 0.0f)};
    std::vector<double> explosions;
    std::optional<double> sinkingBegan;
    std::vector<double> completions;
    double time = 0.0;
    SeaBattleShipSinker sinker(
        wreck, afloat, locators({{0, 0, 0}, {0, 0, 0.03f}, {0, 0, 0.06f}}), {},
        [&](const Locator&) { explosions.push_back(time); }, [&] { sinkingBegan = time; },
        [&] { completions.push_back(time); });
    std::optional<double> done;
    constexpr double frame = 1.0 / 60.0;
    while (!done && time < 5.0) {
        time += frame;
        if (sinker.tick(frame))
            done = time;
        else
            EXPECT_TRUE(completions.empty()) << "at " << time;
        if (sinkingBegan) {
            const glm::quat q = wreck->orientation();
            EXPECT_NEAR(glm::length(q), 1.0f, 1e-5f) << "at " << time;
            EXPECT_LE(wreck->position().y, afloat.position.y + 1e-6f);
            EXPECT_GE(wreck->position().y, afloat.position.y - 0.014f - 1e-6f);
        }
    }
    const double expected[] = {0.6, 0.7, 0.8};
    ASSERT_EQ(explosions.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(explosions[i], expected[i], 2.5 * frame)
            << "part " << i; // sixty steps add up a hair short of a phase
    ASSERT_TRUE(sinkingBegan);
    EXPECT_DOUBLE_EQ(*sinkingBegan, explosions.back()) << "it goes down with the last blast";
    ASSERT_TRUE(done);
    EXPECT_NEAR(*done - *sinkingBegan, SeaBattleShipSinker::sinkSeconds, 1.5 * frame);
    EXPECT_LT(glm::distance(wreck->position(), afloat.position - glm::vec3(0, 0.014f, 0)), 1e-5f);
    ASSERT_EQ(completions.size(), 1u);
    EXPECT_DOUBLE_EQ(completions.front(), *done);
    // Upright at first, it ends tilted about x: the turn by a fourteenth of a half turn added to
    // no turn, four numbers to four, which is a turn by half that angle.
    const glm::quat heeled = glm::angleAxis(-3.14159265f / 28, glm::vec3(1, 0, 0));
    EXPECT_GT(std::abs(glm::dot(wreck->orientation(), heeled)), 0.99999f);
}

// A hull lying across the table keeps its heading as it heels: the tilt is its own, about its
// own x, whichever way it lies.
TEST(SeaBattleShipSinker, AHullKeepsItsHeadingAsItHeels) {
    for (const float heading : {0.0f, 1.5707963f, 3.1415927f, -0.7f}) {
        SCOPED_TRACE(heading);
        const glm::quat turn = glm::angleAxis(heading, glm::vec3(0, 1, 0));
        const SeaBattleShipSinker::Pose sunk = SeaBattleShipSinker::sunkPose({{0, 0.01f, 0}, turn});
        const glm::quat expected = turn * glm::angleAxis(-3.14159265f / 28, glm::vec3(1, 0, 0));
        EXPECT_GT(std::abs(glm::dot(sunk.orientation, expected)), 0.99999f);
        EXPECT_NEAR(sunk.position.y, 0.01f - 0.014f, 1e-6f);
    }
}

// A long first frame does not hurry the first blast: the wait's rest is not carried over; the
// rest of a blast's tenth is.
TEST(SeaBattleShipSinker, TheWaitsRestIsDroppedAndEachBlastsRestCarriesOver) {
    auto wreck = host::Entity::make("Wreck");
    std::vector<double> explosions;
    double time = 0.0;
    SeaBattleShipSinker sinker(
        wreck, {}, locators({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}), {},
        [&](const Locator&) { explosions.push_back(time); }, nullptr);
    const double steps[] = {0.59, 0.05, 0.05, 0.15, 0.06};
    for (double step : steps) {
        time += step;
        sinker.tick(step);
    }
    // The wait's 0.09 over is not counted (it would bring the first blast at 0.64); the second
    // blast's 0.05 over is, so the next 0.06 brings the third.
    const double expected[] = {0.69, 0.84, 0.90};
    ASSERT_EQ(explosions.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(explosions[i], expected[i], 1e-9) << "blast " << i;
}

// Each of the attacker's buttons on the ship is touched once, one with each blast; the parts
// and the buttons come in random orders of their own.
TEST(SeaBattleShipSinker, EachButtonIsTouchedOnceInAnOrderOfItsOwn) {
    std::set<std::vector<int>> buttonOrders, partOrders, pairings;
    for (int round = 0; round < 60; ++round) {
        auto wreck = host::Entity::make("Wreck");
        std::vector<int> buttons, parts, pairing;
        std::vector<std::function<void()>> touches;
        for (int i = 0; i < 4; ++i)
            touches.emplace_back([&buttons, i] { buttons.push_back(i); });
        SeaBattleShipSinker sinker(
            wreck, {}, locators({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}), std::move(touches),
            [&](const Locator& at) {
                parts.push_back(static_cast<int>(at->position().x));
                pairing.push_back(buttons.back() * 10 + parts.back());
            },
            nullptr);
        while (!sinker.tick(0.05)) {
        }
        std::vector<int> sortedButtons = buttons, sortedParts = parts;
        std::sort(sortedButtons.begin(), sortedButtons.end());
        std::sort(sortedParts.begin(), sortedParts.end());
        ASSERT_EQ(sortedButtons, (std::vector<int>{0, 1, 2, 3}));
        ASSERT_EQ(sortedParts, (std::vector<int>{0, 1, 2, 3}));
        buttonOrders.insert(buttons);
        partOrders.insert(parts);
        pairings.insert(pairing);
    }
    EXPECT_GT(buttonOrders.size(), 1u);
    EXPECT_GT(partOrders.size(), 1u);
    EXPECT_GT(pairings.size(), 1u) << "a button does not always go with the same part";
}

// Cut short (the match shown anew), the wreck lies where it ends at once.
TEST(SeaBattleShipSinker, FinishedAtOnceTheWreckLiesWhereItEnds) {
    auto wreck = host::Entity::make("Wreck");
    bool began = false;
    const SeaBattleShipSinker::Pose afloat{{0, 0.01f, 0}, {}};
    SeaBattleShipSinker sinker(wreck, afloat, locators({{0, 0, 0}}), {}, nullptr, [&] { began = true; });
    sinker.tick(0.2);
    sinker.finish();
    EXPECT_TRUE(began);
    EXPECT_EQ(wreck->position(), SeaBattleShipSinker::sunkPose(afloat).position);
    EXPECT_TRUE(sinker.tick(0.1));
}

} // namespace
} // namespace seabattle
