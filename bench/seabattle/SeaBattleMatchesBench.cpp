#include "games/seabattle/session/SeaBattleHeadlessMatch.hpp"

#include "platform/headless/HeadlessMatchTally.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace seabattle;

// Whole headless matches over the session hub, one per iteration, their options varied by
// number (`varyTwoSeatOptions`: bots, devices, delays, a leaver, a forger); the counters sum up
// every iteration run, divergences included.
void headlessMatches(benchmark::State& state) {
    std::uint64_t n = 0;
    platform::HeadlessMatchTally tally;
    for (auto _ : state) {
        SeaBattleHeadlessGame::Options options;
        platform::varyTwoSeatOptions(options, n++);
        const SeaBattleHeadlessGame::Report report = SeaBattleHeadlessGame::play(options);
        tally.add(report,
                  report.finished && report.record.stateSerialized.state() == SeaBattleGameState::gameOver);
    }
    for (const auto& [name, value] : tally.counters("missiles"))
        state.counters[name] = value;
}
BENCHMARK(headlessMatches)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace
