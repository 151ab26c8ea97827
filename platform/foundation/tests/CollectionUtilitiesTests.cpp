/*
 * Checks the collection helpers, the integer and floating-point statistics, seeded sampling and
 * the date and identifier makers against small values worked out by hand. The key path tests share
 * one list of pieces and compare the resulting names as a single string, which covers membership
 * and order at once. For integers there are two families: one stops the program when a sum
 * overflows, the other returns nullopt.
 */
#include "platform/foundation/CollectionUtilities.hpp"
#include "platform/foundation/DateUtilities.hpp"
#include "platform/foundation/SplitMix64.hpp"

#include <gtest/gtest.h>

#include <string>

namespace {

// Each field serves another sort of key path test: a number to compare and sort by, a text to look
// up, a boolean to filter on and a container to search.
struct Piece {
    int score;
    std::string name;
    bool captured;
    std::vector<int> reachable;
};

// The scores contain two ties, a with c at 3 and b with e at 1, which the order checks rely on.
const std::vector<Piece> pieces = {
    {3, "a", false, {1, 2}}, {1, "b", true, {3}},  {3, "c", false, {}},
    {2, "d", true, {2}},     {1, "e", false, {2}},
};

// Joins the names in list order, so a wrong element and a wrong order both change the text.
std::string names(const std::vector<Piece>& list) {
    std::string result;
    for (const auto& piece : list) {
        result += piece.name;
    }
    return result;
}

TEST(CollectionUtilities, MembershipAndRemoval) {
    EXPECT_TRUE(platform::isContained(3, std::vector<int>{1, 3, 3}));
    EXPECT_FALSE(platform::isContained(3, std::vector<int>{}));
    EXPECT_TRUE(platform::isContainedInSet(2, std::set<int>{1, 2}));
    EXPECT_FALSE(platform::isNotEmpty(std::vector<int>{}));
    EXPECT_FALSE(platform::containsAny(std::vector<int>{}, std::vector<int>{1}));
    EXPECT_TRUE(platform::containsAny(std::vector<int>{5, 1}, std::vector<int>{1}));
    // Every occurrence of a removed value goes, so both 2s disappear. Duplicates that are not
    // removed stay, as the two 1s below show, so this is no set difference.
    EXPECT_EQ(platform::subtracting(std::vector<int>{1, 2, 2, 3}, std::vector<int>{2}),
              (std::vector<int>{1, 3}));
    EXPECT_EQ(platform::subtracting(std::vector<int>{1, 1, 3}, std::vector<int>{2}),
              (std::vector<int>{1, 1, 3}));
    EXPECT_EQ(platform::removingValue(std::vector<int>{1, 2, 2, 3}, 2), (std::vector<int>{1, 3}));
}

TEST(CollectionUtilities, KeyPathFiltersKeepOrder) {
    // Both a and c score 3, and the earlier one is returned.
    EXPECT_EQ(platform::firstWithKeyPathValue(pieces, &Piece::score, 3)->name, "a");
    EXPECT_EQ(platform::firstWithKeyPathValue(pieces, &Piece::score, 9), std::nullopt);
    EXPECT_TRUE(platform::containsKeyPathValue(pieces, &Piece::name, std::string("d")));
    EXPECT_EQ(names(platform::filterByKeyPathValue(pieces, &Piece::score, 1)), "be");
    EXPECT_EQ(names(platform::filterByKeyPathNotValue(pieces, &Piece::score, 1)), "acd");
    EXPECT_EQ(names(platform::filterByKeyPath(pieces, &Piece::captured)), "bd");
    EXPECT_EQ(names(platform::filterByKeyPathFalse(pieces, &Piece::captured)), "ace");
    // The key path leads to a container here: a, d and e can reach 2, and c with its empty list
    // never matches.
    EXPECT_EQ(names(platform::filterByKeyPathContaining(pieces, &Piece::reachable, 2)), "ade");
    // The result follows the order of the pieces, not of the wanted values: the scores come out as
    // 3, 3, 2.
    EXPECT_EQ(names(platform::filterByKeyPathIn(pieces, &Piece::score, std::vector<int>{2, 3})), "acd");
    EXPECT_EQ(names(platform::filterByKeyPathMatching(pieces, &Piece::score, [](int s) { return s > 1; })),
              "acd");
}

TEST(CollectionUtilities, SortedByKeyPathIsStable) {
    // Equal scores keep their order: a before c, b before e. Long runs of ties prove it
    // beyond the small-size insertion sort.
    EXPECT_EQ(names(platform::sortedByKeyPath(pieces, &Piece::score, std::greater<>())), "acdbe");
    // Ascending order is not the descending result reversed, which would be "ebdca". Ties keep
    // their original order in both directions.
    EXPECT_EQ(names(platform::sortedByKeyPath(pieces, &Piece::score, std::less<>())), "bedac");
    std::vector<std::pair<int, int>> many;
    for (int n = 0; n < 1000; ++n) {
        // The first number makes three large groups of ties and the second records the original
        // position, so within a group the positions must keep rising.
        many.emplace_back(n % 3, n);
    }
    const auto sorted = platform::sortedByKeyPath(many, &std::pair<int, int>::first, std::less<>());
    for (std::size_t n = 1; n < sorted.size(); ++n) {
        if (sorted[n - 1].first == sorted[n].first) {
            ASSERT_LT(sorted[n - 1].second, sorted[n].second);
        }
    }
}

TEST(CollectionUtilities, IntegerStatisticsTruncateTowardZero) {
    EXPECT_EQ(platform::integerMean({}), std::nullopt);
    EXPECT_EQ(platform::integerMean({1, 2}), 1);
    // The exact mean is -1.5. Truncation gives -1, where rounding down would give -2.
    EXPECT_EQ(platform::integerMean({-3, 0}), -1);
    EXPECT_EQ(platform::integerSum({}), 0);
    // The combined mean of no values is 0, while the plain mean above gives nullopt.
    EXPECT_EQ(platform::combinedIntegerMean({}, {}), 0);
    EXPECT_EQ(platform::combinedIntegerMean({1}, {2, 4}), 2);
    EXPECT_EQ(platform::combinedIntegerSum({1}, {2, 4}), 7);
}

TEST(CollectionUtilities, CheckedIntegerStatisticsRefuseSumsOutside64Bits) {
    EXPECT_EQ(platform::checkedIntegerSum({}), 0);
    EXPECT_EQ(platform::checkedIntegerSum({INT64_MAX, 1}), std::nullopt);
    // A running sum, as the unchecked one.
    EXPECT_EQ(platform::checkedIntegerSum({INT64_MAX, 1, -1}), std::nullopt);
    EXPECT_EQ(platform::checkedCombinedIntegerSum({1}, {2, 4}), 7);
    EXPECT_EQ(platform::checkedCombinedIntegerSum({INT64_MAX}, {1}), std::nullopt);
    EXPECT_EQ(platform::checkedCombinedIntegerMean({}, {}), 0);
    EXPECT_EQ(platform::checkedCombinedIntegerMean({1}, {2, 4}), 2);
    EXPECT_EQ(platform::checkedCombinedIntegerMean({-3}, {0}), -1);
    // The mean itself would fit in 64 bits, but the sum is formed first and does not, so the
    // result is refused.
    EXPECT_EQ(platform::checkedCombinedIntegerMean({INT64_MAX}, {INT64_MAX}), std::nullopt);
}

TEST(CollectionUtilities, IntegerPercentageIsZeroWhenEitherSideIsZero) {
    EXPECT_FLOAT_EQ(platform::integerPercentage(1, 4), 25.0f);
    // Percentages above 100 are not capped.
    EXPECT_FLOAT_EQ(platform::integerPercentage(3, 2), 150.0f);
    EXPECT_EQ(platform::integerPercentage(0, 4), 0.0f);
    // A zero whole gives 0 instead of a division by zero.
    EXPECT_EQ(platform::integerPercentage(4, 0), 0.0f);
}

// The unchecked sum stops the program where the checked one returns nullopt, so input that may
// overflow belongs with the checked family.
TEST(CollectionUtilitiesDeathTest, AnOverflowingSumIsAProgrammingError) {
    EXPECT_DEATH(platform::integerSum({INT64_MAX, 1}), "integer sum overflows");
}

TEST(CollectionUtilities, FloatingPointStatistics) {
    const std::vector<float> values = {2, 4, 4, 4, 5, 5, 7, 9};
    EXPECT_FLOAT_EQ(platform::sum(values), 40.0f);
    EXPECT_FLOAT_EQ(platform::mean(values), 5.0f);
    // The second argument is subtracted from the count in the divisor. The squared distances from
    // the mean 5 add up to 32, so 1 gives the root of 32 / 7, about 2.138, and 0 gives the root of
    // 32 / 8, which is 2.
    EXPECT_NEAR(platform::standardDeviation(values, 1), 2.138f, 0.001f);
    EXPECT_FLOAT_EQ(platform::standardDeviation(values, 0), 2.0f);
    // The floating-point mean of no values is NaN, so callers cannot detect it by comparing with
    // ==.
    EXPECT_TRUE(std::isnan(platform::mean(std::vector<double>{})));
}

TEST(CollectionUtilities, ZipJoinAndSample) {
    // The longer input is cut to the length of the shorter, so 3 has no partner and is dropped.
    const auto zipped = platform::zipArrays(std::vector<int>{1, 2, 3}, std::vector<std::string>{"a", "b"});
    ASSERT_EQ(zipped.size(), 2u);
    EXPECT_EQ(zipped[1], std::make_tuple(2, std::string("b")));
    EXPECT_EQ(platform::zipArrays(std::vector<int>{7}).front(), std::make_tuple(7));

    EXPECT_EQ(platform::joined(std::vector<std::string>{"A", "B", "C"}, std::string("S")), "ASBSC");
    EXPECT_EQ(platform::joined(std::vector<std::string>{"A"}, std::string("S")), "A");
    EXPECT_EQ(platform::joined(std::vector<std::string>{}, std::string("S")), "");

    // Asking for more than there is returns every element once. The order is random, hence the
    // sort before comparing.
    auto sample = platform::randomSample(std::vector<int>{1, 2, 3}, 5);
    std::sort(sample.begin(), sample.end());
    EXPECT_EQ(sample, (std::vector<int>{1, 2, 3}));
    // Two generators with the same seed are needed because drawing advances a generator's state;
    // reusing the first would give another sample.
    platform::SplitMix64 first{9};
    platform::SplitMix64 second{9};
    const std::vector<int> ten = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    const auto drawn = platform::randomSample(ten, 4, first);
    EXPECT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn, platform::randomSample(ten, 4, second));
    // A set of the same size as the sample shows that no element was drawn twice.
    EXPECT_EQ(std::set<int>(drawn.begin(), drawn.end()).size(), 4u);
}

TEST(DateUtilities, GmtDatesAndFixedIdentifiers) {
    // 2024-07-22 08:12:00 GMT.
    EXPECT_EQ(platform::makeGMTDate(22, 7, 2024, 8, 12)->timeIntervalSince1970(), 1721635920.0);
    // The arguments run day, month, year, hour, minute. The reference date is the start of 2001 in
    // GMT, so this date lies at zero.
    EXPECT_EQ(platform::makeGMTDate(1, 1, 2001, 0, 0)->timeIntervalSinceReferenceDate, 0.0);
    // A month past December rolls over: month 13 of 2000 is January 2001.
    EXPECT_EQ(platform::makeGMTDate(1, 13, 2000, 0, 0), platform::makeGMTDate(1, 1, 2001, 0, 0));
    // 2024 is a leap year, so 29 February lies between the two dates and they are two days apart.
    EXPECT_EQ(
        platform::makeGMTDate(1, 3, 2024, 0, 0)->timeIntervalSince(*platform::makeGMTDate(28, 2, 2024, 0, 0)),
        2 * 86400.0);
    // A year too large to compute with gives nullopt instead of overflowing.
    EXPECT_EQ(platform::makeGMTDate(1, 1, INT64_MAX, 0, 0), std::nullopt);

    EXPECT_EQ(platform::makeUUID(0), host::UUID());
    // Negative numbers give the same default identifier as zero, so they cannot be told apart by
    // it.
    EXPECT_EQ(platform::makeUUID(-7), host::UUID());
    // Small numbers land in the last byte, and the other fifteen stay zero.
    host::UUID::Bytes five{};
    five[15] = 5;
    EXPECT_EQ(platform::makeUUID(5), host::UUID(five));
    // The bytes expected for 256 are 1 and 255, which add up to 256. This is not base 256
    // notation, which would give 1 and 0.
    host::UUID::Bytes big{};
    big[14] = 1;
    big[15] = 255;
    EXPECT_EQ(platform::makeUUID(256), host::UUID(big));
}

} // namespace
