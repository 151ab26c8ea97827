#include "games/checkers/rules/CheckersGameState.hpp"
#include "games/checkers/session/Checkers.hpp"
#include "games/checkers/session/CheckersHeadlessMatch.hpp"

#include "platform/headless/HeadlessMatchTally.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace checkers;

// The options of match number `n` (see `varyTwoSeatOptions`), every fifth with a forfeit.
CheckersHeadlessMatchOptions optionsFor(std::uint64_t n) {
    CheckersHeadlessMatchOptions o;
    platform::varyTwoSeatOptions(o, n);
    if (n % 5 == 4)
        o.forfeitAfterMoves = 6 + static_cast<int>(n % 30);
    return o;
}

// Whole headless matches, one per iteration; the counters sum up every iteration run.
void headlessMatches(benchmark::State& state) {
    std::uint64_t n = 0;
    platform::HeadlessMatchTally tally;
    for (auto _ : state) {
        const CheckersHeadlessMatchReport report = playCheckersHeadlessMatch(optionsFor(n++));
        const auto replayed = CheckersGameState::fromStateData(Checkers::defaultConfiguration(), report.record);
        tally.add(report, report.finished && replayed && replayed->isOver());
    }
    for (const auto& [name, value] : tally.counters("moves"))
        state.counters[name] = value;
}
BENCHMARK(headlessMatches)->Iterations(1000)->Unit(benchmark::kMillisecond);

// The first matches of the same series, for a figure per match when the whole series is too
// long for the machine at hand (--benchmark_filter=headlessMatchesSample).
void headlessMatchesSample(benchmark::State& state) { headlessMatches(state); }
BENCHMARK(headlessMatchesSample)->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace
