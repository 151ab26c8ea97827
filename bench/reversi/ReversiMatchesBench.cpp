#include "games/reversi/rules/ReversiMatchReferee.hpp"
#include "games/reversi/session/ReversiHeadlessMatch.hpp"

#include "bench/support/HeadlessMatchSeries.hpp"

namespace {

using namespace reversi;

// A match ends when its record, replayed, is over.
bool ended(const ReversiHeadlessGame::Options&, const ReversiHeadlessGame::Report& report) {
    return report.finished && ReversiMatchReferee::replayed(report.record.moves)->isMatchOver();
}

// Whole headless matches, their options varied by number (see `varyTwoSeatOptions`).
[[maybe_unused]] const bool registered = bench::registerHeadlessMatches<ReversiHeadlessGame>(
    1200, "placements", bench::twoSeatMatchOptions<ReversiHeadlessGame::Options>, ended);

} // namespace
