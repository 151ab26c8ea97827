#pragma once

#include "host/json/Codable.hpp"

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace yacht {

// The twelve scoring categories, in the order of every walk over them. The raw value of a
// category (its coded form) is its case name.
enum class YachtCategory {
    ones,
    twos,
    threes,
    fours,
    fives,
    sixes,
    fullHouse,
    fourOfAKind,
    fourInARow,
    fiveInARow,
    choice,
    yacht,
};

inline constexpr std::array<YachtCategory, 12> allYachtCategories = {
    YachtCategory::ones,       YachtCategory::twos,        YachtCategory::threes,
    YachtCategory::fours,      YachtCategory::fives,       YachtCategory::sixes,
    YachtCategory::fullHouse,  YachtCategory::fourOfAKind, YachtCategory::fourInARow,
    YachtCategory::fiveInARow, YachtCategory::choice,      YachtCategory::yacht,
};

// A seat's score sheet: filled categories and their points; an absent category is open.
using YachtScoreSheet = std::map<YachtCategory, std::int64_t>;

// The raw value, "ones" ... "yacht".
std::string_view rawValue(YachtCategory category);
// The category whose raw value is exactly the text (letter case counts), or nothing.
std::optional<YachtCategory> yachtCategoryFromRawValue(std::string_view text);

// The twelve categories in the score pad's rows, top to bottom: the order every list of
// them shown to the player follows.
inline constexpr std::array<YachtCategory, 12> yachtCategoriesInRowOrder = {
    YachtCategory::ones,        YachtCategory::twos,      YachtCategory::threes,
    YachtCategory::fours,       YachtCategory::fives,     YachtCategory::sixes,
    YachtCategory::fourOfAKind, YachtCategory::fullHouse, YachtCategory::fourInARow,
    YachtCategory::fiveInARow,  YachtCategory::choice,    YachtCategory::yacht,
};

// The score-pad row: the declaration order, except fourOfAKind in row 6 and fullHouse in 7.
std::int64_t row(YachtCategory category);
// The category shown in a row; a row without one is a broken invariant of the caller.
YachtCategory yachtCategoryForRow(std::int64_t row);

// The category of a die face 1 ... 6 (ones ... sixes), or nothing for any other value.
std::optional<YachtCategory> numberCategory(std::int64_t face);

// The points of the die faces in a category. Faces outside 1 ... 6 count for nothing.
std::int64_t score(YachtCategory category, std::span<const std::int64_t> dice);
// The points of the dice in each of the twelve categories, filled or not.
std::map<YachtCategory, std::int64_t> possibleScores(std::span<const std::int64_t> dice);

void encodeCoded(host::Encoder& encoder, const YachtCategory& category);
void decodeCoded(const host::Decoder& decoder, YachtCategory& category);

} // namespace yacht
