#pragma once
// What every game's headless-matches benchmark does the same way: play a numbered series of
// whole matches, one per iteration, sum their reports into the benchmark's counters, and name a
// match that went wrong so that it can be played again alone.
#include "platform/headless/HeadlessMatchTally.hpp"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

namespace bench {

// Plays match `first`, `first + 1` and so on, one per iteration: `playMatch(n, tally)` plays
// match `n` and adds its report to the tally. The counters sum up every iteration run, the
// moves under the game's own word for them.
template <typename PlayMatch>
void runHeadlessMatches(benchmark::State& state, const std::string& movesName, PlayMatch playMatch,
                        std::uint64_t first = 0) {
    std::uint64_t n = first;
    platform::HeadlessMatchTally tally;
    for (auto _ : state)
        playMatch(n++, tally);
    for (const auto& [name, value] : tally.counters(movesName))
        state.counters[name] = value;
}

// Registers `headlessMatches`: `iterations` whole matches of the game, one per iteration, match
// `n` played from `optionsOf(n)` and ended by the rules where `ended(options, report)` says so;
// the counters sum up every iteration run. Called from a namespace-scope initialiser, where
// BENCHMARK would stand.
template <typename HeadlessGame, typename OptionsOf, typename Ended>
bool registerHeadlessMatches(int iterations, const std::string& movesName, OptionsOf optionsOf, Ended ended) {
    benchmark::RegisterBenchmark(
        "headlessMatches",
        [=](benchmark::State& state) {
            runHeadlessMatches(state, movesName, [&](std::uint64_t n, platform::HeadlessMatchTally& tally) {
                const auto options = optionsOf(n);
                const auto report = HeadlessGame::play(options);
                tally.add(report, ended(options, report));
            });
        })
        ->Iterations(iterations)
        ->Unit(benchmark::kMillisecond);
    return true;
}

// The end of a game whose matches end when every device saw them end.
inline constexpr auto endsWhenFinished = [](const auto&, const auto& report) {
    return report.finished;
};

// The options of match number `n` of a two-seat game (see platform::varyTwoSeatOptions).
template <typename Options> Options twoSeatMatchOptions(std::uint64_t n) {
    Options options;
    platform::varyTwoSeatOptions(options, n);
    return options;
}

// A series of matches played from match number `first` on.
using MatchSeriesFrom = void (*)(benchmark::State& state, std::uint64_t first);

// Registers the benchmarks of a long series of 1,000 matches: the whole series
// (`headlessMatches`); its four quarters of 250, named by their first match, so that they can
// run as separate processes (--benchmark_filter=headlessMatchesQuarter/250/ and so on); and its
// first `sampleSize` matches, for a figure per match when the whole series is too long for the
// machine at hand (`headlessMatchesSample`). Called from a namespace-scope initialiser, where
// BENCHMARK would stand.
inline bool registerLongMatchSeries(MatchSeriesFrom play, int sampleSize) {
    benchmark::RegisterBenchmark("headlessMatches", [play](benchmark::State& state) { play(state, 0); })
        ->Iterations(1000)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark(
        "headlessMatchesQuarter",
        [play](benchmark::State& state) { play(state, static_cast<std::uint64_t>(state.range(0))); })
        ->Arg(0)
        ->Arg(250)
        ->Arg(500)
        ->Arg(750)
        ->Iterations(250)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("headlessMatchesSample", [play](benchmark::State& state) { play(state, 0); })
        ->Iterations(sampleSize)
        ->Unit(benchmark::kMillisecond);
    return true;
}

// Whether a match needs a look: the devices disagree, it neither ended nor lost a seated player,
// or a legal request or an execute was refused.
template <typename Report> bool isUnsettled(const Report& report, bool ended) {
    return !report.agree || !(ended || report.seatedPlayerLeft) || report.honestRequestsDropped > 0 ||
           report.executesRefused > 0;
}

// Names match `n`, its settings (when given) and what went wrong, on the error stream.
template <typename Report>
void reportUnsettledMatch(std::uint64_t n, const std::string& settings, const Report& report, bool ended) {
    const std::string named = settings.empty() ? "" : " (" + settings + ")";
    std::fprintf(
        stderr, "match %llu%s: %s%s after %d moves, %.0f s, %d honest requests and %d executes refused %s\n",
        static_cast<unsigned long long>(n), named.c_str(), report.agree ? "" : "devices disagree; ",
        ended ? "ended" : (report.outOfTime ? "out of time" : "did not end"), report.moves, report.seconds,
        report.honestRequestsDropped, report.executesRefused, report.failure.c_str());
}

// Matches `first`, `first + 1` and so on of the game, one per iteration, as
// registerHeadlessMatches plays them; a match that went wrong is named on the error stream with
// its settings (`settingsOf(options)`, empty for none), so that it can be played again alone.
template <typename HeadlessGame, typename OptionsOf, typename Ended, typename SettingsOf>
void runReportedMatches(benchmark::State& state, std::uint64_t first, const std::string& movesName,
                        OptionsOf optionsOf, Ended ended, SettingsOf settingsOf) {
    runHeadlessMatches(
        state, movesName,
        [&](std::uint64_t n, platform::HeadlessMatchTally& tally) {
            const auto options = optionsOf(n);
            const auto report = HeadlessGame::play(options);
            const bool matchEnded = ended(options, report);
            tally.add(report, matchEnded);
            if (isUnsettled(report, matchEnded))
                reportUnsettledMatch(n, settingsOf(options), report, matchEnded);
        },
        first);
}

} // namespace bench
