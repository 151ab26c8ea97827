#include "games/checkers/rules/CheckersGameState.hpp"
#include "games/checkers/session/Checkers.hpp"
#include "games/checkers/session/CheckersHeadlessMatch.hpp"

#include "platform/headless/HeadlessMatchTally.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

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

// Whole headless matches, one per iteration, from match number `first` on; the counters sum
// up every iteration run.
void playMatches(benchmark::State& state, std::uint64_t first) {
    std::uint64_t n = first;
    platform::HeadlessMatchTally tally;
    for (auto _ : state) {
        const auto options = optionsFor(n++);
        const CheckersHeadlessMatchReport report = playCheckersHeadlessMatch(options);
        const auto replayed = CheckersGameState::fromStateData(Checkers::defaultConfiguration(), report.record);
        const bool ended = report.finished && replayed && replayed->isOver();
        tally.add(report, ended);
        if (!report.agree || !(ended || report.seatedPlayerLeft)) {
            // Which match to replay when a figure shows a divergence or an unfinished match.
            std::fprintf(stderr, "match %llu (%d devices, seat holders %s/%s, forger %s, leaving %s, delay %.2f): %s%s %s\n",
                         static_cast<unsigned long long>(n - 1), options.deviceCount,
                         options.seatHolders[0] ? std::to_string(*options.seatHolders[0]).c_str() : "bot",
                         options.seatHolders[1] ? std::to_string(*options.seatHolders[1]).c_str() : "bot",
                         options.forgingDevice ? std::to_string(*options.forgingDevice).c_str() : "none",
                         options.leavingDevice ? std::to_string(*options.leavingDevice).c_str() : "none",
                         options.deliveryDelay, report.agree ? "" : "devices disagree; ",
                         ended ? "ended" : "did not end", report.failure.c_str());
        }
    }
    for (const auto& [name, value] : tally.counters("moves"))
        state.counters[name] = value;
}
void headlessMatches(benchmark::State& state) { playMatches(state, 0); }
BENCHMARK(headlessMatches)->Iterations(1000)->Unit(benchmark::kMillisecond);

// The same series in four quarters of 250 matches, named by their first match, so that the
// quarters can run as separate processes (--benchmark_filter=headlessMatchesQuarter/250/ and so on).
void headlessMatchesQuarter(benchmark::State& state) { playMatches(state, static_cast<std::uint64_t>(state.range(0))); }
BENCHMARK(headlessMatchesQuarter)->Arg(0)->Arg(250)->Arg(500)->Arg(750)->Iterations(250)->Unit(benchmark::kMillisecond);

// The first matches of the same series, for a figure per match when the whole series is too
// long for the machine at hand (--benchmark_filter=headlessMatchesSample).
void headlessMatchesSample(benchmark::State& state) { headlessMatches(state); }
BENCHMARK(headlessMatchesSample)->Iterations(40)->Unit(benchmark::kMillisecond);

} // namespace
