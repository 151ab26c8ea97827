#include "platform/foundation/SeededShuffle.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

// Hands out fixed values and counts what was drawn.
struct ScriptedGenerator {
    std::vector<std::uint64_t> values;
    std::size_t position = 0;
    std::uint64_t next() { return values.at(position++); }
};

constexpr std::uint64_t half = std::uint64_t{1} << 63;

TEST(SeededShuffle, MultiplyHighDrawTakesTheHighWordAndRedrawsBelowTheThreshold) {
    struct Case {
        std::uint64_t bound;
        std::vector<std::uint64_t> draws;
        std::uint64_t expected;
        std::size_t drawsUsed;
    };
    // (2^64 - 3) mod 3 = 1 and (2^64 - 10) mod 10 = 6: a low word below those is redrawn.
    const std::vector<Case> cases = {
        {3, {0, half}, 1, 2},
        {3, {UINT64_MAX}, 2, 1},
        {10, {0, half + 1}, 5, 2},
        {10, {UINT64_MAX}, 9, 1},
        {1, {0}, 0, 1},
        {52, {half + (half >> 1) + 1}, 39, 1},
        {0, {}, 0, 0},
    };
    for (const Case& c : cases) {
        ScriptedGenerator generator{c.draws};
        EXPECT_EQ(platform::multiplyHighDraw(generator, c.bound), c.expected) << "bound " << c.bound;
        EXPECT_EQ(generator.position, c.drawsUsed) << "bound " << c.bound;
    }
}

TEST(SeededShuffle, SwapsFromTheFrontWithTheDrawnOffsets) {
    // j = 0 draws offset 2 of 3 (swap a and c), j = 1 draws offset 1 of 2 (swap a and b).
    ScriptedGenerator generator{{UINT64_MAX, half}};
    std::vector<std::string> list = {"a", "b", "c"};
    platform::seededShuffle(generator, list);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "a", "b"}));
    EXPECT_EQ(generator.position, 2u);

    // An offset of 0 keeps the element in place.
    ScriptedGenerator zeros{{1, 0}};
    std::vector<int> kept = {1, 2, 3};
    platform::seededShuffle(zeros, kept);
    EXPECT_EQ(kept, (std::vector<int>{1, 2, 3}));

    ScriptedGenerator none{{}};
    std::vector<int> single = {7};
    platform::seededShuffle(none, single);
    EXPECT_EQ(none.position, 0u);
}

} // namespace
