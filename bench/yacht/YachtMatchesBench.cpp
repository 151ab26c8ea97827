#include "games/yacht/game/YachtHeadlessMatch.hpp"

#include "bench/support/HeadlessMatchSeries.hpp"
#include "platform/headless/FourSeatMatchSeries.hpp"

// Whole headless matches, their options varied by number (see `fourSeatMatchOptions`).
[[maybe_unused]] static const bool registered = bench::registerHeadlessMatches<yacht::YachtHeadlessGame>(
    1000, "marks", platform::fourSeatMatchOptions<yacht::YachtHeadlessMatchOptions>, bench::endsWhenFinished);
