#include "games/klondike/session/KlondikeHeadlessMatch.hpp"

#include "platform/headless/HeadlessMatchTally.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace klondike;

// The options of match number `n`: 2 to 4 devices, the player on the arbitrator or on another
// device, every third match with a forger, every fourth with a watching device leaving, delays
// of 0 to 90 ms. Odd matches deal a seed and stop after 60 moves; even ones finish a table a few
// moves from the win.
KlondikeHeadlessMatchOptions optionsOf(std::uint64_t n) {
    KlondikeHeadlessMatchOptions o;
    o.seed = n + 1;
    o.deviceCount = 2 + static_cast<int>(n % 3);
    o.seatHolders = {static_cast<int>(n % 2)};
    if (n % 3 == 0) {
        o.forgingDevice = o.deviceCount - 1;
    }
    // Device 2 never holds the seat; it leaves only when it is not the forger.
    if (n % 4 == 3 && o.deviceCount > 2 && o.forgingDevice != 2) {
        o.leavingDevice = 2;
        o.leaveAfterMoves = 1 + static_cast<int>(n % 3);
    }
    o.deliveryDelay = 0.01 * static_cast<double>(n % 10);
    if (n % 2 == 1) {
        o.dealSeed = static_cast<std::int64_t>(1 + (n * 7919) % 100000);
        o.moveLimit = 60;
    }
    return o;
}

// Whole headless matches, one per iteration; the counters sum up every iteration run.
void headlessMatches(benchmark::State& state) {
    std::uint64_t n = 0;
    platform::HeadlessMatchTally tally;
    for (auto _ : state) {
        const KlondikeHeadlessMatchOptions options = optionsOf(n++);
        const KlondikeHeadlessGame::Report report = KlondikeHeadlessGame::play(options);
        // A dealt table stops at its move limit; a nearly won one must be won.
        const bool ended = options.dealSeed ? report.moves >= options.moveLimit : report.record.isCompleted();
        tally.add(report, report.finished && ended);
    }
    for (const auto& [name, value] : tally.counters("moves")) {
        state.counters[name] = value;
    }
}
BENCHMARK(headlessMatches)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace
