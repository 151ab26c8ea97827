#include "games/yacht/visuals/DicePlacement.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace yacht {
namespace {

constexpr float tableRadius = 0.395f;

float horizontal(host::Vec3 v) {
    return std::sqrt(v.x * v.x + v.z * v.z);
}

void expectApartAndOnTable(const std::vector<host::Vec3>& places,
                           const std::optional<DiceKeepOut>& pad = std::nullopt) {
    for (std::size_t i = 0; i < places.size(); ++i) {
        EXPECT_LE(horizontal(places[i]), tableRadius + 1e-4f) << i;
        if (pad) {
            EXPECT_FALSE(pad->contains(places[i])) << i;
        }
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_GE(glm::distance(places[i], places[j]),
                      DicePlacement::spacing - DicePlacement::tolerance - 1e-4f)
                << i << " and " << j;
        }
    }
}

// Five dice aimed at one spot, in the middle, at the edge and behind it (where pushing out and
// pulling back onto the table fight each other): every search ends, apart and on the table.
TEST(DicePlacement, DiceAimedAtOneSpotEndApartOnTheTable) {
    struct Case {
        const char* name;
        host::Vec3 spot;
        host::Vec3 direction;
    };
    const std::vector<Case> cases = {
        {"the middle", {0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, -1.0f}},
        {"the edge", {0.0f, 0.0f, -0.39f}, {0.0f, 0.0f, -1.0f}},
        {"beyond the edge", {0.3f, 0.0f, -0.6f}, {0.5f, 0.0f, -1.0f}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<host::Vec3> placed;
        for (int die = 0; die < 5; ++die)
            placed.push_back(DicePlacement::place(c.spot, c.direction, placed, tableRadius));
        expectApartAndOnTable(placed);
    }
}

// A crowd that leaves no room near the edge: the bounded push gives way to the nearest free
// place instead of looping, and a table with no room at all still answers.
TEST(DicePlacement, ACrowdedEdgeEndsTheSearchInsteadOfLooping) {
    std::vector<host::Vec3> crowd;
    for (int i = 0; i < 24; ++i) {
        const float angle = 0.12f * static_cast<float>(i) - 1.4f;
        crowd.push_back({0.35f * std::sin(angle), 0.0f, -0.35f * std::cos(angle)});
    }
    const host::Vec3 place =
        DicePlacement::place({0.0f, 0.0f, -0.6f}, {0.0f, 0.0f, -1.0f}, crowd, tableRadius);
    EXPECT_TRUE(DicePlacement::isFree(place, crowd));
    EXPECT_LE(horizontal(place), tableRadius + 1e-4f);

    std::vector<host::Vec3> full;
    for (float x = -0.4f; x <= 0.4f; x += 0.05f)
        for (float z = -0.4f; z <= 0.4f; z += 0.05f)
            full.push_back({x, 0.0f, z});
    const host::Vec3 anywhere =
        DicePlacement::place({0.1f, 0.0f, 0.1f}, {1.0f, 0.0f, 0.0f}, full, tableRadius);
    EXPECT_LE(horizontal(anywhere), tableRadius + 1e-4f) << "kept on the table even without a free place";
}

// Dice aimed at the pad end beside it, whichever way the pad is turned.
TEST(DicePlacement, DiceAimedAtThePadRestBesideIt) {
    std::mt19937_64 random(5);
    std::uniform_real_distribution<float> across(-0.12f, 0.12f);
    for (float turn : {0.0f, 0.8f, 3.14159f}) {
        SCOPED_TRACE(turn);
        const DiceKeepOut pad{
            {0.0f, 0.0f, -0.02f}, 0.145f, 0.2f, glm::angleAxis(turn, host::Vec3(0.0f, 1.0f, 0.0f))};
        std::vector<host::Vec3> placed;
        for (int die = 0; die < 5; ++die) {
            placed.push_back(DicePlacement::place({across(random), 0.0f, across(random)}, {0.0f, 0.0f, -1.0f},
                                                  placed, tableRadius, pad));
        }
        expectApartAndOnTable(placed, pad);
    }
}

} // namespace
} // namespace yacht
