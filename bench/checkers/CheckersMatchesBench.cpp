#include "games/checkers/rules/CheckersGameState.hpp"
#include "games/checkers/session/Checkers.hpp"
#include "games/checkers/session/CheckersHeadlessMatch.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace checkers;

// The options of match number `n`: 2 to 4 devices, players or bots in each seat at every
// difficulty, every third match with a forger, every fourth with someone leaving (every
// twelfth a seated player), every fifth with a forfeit, reordering between senders always on.
CheckersHeadlessMatchOptions optionsFor(std::uint64_t n) {
    const auto levels = platform::EmberwickAIConfiguration::allCases();
    CheckersHeadlessMatchOptions o;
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
        o.leaveAfterMoves = 4 + static_cast<int>(n % 40);
    }
    if (n % 5 == 4)
        o.forfeitAfterMoves = 6 + static_cast<int>(n % 30);
    o.deliveryDelay = 0.01 * static_cast<double>(n % 10);
    return o;
}

// Whole headless matches, one per iteration; the counters sum up every iteration run.
// Divergences, refused legal requests and refused executions must all stay 0.
void headlessMatches(benchmark::State& state) {
    std::uint64_t n = 0;
    double divergences = 0, unfinished = 0, honestRefused = 0, executesRefused = 0, forged = 0, refusals = 0,
           seatedLeft = 0, moves = 0;
    for (auto _ : state) {
        const auto options = optionsFor(n++);
        const CheckersHeadlessMatchReport report = playCheckersHeadlessMatch(options);
        divergences += report.agree ? 0 : 1;
        const auto replayed = CheckersGameState::fromStateData(Checkers::defaultConfiguration(), report.record);
        const bool ended = report.finished && replayed && replayed->isOver();
        unfinished += (ended || report.seatedPlayerLeft) ? 0 : 1;
        honestRefused += report.honestRequestsDropped;
        executesRefused += report.executesRefused;
        forged += report.forgedMessages;
        refusals += report.refusals;
        seatedLeft += report.seatedPlayerLeft ? 1 : 0;
        moves += report.moves;
    }
    state.counters["matches"] = static_cast<double>(n);
    state.counters["divergences"] = divergences;
    state.counters["unfinished"] = unfinished;
    state.counters["legalRefused"] = honestRefused;
    state.counters["executesRefused"] = executesRefused;
    state.counters["forged"] = forged;
    state.counters["refusals"] = refusals;
    state.counters["seatedLeft"] = seatedLeft;
    state.counters["moves"] = moves;
}
BENCHMARK(headlessMatches)->Iterations(1200)->Unit(benchmark::kMillisecond);

} // namespace
