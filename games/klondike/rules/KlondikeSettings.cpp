/*
 * Gives the settings their text forms for analytics and statistics, with the day number written
 * into the text of a daily difficulty.
 */
#include "games/klondike/rules/KlondikeSettings.hpp"

namespace klondike {

std::string_view analyticsText(KlondikeGameMode mode) {
    return mode == KlondikeGameMode::oneCardDraw ? "one_card_draw" : "three_card_draw";
}

std::string_view analyticsText(KlondikeScoringSystem scoring) {
    return scoring == KlondikeScoringSystem::none ? "none" : "standard";
}

std::string_view analyticsText(KlondikeSingleClickMode mode) {
    return mode == KlondikeSingleClickMode::select ? "select" : "auto_move";
}

std::string KlondikeDifficulty::textValue() const {
    // Indexed by the variant's index, so the order must match the alternatives: any is 0, random
    // is 4. A daily value has index 5, past the end, and must return before the lookup.
    static constexpr std::array<std::string_view, 5> names = {"any", "easy", "medium", "hard", "random"};
    if (const std::int64_t* day = dayNumber()) {
        return "daily(" + std::to_string(*day) + ")";
    }
    return std::string(names[value.index()]);
}

} // namespace klondike
