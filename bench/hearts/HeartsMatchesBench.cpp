#include "games/hearts/session/HeartsHeadlessMatch.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace hearts;

// The options of match number `n`: 2 to 4 devices, players or bots of every difficulty in the
// seats (at least one player: hearts takes three bots at most), every third match with a forger,
// every fourth with someone leaving (every twelfth a seated player), reordering always on.
HeartsHeadlessMatchOptions optionsFor(std::uint64_t n) {
    const auto levels = platform::EmberwickAIConfiguration::allCases();
    HeartsHeadlessMatchOptions o;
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
        o.leaveAfterTricks = 2 + static_cast<int>(n % 40);
    }
    o.deliveryDelay = 0.01 * static_cast<double>(n % 10);
    return o;
}

// Whole headless matches, one per iteration; the counters sum up every iteration run.
// Divergences, refused legal requests and refused executions must all stay 0.
void headlessMatches(benchmark::State& state) {
    std::uint64_t n = 0;
    double divergences = 0, unfinished = 0, honestRefused = 0, executesRefused = 0, forged = 0, refusals = 0,
           seatedLeft = 0;
    for (auto _ : state) {
        const HeartsHeadlessMatchReport report = playHeartsHeadlessMatch(optionsFor(n++));
        divergences += report.agree ? 0 : 1;
        unfinished += (report.finished || report.seatedPlayerLeft) ? 0 : 1;
        honestRefused += report.honestRequestsDropped;
        executesRefused += report.executesRefused;
        forged += report.forgedMessages;
        refusals += report.refusals;
        seatedLeft += report.seatedPlayerLeft ? 1 : 0;
    }
    state.counters["matches"] = static_cast<double>(n);
    state.counters["divergences"] = divergences;
    state.counters["unfinished"] = unfinished;
    state.counters["legalRefused"] = honestRefused;
    state.counters["executesRefused"] = executesRefused;
    state.counters["forged"] = forged;
    state.counters["refusals"] = refusals;
    state.counters["seatedLeft"] = seatedLeft;
}
BENCHMARK(headlessMatches)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace
