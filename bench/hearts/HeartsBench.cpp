// Hearts bots and rules: a whole bot-only match, and the thousand-match check of the bots
// against the rules (refused moves and lock-ups are reported as counters and must stay 0).

#include "games/hearts/rules/HeartsBotMatch.hpp"

#include <benchmark/benchmark.h>

namespace {

void BM_BotOnlyMatch(benchmark::State& state) {
    std::int64_t seed = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(hearts::playBotMatch(seed++ * 7919));
    }
}
BENCHMARK(BM_BotOnlyMatch)->Unit(benchmark::kMillisecond);

void BM_ThousandBotMatches(benchmark::State& state) {
    for (auto _ : state) {
        std::int64_t refused = 0;
        std::int64_t lockedUp = 0;
        std::int64_t unfinished = 0;
        for (std::int64_t seed = 1; seed <= 1000; ++seed) {
            const auto outcome = hearts::playBotMatch(seed * 7919);
            refused += outcome.refusedMoves;
            lockedUp += outcome.lockedUp ? 1 : 0;
            bool complete = outcome.ledger.rounds().size() == 5;
            for (std::size_t r = 0; complete && r < 4; ++r) {
                complete = outcome.ledger.rounds()[r].isComplete();
            }
            unfinished += complete ? 0 : 1;
        }
        state.counters["refusedMoves"] = static_cast<double>(refused);
        state.counters["lockedUp"] = static_cast<double>(lockedUp);
        state.counters["unfinished"] = static_cast<double>(unfinished);
    }
}
BENCHMARK(BM_ThousandBotMatches)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
