#include "games/chess/session/ChessHeadlessMatch.hpp"

#include "platform/headless/HeadlessMatchTally.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace chess;

// The options of match number `n` (see `varyTwoSeatOptions`), stopped after 160 plies.
ChessHeadlessMatchOptions optionsFor(std::uint64_t n) {
    ChessHeadlessMatchOptions o;
    platform::varyTwoSeatOptions(o, n);
    o.maxPlies = 160;
    return o;
}

// Whole headless matches, one per iteration; the counters sum up every iteration run.
// "unfinished" counts the matches stopped at the ply limit; "failures" those that ran out of time.
void headlessMatches(benchmark::State& state) {
    std::uint64_t n = 0;
    platform::HeadlessMatchTally tally;
    double failures = 0, ended = 0;
    for (auto _ : state) {
        const auto report = ChessHeadlessGame::play(optionsFor(n++));
        const bool decided = report.record.statitics.gameResult.has_value();
        tally.add(report, decided);
        failures += report.failure.empty() ? 0 : 1;
        ended += decided ? 1 : 0;
    }
    for (const auto& [name, value] : tally.counters("plies"))
        state.counters[name] = value;
    state.counters["failures"] = failures;
    state.counters["ended"] = ended;
}
BENCHMARK(headlessMatches)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace
