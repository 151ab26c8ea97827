#include "games/checkers/rules/CheckersGameState.hpp"
#include "games/checkers/session/Checkers.hpp"
#include "games/checkers/session/CheckersHeadlessMatch.hpp"

#include "platform/headless/HeadlessMatchTally.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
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

std::string describe(const std::optional<int>& device, const char* nobody) {
    return device ? "device " + std::to_string(*device) : nobody;
}

// Names match `n`, its settings and what went wrong, so that it can be played again alone.
void reportMatch(std::uint64_t n, const CheckersHeadlessMatchOptions& o,
                 const CheckersHeadlessGame::Report& report, bool ended) {
    const std::string settings =
        std::to_string(o.deviceCount) + " devices, white " + describe(o.seatHolders[0], "bot") + ", black " +
        describe(o.seatHolders[1], "bot") + ", forger " + describe(o.forgingDevice, "none") + ", leaving " +
        describe(o.leavingDevice, "none") + ", delay " + std::to_string(o.deliveryDelay);
    std::fprintf(
        stderr,
        "match %llu (%s): %s%s after %d moves, %.0f s, %d honest requests and %d executes refused %s\n",
        static_cast<unsigned long long>(n), settings.c_str(), report.agree ? "" : "devices disagree; ",
        ended ? "ended" : (report.outOfTime ? "out of time" : "did not end"), report.moves, report.seconds,
        report.honestRequestsDropped, report.executesRefused, report.failure.c_str());
}

// Whole headless matches, one per iteration, from match number `first` on; the counters sum
// up every iteration run.
void playMatches(benchmark::State& state, std::uint64_t first) {
    std::uint64_t n = first;
    platform::HeadlessMatchTally tally;
    for (auto _ : state) {
        const auto options = optionsFor(n);
        const CheckersHeadlessGame::Report report = CheckersHeadlessGame::play(options);
        const auto replayed =
            CheckersGameState::fromStateData(Checkers::defaultConfiguration(), report.record);
        const bool ended = report.finished && replayed && replayed->isOver();
        tally.add(report, ended);
        if (!report.agree || !(ended || report.seatedPlayerLeft) || report.honestRequestsDropped > 0 ||
            report.executesRefused > 0)
            reportMatch(n, options, report, ended);
        ++n;
    }
    for (const auto& [name, value] : tally.counters("moves"))
        state.counters[name] = value;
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
BENCHMARK(headlessMatchesSample)->Iterations(40)->Unit(benchmark::kMillisecond);

// One match of the series alone, the one PLAYDEN_CHECKERS_MATCH names (0 when unset):
// PLAYDEN_CHECKERS_MATCH=123 bench_checkers_matches --benchmark_filter=headlessMatchAlone
void headlessMatchAlone(benchmark::State& state) {
    const char* chosen = std::getenv("PLAYDEN_CHECKERS_MATCH");
    playMatches(state, chosen ? std::strtoull(chosen, nullptr, 10) : 0);
}
BENCHMARK(headlessMatchAlone)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
