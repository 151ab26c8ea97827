/*
 * Maps each category to its localized title, with one case per category.
 */
#include "games/yacht/session/YachtCategoryTitle.hpp"

#include "localizations/QFStringKeys.hpp"

namespace yacht {

platform::QFString categoryTitle(YachtCategory category) {
    namespace Scores = loc::QFString::Scores;
    switch (category) {
    case YachtCategory::ones:
        return Scores::OnesText();
    case YachtCategory::twos:
        return Scores::TwosText();
    case YachtCategory::threes:
        return Scores::ThreesText();
    case YachtCategory::fours:
        return Scores::FoursText();
    case YachtCategory::fives:
        return Scores::FivesText();
    case YachtCategory::sixes:
        return Scores::SixesText();
    case YachtCategory::fullHouse:
        return Scores::FullHouseText();
    case YachtCategory::fourOfAKind:
        return Scores::FourOfAKindText();
    // The enum counts dice in a row while the keys speak of straights: four in a row is the small
    // one, five the big one.
    case YachtCategory::fourInARow:
        return Scores::SmallStraightText();
    case YachtCategory::fiveInARow:
        return Scores::BigStraightText();
    case YachtCategory::choice:
        return Scores::ChoiceText();
    // Leaves the switch for the final return, so the function returns a title on every path.
    // Without a default label, compilers can warn when a new category has no case.
    case YachtCategory::yacht:
        break;
    }
    return Scores::YachtText();
}

} // namespace yacht
