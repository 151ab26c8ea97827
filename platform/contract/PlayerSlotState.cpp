/*
 * Converts difficulty words to and from their enum through one table, whose positions equal the
 * enum values: hard is 2 and reads "hard".
 */
#include "platform/contract/PlayerSlotState.hpp"

#include <array>

namespace platform {

namespace {
constexpr std::array<std::string_view, 5> difficultyTexts = {"easy", "medium", "hard", "human", "none"};
}

std::string_view rawValue(DifficultyDescription description) {
    return difficultyTexts[static_cast<std::size_t>(description)];
}

std::optional<DifficultyDescription> difficultyDescriptionFromRawValue(std::string_view text) {
    for (std::size_t i = 0; i < difficultyTexts.size(); ++i) {
        if (difficultyTexts[i] == text)
            return static_cast<DifficultyDescription>(i);
    }
    // Unknown text gives no value, which is distinct from the word "none", a match at index 4.
    return std::nullopt;
}

} // namespace platform
