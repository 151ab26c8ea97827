#pragma once

#include "host/json/CodableMacros.hpp"
#include "platform/foundation/FatalError.hpp"

#include <array>
#include <cstdint>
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

// The theme of an identifier, 0...3. Identifiers come only from our own pickers (the stored
// form is the case object), so one out of range is a broken invariant.
inline DiceTheme diceThemeFromId(std::int64_t id) {
    if (id < 0 || id >= static_cast<std::int64_t>(allDiceThemes.size()))
        fatalError("Unable to convert id " + std::to_string(id) + " to DiceAssetDatabase.Theme");
    return allDiceThemes[static_cast<std::size_t>(id)];
}

} // namespace platform
