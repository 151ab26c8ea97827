#include "games/seabattle/rules/SeaBattleBotLogic.hpp"
#include "games/seabattle/rules/SeaBattleBotMatch.hpp"

#include <benchmark/benchmark.h>

namespace {

using platform::EmberwickAIConfiguration;
using seabattle::playBotMatch;

std::array<EmberwickAIConfiguration, 2> pairingFor(std::int64_t seed) {
    const auto levels = EmberwickAIConfiguration::allCases();
    return {levels[static_cast<std::size_t>(seed % 3)], levels[static_cast<std::size_t>((seed / 3) % 3)]};
}

// One whole bot-only match, every move checked by the rules.
void BM_BotMatch(benchmark::State& state) {
    std::int64_t seed = 1;
    for (auto _ : state) {
        auto result = playBotMatch(seed, pairingFor(seed));
        ++seed;
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_BotMatch)->Unit(benchmark::kMillisecond);

// A thousand bot-only matches: the counters report how many ended with a winner and how many
// rule violations occurred (expected: 1000 and 0).
void BM_ThousandBotMatches(benchmark::State& state) {
    for (auto _ : state) {
        std::int64_t winners = 0;
        std::int64_t violations = 0;
        std::int64_t missiles = 0;
        for (std::int64_t seed = 1; seed <= 1000; ++seed) {
            const auto result = playBotMatch(seed, pairingFor(seed));
            winners += result.winningSeat ? 1 : 0;
            violations += static_cast<std::int64_t>(result.violations.size());
            missiles += result.missilesFired;
        }
        state.counters["matchesWithAWinner"] = static_cast<double>(winners);
        state.counters["ruleViolations"] = static_cast<double>(violations);
        state.counters["missilesPerMatch"] = static_cast<double>(missiles) / 1000.0;
    }
}
BENCHMARK(BM_ThousandBotMatches)->Unit(benchmark::kMillisecond)->Iterations(1);

// The hard bot's attack on a board in mid-fight (heat map and target walk).
void BM_HardAttack(benchmark::State& state) {
    auto result = playBotMatch(7, {EmberwickAIConfiguration::hard(), EmberwickAIConfiguration::hard()});
    auto board = result.finalState.gameDataNetworked.boards[1];
    board.attackPoints.resize(board.attackPoints.size() / 2);
    auto random = seabattle::SeaBattleBotRandom::seeded(3);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            seabattle::SeaBattleBotLogic::computeAttack(0, EmberwickAIConfiguration::hard(), board, random));
}
BENCHMARK(BM_HardAttack)->Unit(benchmark::kMicrosecond);

} // namespace
