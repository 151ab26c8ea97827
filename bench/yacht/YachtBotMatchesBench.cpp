// Whole yacht matches of bots alone, every move through the check a device applies to an
// executed update: how long a match takes and whether any bot move is ever refused.
#include "games/yacht/rules/YachtBotMatch.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

using namespace yacht;
using Difficulty = platform::EmberwickAIConfiguration;

// Match number n: 2 to 4 seats, difficulties cycling so that every pairing comes up.
std::vector<Difficulty> seatsFor(std::uint64_t n) {
    const auto levels = Difficulty::allCases();
    std::vector<Difficulty> seats;
    const std::uint64_t count = 2 + n % 3;
    for (std::uint64_t seat = 0; seat < count; ++seat)
        seats.push_back(levels[(n / (seat + 1) + seat) % levels.size()]);
    return seats;
}

void botMatches(benchmark::State& state) {
    SeededYachtBotRandom random{platform::SeededRandomNumberGenerator(2026)};
    std::uint64_t n = 0;
    double matches = 0, refused = 0, moves = 0, totals = 0, seatsPlayed = 0, best = 0;
    for (auto _ : state) {
        const auto result = YachtBotMatch::play(seatsFor(n++), random);
        ++matches;
        refused += result.refusal ? 1 : 0;
        moves += static_cast<double>(result.moves);
        for (const std::int64_t total : result.totals) {
            totals += static_cast<double>(total);
            best = std::max(best, static_cast<double>(total));
        }
        seatsPlayed += static_cast<double>(result.totals.size());
    }
    state.counters["matches"] = matches;
    state.counters["refused"] = refused;
    state.counters["movesPerMatch"] = matches > 0 ? moves / matches : 0;
    state.counters["meanTotal"] = seatsPlayed > 0 ? totals / seatsPlayed : 0;
    state.counters["bestTotal"] = best;
}
BENCHMARK(botMatches)->Iterations(1000)->Unit(benchmark::kMillisecond);

} // namespace
