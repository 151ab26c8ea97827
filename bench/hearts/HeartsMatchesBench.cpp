#include "games/hearts/session/HeartsHeadlessMatch.hpp"

#include "platform/headless/FourSeatMatchSeries.hpp"
#include "platform/headless/HeadlessMatchTally.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace hearts;

// Whole headless matches, one per iteration; the counters sum up every iteration run.
void headlessMatches(benchmark::State& state) {
    std::uint64_t n = 0;
    platform::HeadlessMatchTally tally;
    for (auto _ : state) {
        const HeartsHeadlessGame::Report report =
            HeartsHeadlessGame::play(platform::fourSeatMatchOptions<HeartsHeadlessMatchOptions>(n++));
        tally.add(report, report.finished);
    }
    for (const auto& [name, value] : tally.counters("tricks"))
        state.counters[name] = value;
}
BENCHMARK(headlessMatches)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace
