#include "games/backgammon/rules/BackgammonGameState.hpp"
#include "games/backgammon/session/BackgammonHeadlessMatch.hpp"

#include "platform/headless/HeadlessMatchTally.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>

namespace {

using namespace backgammon;

// The options of match number `n` (see `varyTwoSeatOptions`); every other match with the cube,
// every fifth to three points.
BackgammonHeadlessMatchOptions optionsFor(std::uint64_t n) {
    BackgammonHeadlessMatchOptions o;
    platform::varyTwoSeatOptions(o, n);
    o.configuration.doublingCube =
        n % 2 == 0 ? BackgammonDoublingCubeUse::enabled : BackgammonDoublingCubeUse::disabled;
    o.configuration.matchScore = n % 5 == 4 ? BackgammonMatchScore::three : BackgammonMatchScore::one;
    return o;
}

// Whole headless matches, one per iteration, from match number `first` on; the counters sum
// up every iteration run.
void playMatches(benchmark::State& state, std::uint64_t first) {
    std::uint64_t n = first;
    platform::HeadlessMatchTally tally;
    for (auto _ : state) {
        const auto options = optionsFor(n++);
        const BackgammonHeadlessGame::Report report = BackgammonHeadlessGame::play(options);
        const auto& r = report.record;
        const auto replayed =
            BackgammonGameState::replay(r.matchID, options.configuration, r.moves, r.matchScore, r.seed);
        const bool ended = report.finished && replayed && replayed->isMatchOver(replayed->endingReason);
        tally.add(report, ended);
        if (!report.agree || !(ended || report.seatedPlayerLeft) || report.honestRequestsDropped > 0 ||
            report.executesRefused > 0) {
            // Which match to replay when a figure shows a divergence, an unfinished match or a refusal.
            std::fprintf(stderr,
                         "match %llu: %s%s after %d moves, %d honest requests and %d executes refused %s\n",
                         static_cast<unsigned long long>(n - 1), report.agree ? "" : "devices disagree; ",
                         ended ? "ended" : (report.outOfTime ? "out of time" : "did not end"), report.moves,
                         report.honestRequestsDropped, report.executesRefused, report.failure.c_str());
        }
    }
    for (const auto& [name, value] : tally.counters("moves")) {
        state.counters[name] = value;
    }
}
void headlessMatches(benchmark::State& state) {
    playMatches(state, 0);
}
BENCHMARK(headlessMatches)->Iterations(1000)->Unit(benchmark::kMillisecond);

// The same series in four quarters of 250 matches, named by their first match, so that the
// quarters can run as separate processes (--benchmark_filter=headlessMatchesQuarter/250/ and so on).
void headlessMatchesQuarter(benchmark::State& state) {
    playMatches(state, static_cast<std::uint64_t>(state.range(0)));
}
BENCHMARK(headlessMatchesQuarter)
    ->Arg(0)
    ->Arg(250)
    ->Arg(500)
    ->Arg(750)
    ->Iterations(250)
    ->Unit(benchmark::kMillisecond);

// The first matches of the same series, for a figure per match when the whole series is too
// long for the machine at hand (--benchmark_filter=headlessMatchesSample).
void headlessMatchesSample(benchmark::State& state) {
    headlessMatches(state);
}
BENCHMARK(headlessMatchesSample)->Iterations(30)->Unit(benchmark::kMillisecond);

// Single matches of the series that once diverged or did not finish on a loaded machine, to be
// played again on their own (--benchmark_filter=headlessMatchAgain/44/ and so on).
void headlessMatchAgain(benchmark::State& state) {
    playMatches(state, static_cast<std::uint64_t>(state.range(0)));
}
BENCHMARK(headlessMatchAgain)->Arg(44)->Arg(584)->Arg(764)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
