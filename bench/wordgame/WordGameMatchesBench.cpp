#include "games/wordgame/session/WordGameHeadlessMatch.hpp"

#include "platform/headless/HeadlessMatchTally.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace wordgame;

// The options of match number `n`: 2 to 4 devices, the typist on the arbitrator or on another
// device, every third match with a forger, every fourth with a watching device leaving, delays
// of 0 to 90 ms, puzzles of days spread over a year cut to 4 to 11 words.
WordGameHeadlessMatchOptions optionsOf(std::uint64_t n) {
    WordGameHeadlessMatchOptions o;
    o.seed = n + 1;
    o.deviceCount = 2 + static_cast<int>(n % 3);
    o.seatHolders = {static_cast<int>(n % 2)};
    if (n % 3 == 0)
        o.forgingDevice = o.deviceCount - 1;
    // Device 2 never holds the seat; it leaves only when it is not the forger.
    if (n % 4 == 3 && o.deviceCount > 2 && o.forgingDevice != 2) {
        o.leavingDevice = 2;
        o.leaveAfterMoves = 1 + static_cast<int>(n % 3);
    }
    o.deliveryDelay = 0.01 * static_cast<double>(n % 10);
    o.dayNumber = 20100 + static_cast<std::int64_t>((n * 37) % 365);
    o.wordCount = 4 + static_cast<int>(n % 8);
    return o;
}

// Whole headless puzzles, one per iteration; the counters sum up every iteration run.
void headlessMatches(benchmark::State& state) {
    std::uint64_t n = 0;
    platform::HeadlessMatchTally tally;
    for (auto _ : state) {
        const WordGameHeadlessMatchOptions options = optionsOf(n++);
        const WordGameHeadlessGame::Report report = WordGameHeadlessGame::play(options);
        tally.add(report, report.finished && report.record.allLanguageState().isGameOver);
    }
    for (const auto& [name, value] : tally.counters("wordsFound"))
        state.counters[name] = value;
}
BENCHMARK(headlessMatches)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace
