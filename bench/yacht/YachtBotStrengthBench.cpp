// How strong each yacht bot plays: mean totals of easy, medium and hard over many matches of
// bots alone. Medium is easy without its random marks; only hard takes good-enough marks.
#include "games/yacht/rules/YachtBotMatch.hpp"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using namespace yacht;
using Difficulty = platform::EmberwickAIConfiguration;

// Bots do not read each other's sheets, so the three levels share a match and each seat's total
// is that level's score; the seat order turns from match to match.
void botStrength(benchmark::State& state) {
    SeededYachtBotRandom random{platform::SeededRandomNumberGenerator(4040)};
    const std::array<Difficulty, 3> levels{Difficulty::easy(), Difficulty::medium(), Difficulty::hard()};
    std::array<double, 3> sums{};
    double matches = 0;
    for (auto _ : state) {
        const auto turn = static_cast<std::size_t>(matches) % levels.size();
        std::vector<Difficulty> seats;
        for (std::size_t seat = 0; seat < levels.size(); ++seat)
            seats.push_back(levels[(seat + turn) % levels.size()]);
        const auto result = YachtBotMatch::play(seats, random);
        for (std::size_t seat = 0; seat < levels.size(); ++seat)
            sums[(seat + turn) % levels.size()] += static_cast<double>(result.totals.at(seat));
        ++matches;
    }
    state.counters["meanEasy"] = sums[0] / matches;
    state.counters["meanMedium"] = sums[1] / matches;
    state.counters["meanHard"] = sums[2] / matches;
}
BENCHMARK(botStrength)->Iterations(20000)->Unit(benchmark::kMillisecond);

} // namespace
