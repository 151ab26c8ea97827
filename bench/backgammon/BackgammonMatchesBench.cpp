#include "games/backgammon/rules/BackgammonGameState.hpp"
#include "games/backgammon/session/BackgammonHeadlessMatch.hpp"

#include "bench/support/HeadlessMatchSeries.hpp"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace backgammon;

// The options of match number `n` (see `varyTwoSeatOptions`); every other match with the cube,
// every fifth to three points.
BackgammonHeadlessMatchOptions optionsFor(std::uint64_t n) {
    auto o = bench::twoSeatMatchOptions<BackgammonHeadlessMatchOptions>(n);
    o.configuration.doublingCube =
        n % 2 == 0 ? BackgammonDoublingCubeUse::enabled : BackgammonDoublingCubeUse::disabled;
    o.configuration.matchScore = n % 5 == 4 ? BackgammonMatchScore::three : BackgammonMatchScore::one;
    return o;
}

// A match ends when its record, replayed, is over.
bool ended(const BackgammonHeadlessMatchOptions& options, const BackgammonHeadlessGame::Report& report) {
    const auto& r = report.record;
    const auto replayed =
        BackgammonGameState::replay(r.matchID, options.configuration, r.moves, r.matchScore, r.seed);
    return report.finished && replayed && replayed->isMatchOver(replayed->endingReason);
}

// Whole headless matches, one per iteration, from match number `first` on; the counters sum
// up every iteration run. A match that went wrong is named on the error stream.
void playMatches(benchmark::State& state, std::uint64_t first) {
    bench::runReportedMatches<BackgammonHeadlessGame>(state, first, "moves", optionsFor, ended,
                                                      [](const auto&) { return std::string(); });
}

// The whole series, its quarters and a sample of its first 30 matches.
[[maybe_unused]] const bool seriesRegistered = bench::registerLongMatchSeries(playMatches, 30);

// Single matches of the series that once diverged or did not finish on a loaded machine, to be
// played again on their own (--benchmark_filter=headlessMatchAgain/44/ and so on).
void headlessMatchAgain(benchmark::State& state) {
    playMatches(state, static_cast<std::uint64_t>(state.range(0)));
}
BENCHMARK(headlessMatchAgain)->Arg(44)->Arg(584)->Arg(764)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
