#include "games/backgammon/rules/BackgammonGameState.hpp"
#include "games/backgammon/session/BackgammonHeadlessMatch.hpp"

#include "platform/headless/HeadlessMatchTally.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace backgammon;

// The options of match number `n` (see `varyTwoSeatOptions`); every other match with the cube,
// every fifth to three points.
BackgammonHeadlessMatchOptions optionsFor(std::uint64_t n)
{
    BackgammonHeadlessMatchOptions o;
    platform::varyTwoSeatOptions(o, n);
    o.configuration.doublingCube = n % 2 == 0 ? BackgammonDoublingCubeUse::enabled : BackgammonDoublingCubeUse::disabled;
    o.configuration.matchScore = n % 5 == 4 ? BackgammonMatchScore::three : BackgammonMatchScore::one;
    return o;
}

// Whole headless matches, one per iteration; the counters sum up every iteration run.
void headlessMatches(benchmark::State& state)
{
    std::uint64_t n = 0;
    platform::HeadlessMatchTally tally;
    for (auto _ : state) {
        const auto options = optionsFor(n++);
        const BackgammonHeadlessMatchReport report = playBackgammonHeadlessMatch(options);
        const auto& r = report.record;
        const auto replayed =
            BackgammonGameState::replay(r.matchID, options.configuration, r.moves, r.matchScore, r.seed);
        tally.add(report, report.finished && replayed && replayed->isMatchOver(replayed->endingReason));
    }
    for (const auto& [name, value] : tally.counters("moves")) {
        state.counters[name] = value;
    }
}
BENCHMARK(headlessMatches)->Iterations(1000)->Unit(benchmark::kMillisecond);

// The first matches of the same series, for a figure per match when the whole series is too
// long for the machine at hand (--benchmark_filter=headlessMatchesSample).
void headlessMatchesSample(benchmark::State& state) { headlessMatches(state); }
BENCHMARK(headlessMatchesSample)->Iterations(30)->Unit(benchmark::kMillisecond);

} // namespace
