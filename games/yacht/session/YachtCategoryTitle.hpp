#pragma once

#include "games/yacht/rules/YachtCategory.hpp"

#include "platform/foundation/QFString.hpp"

namespace yacht {

// The category's title as the score sheet, the result box and the win page write it; the straights
// of four and five are the small and the big straight.
platform::QFString categoryTitle(YachtCategory category);

} // namespace yacht
