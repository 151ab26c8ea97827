#include "games/wordgame/session/WordGameHeadlessMatch.hpp"

#include "bench/support/HeadlessMatchSeries.hpp"
#include "platform/headless/OneSeatMatchSeries.hpp"

namespace {

using namespace wordgame;

// The options of match number `n` (see `oneSeatMatchOptions`): puzzles of days spread over a
// year cut to 4 to 11 words.
WordGameHeadlessMatchOptions optionsOf(std::uint64_t n) {
    auto o = platform::oneSeatMatchOptions<WordGameHeadlessMatchOptions>(n);
    o.dayNumber = 20100 + static_cast<std::int64_t>((n * 37) % 365);
    o.wordCount = 4 + static_cast<int>(n % 8);
    return o;
}

// A puzzle ends when it is solved.
bool ended(const WordGameHeadlessMatchOptions&, const WordGameHeadlessGame::Report& report) {
    return report.finished && report.record.allLanguageState().isGameOver;
}

// Whole headless puzzles, their options varied by number.
[[maybe_unused]] const bool registered =
    bench::registerHeadlessMatches<WordGameHeadlessGame>(1000, "wordsFound", optionsOf, ended);

} // namespace
