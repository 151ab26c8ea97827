#include "games/hearts/session/HeartsHeadlessMatch.hpp"

#include "bench/support/HeadlessMatchSeries.hpp"
#include "platform/headless/FourSeatMatchSeries.hpp"

// Whole headless matches, their options varied by number (see `fourSeatMatchOptions`).
[[maybe_unused]] static const bool registered = bench::registerHeadlessMatches<hearts::HeartsHeadlessGame>(
    1000, "tricks", platform::fourSeatMatchOptions<hearts::HeartsHeadlessMatchOptions>,
    bench::endsWhenFinished);
