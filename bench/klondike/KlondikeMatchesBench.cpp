#include "games/klondike/session/KlondikeHeadlessMatch.hpp"

#include "bench/support/HeadlessMatchSeries.hpp"
#include "platform/headless/OneSeatMatchSeries.hpp"

namespace {

using namespace klondike;

// The options of match number `n` (see `oneSeatMatchOptions`): odd matches deal a seed and stop
// after 60 moves; even ones finish a table a few moves from the win.
KlondikeHeadlessMatchOptions optionsOf(std::uint64_t n) {
    auto o = platform::oneSeatMatchOptions<KlondikeHeadlessMatchOptions>(n);
    if (n % 2 == 1) {
        o.dealSeed = static_cast<std::int64_t>(1 + (n * 7919) % 100000);
        o.moveLimit = 60;
    }
    return o;
}

// A dealt table stops at its move limit; a nearly won one must be won.
bool ended(const KlondikeHeadlessMatchOptions& options, const KlondikeHeadlessGame::Report& report) {
    return report.finished &&
           (options.dealSeed ? report.moves >= options.moveLimit : report.record.isCompleted());
}

// Whole headless matches, their options varied by number.
[[maybe_unused]] const bool registered =
    bench::registerHeadlessMatches<KlondikeHeadlessGame>(1000, "moves", optionsOf, ended);

} // namespace
