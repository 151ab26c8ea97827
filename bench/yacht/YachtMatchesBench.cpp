#include "games/yacht/session/YachtHeadlessMatch.hpp"

#include "platform/headless/HeadlessMatchTally.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace yacht;

// The options of match number `n`: 2 to 4 devices, players or bots of every difficulty in the
// four seats, every third match with a forger, every fourth with someone leaving (every twelfth
// a seated player), reordering always on.
YachtHeadlessMatchOptions optionsFor(std::uint64_t n) {
    const auto levels = platform::EmberwickAIConfiguration::allCases();
    YachtHeadlessMatchOptions o;
    o.seed = n + 1;
    o.deviceCount = 2 + static_cast<int>(n % 3);
    o.difficulties = {levels[n % 3], levels[(n / 3) % 3], levels[(n / 9) % 3], levels[(n + 1) % 3]};
    const int lastDevice = o.deviceCount - 1;
    switch (n % 4) {
    case 0: o.seatHolders = {1, std::nullopt, std::nullopt, std::nullopt}; break;
    case 1: o.seatHolders = {std::nullopt, std::nullopt, 0, std::nullopt}; break;
    case 2: o.seatHolders = {0, lastDevice, std::nullopt, std::nullopt}; break;
    default: o.seatHolders = {std::nullopt, 1, std::nullopt, lastDevice}; break;
    }
    if (n % 3 == 0) {
        o.forgingDevice = lastDevice;
    }
    if (n % 4 == 3 && o.deviceCount > 2) {
        o.leavingDevice = n % 12 == 11 ? 1 : lastDevice;
        o.leaveAfterMoves = 2 + static_cast<int>(n % 40);
    }
    o.deliveryDelay = 0.01 * static_cast<double>(n % 10);
    return o;
}

// Whole headless matches, one per iteration; the counters sum up every iteration run.
void headlessMatches(benchmark::State& state) {
    std::uint64_t n = 0;
    platform::HeadlessMatchTally tally;
    for (auto _ : state) {
        const YachtHeadlessMatchReport report = playYachtHeadlessMatch(optionsFor(n++));
        tally.add(report, report.finished);
    }
    for (const auto& [name, value] : tally.counters("marks"))
        state.counters[name] = value;
}
BENCHMARK(headlessMatches)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace
