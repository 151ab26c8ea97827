#include "games/chess/session/ChessHeadlessMatch.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace chess;

// The options of match number `n`: 2 to 4 devices, people or bots in each seat at every
// difficulty, every third match with a forger, every fourth with someone leaving (every
// twelfth a seated player), reordering between senders always on.
ChessHeadlessMatchOptions optionsFor(std::uint64_t n) {
    const auto levels = platform::EmberwickAIConfiguration::allCases();
    ChessHeadlessMatchOptions o;
    o.seed = n + 1;
    o.deviceCount = 2 + static_cast<int>(n % 3);
    o.difficulties = {levels[n % 3], levels[(n / 3) % 3]};
    switch (n % 4) {
    case 0: o.seatHolders = {std::nullopt, std::nullopt}; break;
    case 1: o.seatHolders = {1, std::nullopt}; break;
    case 2: o.seatHolders = {std::nullopt, 1}; break;
    default: o.seatHolders = {0, 1}; break;
    }
    if (n % 3 == 0)
        o.forgingDevice = o.deviceCount - 1;
    if (n % 4 == 3 && o.deviceCount > 2) {
        o.leavingDevice = n % 12 == 11 ? 1 : o.deviceCount - 1;
        o.leaveAfterPlies = 4 + static_cast<int>(n % 40);
    }
    o.deliveryDelay = 0.01 * static_cast<double>(n % 10);
    o.maxPlies = 160;
    return o;
}

// Whole headless matches, one per iteration; the counters sum up every iteration run.
// Divergences, refused legal requests and refused executions must all stay 0.
void headlessMatches(benchmark::State& state) {
    std::uint64_t n = 0;
    double divergences = 0, failures = 0, honestRefused = 0, executesRefused = 0, forged = 0, refusals = 0,
           seatedLeft = 0, plies = 0, ended = 0;
    for (auto _ : state) {
        const auto report = playChessHeadlessMatch(optionsFor(n++));
        divergences += report.agree ? 0 : 1;
        failures += report.failure.empty() ? 0 : 1;
        honestRefused += report.honestRequestsDropped;
        executesRefused += report.executesRefused;
        forged += report.forgedMessages;
        refusals += report.refusals;
        seatedLeft += report.seatedPlayerLeft ? 1 : 0;
        plies += report.plies;
        ended += report.finalState.statitics.gameResult ? 1 : 0;
    }
    state.counters["matches"] = static_cast<double>(n);
    state.counters["divergences"] = divergences;
    state.counters["failures"] = failures;
    state.counters["legalRefused"] = honestRefused;
    state.counters["executesRefused"] = executesRefused;
    state.counters["forged"] = forged;
    state.counters["refusals"] = refusals;
    state.counters["seatedLeft"] = seatedLeft;
    state.counters["plies"] = plies;
    state.counters["ended"] = ended;
}
BENCHMARK(headlessMatches)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace
