#pragma once

#include "host/json/CodableMacros.hpp"
#include "platform/foundation/Logging.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace platform {

// The look of the dice; part of the dice game's stored configuration, coded in the case form
// {"woodGold": {}}.
enum class DiceTheme { classic, woodGold, gold, red };

HOST_CODABLE_CASES(DiceTheme, classic, woodGold, gold, red)

inline constexpr std::array<DiceTheme, 4> allDiceThemes{DiceTheme::classic, DiceTheme::woodGold,
                                                        DiceTheme::gold, DiceTheme::red};

// The identifier: the case's index.
inline constexpr std::int64_t id(DiceTheme theme) {
    return static_cast<std::int64_t>(theme);
}

// The theme of an identifier from a picker or from storage; nothing outside 0...3. A stored
// identifier comes from outside, so one out of range is told and refused, never fatal.
inline std::optional<DiceTheme> diceThemeFromId(std::int64_t id) {
    if (id < 0 || id >= static_cast<std::int64_t>(allDiceThemes.size())) {
        loggerFor(LogCategory::dice)
            .error("Unable to convert id " + std::to_string(id) + " to DiceAssetDatabase.Theme");
        return std::nullopt;
    }
    return allDiceThemes[static_cast<std::size_t>(id)];
}

} // namespace platform
