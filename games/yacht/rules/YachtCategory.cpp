/*
 * Turns die faces into points and converts categories to and from their coded names and score-pad
 * rows. Scoring works from how often each face shows, so the order of the dice has no effect.
 * Several conversions use the enum value directly as an index or as a number, so the declaration
 * order of YachtCategory, the name table and allYachtCategories have to change together.
 */
#include "games/yacht/rules/YachtCategory.hpp"

#include "platform/foundation/CaseTable.hpp"

#include "platform/foundation/FatalError.hpp"

#include <algorithm>

namespace yacht {

namespace {

// Must stay in the enum's order, since rawValue indexes it by category. These names are also the
// coded form: renaming one changes what encodeCoded writes and what decodeCoded accepts.
constexpr std::array<std::string_view, 12> rawValues = {
    "ones",      "twos",        "threes",     "fours",      "fives",  "sixes",
    "fullHouse", "fourOfAKind", "fourInARow", "fiveInARow", "choice", "yacht",
};

// How often each face 1 ... 6 shows; index 0 is unused.
std::array<int, 7> faceCounts(std::span<const std::int64_t> dice) {
    std::array<int, 7> counts{};
    for (std::int64_t face : dice) {
        // Keeps a face outside the range from indexing past the array.
        if (face >= 1 && face <= 6) {
            ++counts[static_cast<std::size_t>(face)];
        }
    }
    return counts;
}

// True when each face from first on shows at least once; repeats do no harm. The last face, first
// + length - 1, must not pass 6: first 3 with length 4 reads faces 3 to 6.
bool containsRun(const std::array<int, 7>& counts, int first, int length) {
    for (int face = first; face < first + length; ++face) {
        if (counts[static_cast<std::size_t>(face)] == 0) {
            return false;
        }
    }
    return true;
}

} // namespace

std::string_view rawValue(YachtCategory category) {
    return rawValues[static_cast<std::size_t>(category)];
}

std::optional<YachtCategory> yachtCategoryFromRawValue(std::string_view text) {
    return platform::caseNamed<YachtCategory>(rawValues, text);
}

// The two special cases have to agree with yachtCategoriesInRowOrder, which spells out the same
// order separately.
std::int64_t row(YachtCategory category) {
    switch (category) {
    case YachtCategory::fullHouse:
        return 7;
    case YachtCategory::fourOfAKind:
        return 6;
    default:
        return static_cast<std::int64_t>(category);
    }
}

// Searches for the category whose row matches instead of keeping a second table, so it follows any
// change made in row.
YachtCategory yachtCategoryForRow(std::int64_t wanted) {
    for (YachtCategory category : allYachtCategories) {
        if (row(category) == wanted) {
            return category;
        }
    }
    platform::fatalError("No category for row " + std::to_string(wanted));
}

std::optional<YachtCategory> numberCategory(std::int64_t face) {
    if (face < 1 || face > 6) {
        return std::nullopt;
    }
    // Relies on the first six categories being the number categories in face order: face 4 gives
    // index 3, fours.
    return allYachtCategories[static_cast<std::size_t>(face - 1)];
}

std::int64_t score(YachtCategory category, std::span<const std::int64_t> dice) {
    const auto counts = faceCounts(dice);
    int distinct = 0;
    int mostOfOne = 0;
    int faceOfMost = 0;
    std::int64_t sum = 0;
    for (int face = 1; face <= 6; ++face) {
        const int count = counts[static_cast<std::size_t>(face)];
        sum += std::int64_t{face} * count;
        if (count > 0) {
            ++distinct;
        }
        if (count > mostOfOne) {
            mostOfOne = count;
            faceOfMost = face;
        }
    }
    switch (category) {
    case YachtCategory::ones:
    case YachtCategory::twos:
    case YachtCategory::threes:
    case YachtCategory::fours:
    case YachtCategory::fives:
    case YachtCategory::sixes: {
        // The enum counts from 0 and faces from 1: fours has value 3, so it counts face 4, and 4 4
        // 1 2 6 gives 8.
        const int face = static_cast<int>(category) + 1;
        return std::int64_t{face} * counts[static_cast<std::size_t>(face)];
    }
    case YachtCategory::fullHouse:
        // 3 3 3 5 5 has two distinct faces, one shown three times and exactly one shown twice, so
        // it gives 25. 3 3 3 3 5 fails on the count of four, and five equal dice fail on having a
        // single face.
        return distinct == 2 && mostOfOne == 3 && std::count(counts.begin() + 1, counts.end(), 2) == 1 ? 25
                                                                                                       : 0;
    case YachtCategory::fourOfAKind:
        // Only four dice count even when more match: 5 5 5 5 5 gives 20, not 25.
        return mostOfOne >= 4 ? 4 * std::int64_t{faceOfMost} : 0;
    case YachtCategory::fourInARow:
        // Five in a row also passes here: 2 3 4 5 6 contains 2 to 5 and gives 30.
        return containsRun(counts, 1, 4) || containsRun(counts, 2, 4) || containsRun(counts, 3, 4) ? 30 : 0;
    case YachtCategory::fiveInARow:
        return containsRun(counts, 1, 5) || containsRun(counts, 2, 5) ? 40 : 0;
    case YachtCategory::choice:
        return sum;
    case YachtCategory::yacht:
        // Tests only that a single face shows, not how many dice there are, so callers must pass
        // the full set. An empty list has no distinct face and gives 0.
        return distinct == 1 ? 50 : 0;
    }
    return 0;
}

std::map<YachtCategory, std::int64_t> possibleScores(std::span<const std::int64_t> dice) {
    std::map<YachtCategory, std::int64_t> scores;
    for (YachtCategory category : allYachtCategories) {
        scores[category] = score(category, dice);
    }
    return scores;
}

void encodeCoded(host::Encoder& encoder, const YachtCategory& category) {
    encoder.writeString(std::string(rawValue(category)));
}

void decodeCoded(const host::Decoder& decoder, YachtCategory& category) {
    category = host::decodeRawStringEnum(decoder, allYachtCategories, rawValues, "YachtCategory");
}

} // namespace yacht
