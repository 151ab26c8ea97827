#pragma once

#include "host/json/CodableMacros.hpp"

namespace yacht {

// The look of the dice. Coded in the case form: {"classic": {}}.
enum class DiceTheme { classic, woodGold, gold, red };

HOST_CODABLE_CASES(DiceTheme, classic, woodGold, gold, red)

} // namespace yacht
