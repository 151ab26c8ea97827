#include "games/reversi/rules/ReversiMatchReferee.hpp"
#include "games/reversi/session/ReversiHeadlessMatch.hpp"

#include "platform/headless/HeadlessMatchTally.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace reversi;

// Whole headless matches, one per iteration, their options varied by number (see
// `varyTwoSeatOptions`); the counters sum up every iteration run.
void headlessMatches(benchmark::State& state) {
    std::uint64_t n = 0;
    platform::HeadlessMatchTally tally;
    for (auto _ : state) {
        ReversiHeadlessGame::Options options;
        platform::varyTwoSeatOptions(options, n++);
        const ReversiHeadlessGame::Report report = ReversiHeadlessGame::play(options);
        tally.add(report,
                  report.finished && ReversiMatchReferee::replayed(report.record.moves)->isMatchOver());
    }
    for (const auto& [name, value] : tally.counters("placements"))
        state.counters[name] = value;
}
BENCHMARK(headlessMatches)->Iterations(1200)->Unit(benchmark::kMillisecond);

} // namespace
