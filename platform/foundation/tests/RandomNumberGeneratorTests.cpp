/*
 * Pins the exact output of the random generators and of the helpers that turn raw 64-bit draws
 * into bounded numbers, fractions and shuffles. Seeded generators are compared draw by draw with a
 * reference source created from the same seed, so the order of draws matters as much as their
 * values. The helpers run on a scripted generator instead, whose position shows how many draws
 * were used. Changing an algorithm here changes what a given seed produces, even if the results
 * remain evenly spread.
 */
#include "platform/foundation/IntegerArithmetic.hpp"
#include "platform/foundation/PsuedoRandomNumberGenerator.hpp"
#include "platform/foundation/RandomNumberGenerator.hpp"
#include "platform/foundation/SeededRandomNumberGenerator.hpp"
#include "platform/foundation/SplitMix64.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

using platform::KlondikeSeededRandomNumberGenerator;
using platform::SeededRandomNumberGenerator;

// Hands out fixed values, to pin the shared facilities' exact algorithms.
struct ScriptedGenerator {
    std::vector<std::uint64_t> values;
    std::size_t position = 0;
    // at() throws once the script is used up, so a helper that draws more often than planned fails
    // its test.
    std::uint64_t next() { return values.at(position++); }
};

TEST(SeededRandomNumberGenerator, JoinsTwoDrawsWithXorAndKlondikeWithOr) {
    // The first draw fills the upper 32 bits and the second is widened with its sign. Here
    // 0x0000000100000000 meets 0xFFFFFFFFFFFFFFFE: XOR clears the bit that both have set, while OR
    // keeps it.
    EXPECT_EQ(platform::joinDrawsWithXor(1, -2), 0xFFFFFFFEFFFFFFFEull);
    EXPECT_EQ(platform::joinDrawsWithOr(1, -2), 0xFFFFFFFFFFFFFFFEull);
    EXPECT_EQ(platform::joinDrawsWithXor(7, 5), platform::joinDrawsWithOr(7, 5));
    EXPECT_EQ(platform::joinDrawsWithXor(0, -5), platform::joinDrawsWithOr(0, -5));
    EXPECT_EQ(platform::joinDrawsWithXor(-1, 3), 0xFFFFFFFF00000003ull);
}

TEST(SeededRandomNumberGenerator, DrawsTheSeedBytesStreamFromTheSourceInOrder) {
    // Seed 0x0807060504030201 is keyed as bytes 01..08, least significant first.
    const std::vector<std::uint8_t> bytes = {1, 2, 3, 4, 5, 6, 7, 8};
    host::Arc4RandomSource reference(bytes);
    SeededRandomNumberGenerator generator(0x0807060504030201);
    for (int n = 0; n < 50; ++n) {
        // Drawn in two separate statements because the order in which function arguments are
        // evaluated is not fixed, and swapped draws would give another value.
        const std::int32_t a = reference.nextInt();
        const std::int32_t b = reference.nextInt();
        ASSERT_EQ(generator.next(), platform::joinDrawsWithXor(a, b));
    }
}

TEST(SeededRandomNumberGenerator, SameSeedSameStreamAndNegatedSeedSharesIt) {
    for (const std::int64_t seed : {std::int64_t{0}, std::int64_t{42}, std::int64_t{-987654321}, INT64_MAX}) {
        SeededRandomNumberGenerator first(seed);
        SeededRandomNumberGenerator second(seed);
        // The sign of a seed is dropped. INT64_MIN cannot be in the list above, since negating it
        // overflows.
        SeededRandomNumberGenerator negated(-seed);
        for (int n = 0; n < 20; ++n) {
            const std::uint64_t value = first.next();
            ASSERT_EQ(value, second.next());
            ASSERT_EQ(value, negated.next());
        }
    }
}

TEST(SeededRandomNumberGenerator, KlondikeAgreesExactlyWhenTheSecondDrawIsNotNegative) {
    SeededRandomNumberGenerator plain(2024);
    KlondikeSeededRandomNumberGenerator klondike(2024);
    auto reference = platform::makeRandomSource(2024);
    int agreed = 0;
    int differed = 0;
    for (int n = 0; n < 200; ++n) {
        const std::int32_t a = reference->nextInt();
        const std::int32_t b = reference->nextInt();
        // A negative b has all its upper 32 bits set. OR then gives all ones there, while XOR
        // gives the inverse of a, and the two match only if a is 0. With b >= 0 the halves do not
        // overlap.
        const bool shouldAgree = b >= 0 || a == 0;
        const bool agree = plain.next() == klondike.next();
        ASSERT_EQ(agree, shouldAgree);
        (agree ? agreed : differed)++;
    }
    // Both outcomes have to occur in the 200 rounds, otherwise one side of the rule would go
    // untested.
    EXPECT_GT(agreed, 0);
    EXPECT_GT(differed, 0);
}

TEST(SeededRandomNumberGenerator, CopiesShareOneStreamWithUnitDoubles) {
    SeededRandomNumberGenerator generator(77);
    SeededRandomNumberGenerator copy = generator;
    auto reference = platform::makeRandomSource(77);

    // Drawn from the copy, yet the original continues after it below, so copies advance one common
    // source and are not independent streams.
    const double unit = copy.nextUnitDouble();
    EXPECT_EQ(unit, static_cast<double>(reference->nextIntWithUpperBound(1000000)) / 1000000.0);
    EXPECT_GE(unit, 0.0);
    // The fraction is a whole number below 1000000 divided by 1000000, so 1.0 is never reached.
    EXPECT_LE(unit, 0.999999);
    const std::int32_t a = reference->nextInt();
    const std::int32_t b = reference->nextInt();
    EXPECT_EQ(generator.next(), platform::joinDrawsWithXor(a, b));
}

TEST(SeededRandomNumberGenerator, TheMostNegativeSeedIsRefusedButNeverOverflows) {
    EXPECT_FALSE(platform::isAcceptableSeed(INT64_MIN));
    EXPECT_TRUE(platform::isAcceptableSeed(INT64_MIN + 1));
    EXPECT_TRUE(platform::isAcceptableSeed(0));
    // The magnitude is 2 to the power of 63, one more than a signed 64-bit integer can hold, hence
    // the unsigned result.
    EXPECT_EQ(platform::unsignedMagnitude(INT64_MIN), 0x8000000000000000ull);
    EXPECT_EQ(platform::unsignedMagnitude(-5), 5u);
    // Still well defined if a caller skipped the check: keyed with bytes 00 .. 00 80.
    const std::vector<std::uint8_t> bytes = {0, 0, 0, 0, 0, 0, 0, 0x80};
    host::Arc4RandomSource reference(bytes);
    EXPECT_EQ(platform::makeRandomSource(INT64_MIN)->nextInt(), reference.nextInt());
}

TEST(SplitMix64, MatchesThePublishedSequence) {
    platform::SplitMix64 generator{0};
    EXPECT_EQ(generator.next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(generator.next(), 0x6E789E6AA1B965F4ull);
    EXPECT_EQ(generator.next(), 0x06C45D188009454Full);
    // Each draw adds the same constant to the state, which started at 0. The unsigned product
    // wraps modulo 2^64 just as the repeated additions do.
    EXPECT_EQ(generator.state, 3 * 0x9E3779B97F4A7C15ull);
}

TEST(PositiveModulo, FollowsTheRuleForEverySignIncludingExtremes) {
    struct Case {
        std::int64_t a, b, expected;
    };
    // For a positive b the result lies in 0 .. b-1: -9 leaves a remainder of -1, and adding 4
    // gives 3. For a negative b the result keeps the sign of a, as with the % operator. A zero b
    // gives 0, and INT64_MIN with -1 gives 0 where a plain % would overflow.
    const std::vector<Case> cases = {
        {-1, 4, 3},
        {-9, 4, 3},
        {-4, 4, 0},
        {4, 4, 0},
        {7, 4, 3},
        {0, 4, 0},
        {-3, 4, 1},
        {5, -3, 2},
        {-1, -3, -1},
        {-5, -3, -2},
        {-3, -3, 0},
        {3, 0, 0},
        {-3, 0, 0},
        {INT64_MIN, 4, 0},
        {INT64_MIN + 1, 4, 1},
        {INT64_MIN, -1, 0},
        {-1, INT64_MIN, -1},
        {INT64_MAX, INT64_MIN, INT64_MAX},
        {INT64_MIN, INT64_MAX, INT64_MAX - 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(platform::positiveModulo(c.a, c.b), c.expected) << c.a << " mod " << c.b;
    }
}

TEST(RandomFacilities, BoundedDrawsRejectOnlyTheBiasedLowValues) {
    // For n = 3, 2^64 mod 3 = 1: a draw of 0 is rejected.
    ScriptedGenerator generator{{0, 1, 5}};
    // The 0 is thrown away and 1 mod 3 = 1 is returned; the next call gives 5 mod 3 = 2. Without
    // the rejection, remainder 0 would come up once more often than the others.
    EXPECT_EQ(platform::randomBelow(generator, 3), 1u);
    EXPECT_EQ(platform::randomBelow(generator, 3), 2u);
    EXPECT_EQ(generator.position, 3u);
    // A bound of 0 gives 0 without using a draw, which the unchanged position confirms.
    EXPECT_EQ(platform::randomBelow(generator, 0), 0u);
    EXPECT_EQ(generator.position, 3u);
}

// A closed fraction reaches both ends: a tuning range is drawn from with its bounds included.
TEST(RandomFacilities, ClosedFractionsReachBothEnds) {
    // The result is (draw mod count) / 2^53. Draws below 2^64 mod count = 2^53 - 2047 are
    // rejected, so the case for 0.0 uses count itself, whose remainder is 0, and not a draw of 0.
    constexpr std::uint64_t count = (std::uint64_t{1} << 53) + 1; // k in 0 .. 2^53
    struct Case {
        std::uint64_t draw;
        double fraction;
    };
    // Draws are taken modulo the count; the lowest ones are rejected as biased.
    for (const Case c : {Case{count, 0.0}, Case{count + (std::uint64_t{1} << 52), 0.5}, Case{count - 1, 1.0},
                         Case{2 * count - 1, 1.0}}) {
        SCOPED_TRACE(c.draw);
        ScriptedGenerator generator{{c.draw}};
        EXPECT_EQ(platform::randomClosedUnitDouble(generator), c.fraction);
    }
}

TEST(RandomFacilities, RangesWorkAcrossTheWholeSignedRange) {
    ScriptedGenerator generator{{13, 0, UINT64_MAX, 7}};
    // The upper bound is excluded, which leaves 10 values: 13 mod 10 = 3 and -5 + 3 = -2.
    EXPECT_EQ(platform::randomInRange(generator, -5, 5), -2);
    // This range has 2^64 values, a count that does not fit in 64 bits, so the draw serves
    // directly as the offset from the lower bound.
    EXPECT_EQ(platform::randomInClosedRange(generator, INT64_MIN, INT64_MAX), INT64_MIN);
    EXPECT_EQ(platform::randomInClosedRange(generator, INT64_MIN, INT64_MAX), INT64_MAX);
    // Six values with both ends included: 7 mod 6 = 1 and 1 + 1 = 2.
    EXPECT_EQ(platform::randomInClosedRange(generator, 1, 6), 2);
    // An empty range here and a reversed one below return the lower bound without drawing, so the
    // position stays at 4.
    EXPECT_EQ(platform::randomInRange(generator, 3, 3), 3);
    EXPECT_EQ(platform::randomInClosedRange(generator, 4, 3), 4);
    EXPECT_EQ(generator.position, 4u);
}

TEST(RandomFacilities, ShuffleIsFisherYatesFromTheFront) {
    // Size 4: swaps i=0 with 0+(9 mod 4)=1, i=1 with 1+(4 mod 3)=2, i=2 with 2+(1 mod 2)=3.
    ScriptedGenerator generator{{9, 4, 1}};
    std::vector<int> cards = {10, 20, 30, 40};
    platform::shuffle(generator, cards);
    // The steps are 20 10 30 40, then 20 30 10 40, then 20 30 40 10. The last place has nothing
    // left to swap with, so four cards take three draws.
    EXPECT_EQ(cards, (std::vector<int>{20, 30, 40, 10}));
    EXPECT_EQ(generator.position, 3u);

    std::vector<int> single = {1};
    platform::shuffle(generator, single);
    EXPECT_EQ(generator.position, 3u);
}

TEST(RandomFacilities, SeededShufflesAndElementsAreReproducible) {
    std::vector<int> deck(52);
    std::iota(deck.begin(), deck.end(), 0);
    SeededRandomNumberGenerator first(31337);
    SeededRandomNumberGenerator second(31337);
    const auto shuffledOnce = platform::shuffled(first, deck);
    EXPECT_EQ(shuffledOnce, platform::shuffled(second, deck));
    // The seed is fixed, so this cannot fail by chance on some runs.
    EXPECT_NE(shuffledOnce, deck);
    EXPECT_TRUE(std::is_permutation(shuffledOnce.begin(), shuffledOnce.end(), deck.begin()));
    // Equal only if both shuffles used the same number of draws and left the generators at the
    // same point.
    EXPECT_EQ(platform::randomElement(first, deck), platform::randomElement(second, deck));
    EXPECT_EQ(platform::randomElement(first, std::vector<int>{}), std::nullopt);

    ScriptedGenerator unit{{UINT64_MAX, 0}};
    // The largest possible draw must stay below 1.0; converting all 64 bits to a double and
    // dividing by 2^64 would round up to it.
    EXPECT_LT(platform::randomUnitDouble(unit), 1.0);
    EXPECT_EQ(platform::randomUnitDouble(unit), 0.0);
}

TEST(PsuedoRandomNumberGenerator, DrawsFreshValuesAndAcceptableSeeds) {
    platform::PsuedoRandomNumberGenerator generator;
    EXPECT_NE(generator.next(), generator.next());
    EXPECT_TRUE(platform::isAcceptableSeed(platform::makeFreshSeed()));
}

} // namespace
