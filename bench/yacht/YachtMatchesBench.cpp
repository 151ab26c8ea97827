#include "games/yacht/game/YachtHeadlessMatch.hpp"

#include "platform/headless/FourSeatMatchSeries.hpp"
#include "platform/headless/HeadlessMatchTally.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace yacht;

// Whole headless matches, one per iteration; the counters sum up every iteration run.
void headlessMatches(benchmark::State& state) {
    std::uint64_t n = 0;
    platform::HeadlessMatchTally tally;
    for (auto _ : state) {
        const YachtHeadlessGame::Report report =
            YachtHeadlessGame::play(platform::fourSeatMatchOptions<YachtHeadlessMatchOptions>(n++));
        tally.add(report, report.finished);
    }
    for (const auto& [name, value] : tally.counters("marks"))
        state.counters[name] = value;
}
BENCHMARK(headlessMatches)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace
