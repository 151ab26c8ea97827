/*
 * Checks the scorer twice: against a table of worked hands, and against a second, deliberately
 * simple scorer on every possible throw of five dice. The remaining tests cover the categories
 * themselves, whose rows, raw names and JSON forms must convert back and forth without loss. A
 * change to a scoring rule has to be made in the scorer, in `plainScore` and in the table alike.
 */
#include "games/yacht/rules/YachtCategory.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

namespace yacht {
namespace {

using C = YachtCategory;

TEST(YachtScoring, WorkedCases) {
    struct Case {
        std::vector<std::int64_t> dice;
        C category;
        std::int64_t points;
    };
    // Some less obvious rows: four of a kind counts just the four equal dice, so five sixes give
    // 24 and not 30. Five equal dice are no full house, which needs two different faces. A run of
    // five also scores as a run of four.
    const std::vector<Case> cases = {
        {{6, 6, 6, 6, 6}, C::yacht, 50},       {{6, 6, 6, 6, 6}, C::sixes, 30},
        {{6, 6, 6, 6, 6}, C::fourOfAKind, 24}, {{6, 6, 6, 6, 6}, C::choice, 30},
        {{6, 6, 6, 6, 6}, C::fullHouse, 0},    {{6, 6, 6, 6, 6}, C::fourInARow, 0},
        {{6, 6, 6, 6, 6}, C::fiveInARow, 0},   {{4, 4, 4, 4, 2}, C::fourOfAKind, 16},
        {{4, 4, 4, 4, 2}, C::fours, 16},       {{4, 4, 4, 4, 2}, C::twos, 2},
        {{4, 4, 4, 4, 2}, C::fullHouse, 0},    {{3, 3, 3, 5, 5}, C::fullHouse, 25},
        {{3, 3, 3, 5, 5}, C::threes, 9},       {{3, 3, 3, 5, 5}, C::fives, 10},
        {{3, 3, 3, 5, 5}, C::choice, 19},      {{3, 3, 3, 5, 5}, C::fourOfAKind, 0},
        {{1, 2, 3, 4, 6}, C::fourInARow, 30},  {{1, 2, 3, 4, 6}, C::fiveInARow, 0},
        {{2, 3, 4, 5, 6}, C::fiveInARow, 40},  {{2, 3, 4, 5, 6}, C::fourInARow, 30},
        {{1, 3, 4, 5, 6}, C::fourInARow, 30},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(score(c.category, c.dice), c.points) << rawValue(c.category);
    }
    for (C category : allYachtCategories) {
        // No dice give 0 everywhere, even for yacht, where "all dice are equal" would hold
        // trivially for an empty list.
        EXPECT_EQ(score(category, std::vector<std::int64_t>{}), 0) << rawValue(category);
    }
}

// The straightforward reading of each rule, written apart from the scorer.
std::int64_t plainScore(C category, const std::array<std::int64_t, 5>& dice) {
    // Sorts a copy, so equal faces stand side by side and the rules below can compare positions.
    std::array<std::int64_t, 5> sorted = dice;
    std::sort(sorted.begin(), sorted.end());
    std::int64_t sum = 0;
    for (auto d : dice) {
        sum += d;
    }
    auto countOf = [&](std::int64_t face) {
        return std::count(dice.begin(), dice.end(), face);
    };
    auto has = [&](std::int64_t face) {
        return countOf(face) > 0;
    };
    switch (category) {
    case C::ones:
        return countOf(1) * 1;
    case C::twos:
        return countOf(2) * 2;
    case C::threes:
        return countOf(3) * 3;
    case C::fours:
        return countOf(4) * 4;
    case C::fives:
        return countOf(5) * 5;
    case C::sixes:
        return countOf(6) * 6;
    case C::fullHouse: {
        // sorted: aabbb or aaabb with a != b
        bool pairThenTriple = sorted[0] == sorted[1] && sorted[2] == sorted[4] && sorted[1] != sorted[2];
        // The middle comparison keeps five equal dice out: 6 6 6 6 6 passes the first two tests
        // but fails `sorted[2] != sorted[3]`.
        bool tripleThenPair = sorted[0] == sorted[2] && sorted[3] == sorted[4] && sorted[2] != sorted[3];
        return pairThenTriple || tripleThenPair ? 25 : 0;
    }
    case C::fourOfAKind:
        // In sorted dice four equal ones start at index 0 or 1; index 1 belongs to both runs.
        if (sorted[0] == sorted[3] || sorted[1] == sorted[4])
            return 4 * sorted[1];
        return 0;
    case C::fourInARow:
        // Asks only whether faces are present, so a repeated or stray die does no harm: 1 2 3 4 4
        // and 1 2 3 4 6 both hold 1 to 4.
        return (has(1) && has(2) && has(3) && has(4)) || (has(2) && has(3) && has(4) && has(5)) ||
                       (has(3) && has(4) && has(5) && has(6))
                   ? 30
                   : 0;
    case C::fiveInARow:
        return (has(1) && has(2) && has(3) && has(4) && has(5)) ||
                       (has(2) && has(3) && has(4) && has(5) && has(6))
                   ? 40
                   : 0;
    case C::choice:
        return sum;
    case C::yacht:
        return sorted[0] == sorted[4] ? 50 : 0;
    }
    // Reached only by a category without a case above. No case gives -1, so it stands apart from a
    // real score.
    return -1;
}

TEST(YachtScoring, AgreesWithThePlainRulesOnEveryOutcomeOfFiveDice) {
    int outcomes = 0;
    std::array<std::int64_t, 5> dice{};
    // 6^5 = 7776. Each n is read as five base-six digits, one per die: n = 0 gives 1 1 1 1 1, n =
    // 8 gives 3 2 1 1 1 and n = 7775 gives 6 6 6 6 6, so every ordered throw comes up once.
    for (int n = 0; n < 7776; ++n) {
        int rest = n;
        for (auto& die : dice) {
            die = rest % 6 + 1;
            rest /= 6;
        }
        ++outcomes;
        const auto all = possibleScores(dice);
        ASSERT_EQ(all.size(), 12u);
        for (C category : allYachtCategories) {
            // `ASSERT` ends the test at the first mismatch, so one wrong rule doesn't print
            // thousands of failures.
            ASSERT_EQ(all.at(category), plainScore(category, dice))
                << rawValue(category) << " " << dice[0] << dice[1] << dice[2] << dice[3] << dice[4];
        }
    }
    EXPECT_EQ(outcomes, 7776);
}

TEST(YachtCategoryNames, RawValuesRowsAndLookups) {
    // Rows 6 and 7 are pinned by name because the loop below would still pass if two categories
    // swapped places everywhere.
    EXPECT_EQ(yachtCategoryForRow(6), C::fourOfAKind);
    EXPECT_EQ(yachtCategoryForRow(7), C::fullHouse);
    for (std::int64_t r = 0; r < 12; ++r) {
        EXPECT_EQ(row(yachtCategoryForRow(r)), r);
        EXPECT_EQ(yachtCategoriesInRowOrder[static_cast<std::size_t>(r)], yachtCategoryForRow(r)) << r;
    }
    EXPECT_EQ(yachtCategoryFromRawValue("fullHouse"), C::fullHouse);
    // Lookup is case-sensitive and answers with nothing for an unknown name, whereas JSON decoding
    // of such a name throws.
    EXPECT_EQ(yachtCategoryFromRawValue("FullHouse"), std::nullopt);
    EXPECT_EQ(yachtCategoryFromRawValue("fullhouse"), std::nullopt);
    for (C category : allYachtCategories) {
        EXPECT_EQ(yachtCategoryFromRawValue(rawValue(category)), category);
        EXPECT_EQ(host::decodeJson<C>(host::encodeJson(category)), category);
    }
    EXPECT_EQ(host::encodeJson(C::fourInARow), "\"fourInARow\"");
    EXPECT_THROW(host::decodeJson<C>("\"Yacht\""), host::DecodingError);
}

TEST(YachtCategoryNamesDeathTest, RowWithoutCategoryStops) {
    // Rows run from 0 to 11, so 12 is the first without a category. The caller must check the
    // range, as this ends the program.
    EXPECT_DEATH(yachtCategoryForRow(12), "No category for row 12");
}

} // namespace
} // namespace yacht
