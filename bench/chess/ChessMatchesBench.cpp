#include "games/chess/session/ChessHeadlessMatch.hpp"

#include "bench/support/HeadlessMatchSeries.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace chess;

// The options of match number `n` (see `varyTwoSeatOptions`), stopped after 160 plies.
ChessHeadlessMatchOptions optionsFor(std::uint64_t n) {
    auto o = bench::twoSeatMatchOptions<ChessHeadlessMatchOptions>(n);
    o.maxPlies = 160;
    return o;
}

// Whole headless matches, one per iteration; the counters sum up every iteration run.
// "unfinished" counts the matches stopped at the ply limit; "failures" those that ran out of time.
void headlessMatches(benchmark::State& state) {
    double failures = 0, ended = 0;
    bench::runHeadlessMatches(state, "plies", [&](std::uint64_t n, platform::HeadlessMatchTally& tally) {
        const auto report = ChessHeadlessGame::play(optionsFor(n));
        const bool decided = report.record.statitics.gameResult.has_value();
        tally.add(report, decided);
        failures += report.failure.empty() ? 0 : 1;
        ended += decided ? 1 : 0;
    });
    state.counters["failures"] = failures;
    state.counters["ended"] = ended;
}
BENCHMARK(headlessMatches)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace
