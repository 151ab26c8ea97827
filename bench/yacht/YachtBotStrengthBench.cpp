// How strong each yacht bot plays: mean totals of easy, medium and hard over many matches of
// bots alone, and of the medium bot as first drawn up (easy's play without its random marks,
// without the good-enough marks medium now takes as well). The shipped levels must rank
// easy < medium < hard; the first medium ranked below easy, which is why medium takes the
// good-enough marks too.
#include "games/yacht/rules/YachtBotMatch.hpp"

#include <benchmark/benchmark.h>

#include <array>

namespace {

using namespace yacht;
using Difficulty = platform::EmberwickAIConfiguration;

// Never draws a random mark: the easy bot over this source plays as the first medium did.
class NoRandomMarks final : public YachtBotRandom {
public:
    explicit NoRandomMarks(YachtBotRandom& random) : random_(random) {}
    float unitFloat() override { return 0.99f; }
    float inClosedRange(float lower, float upper) override { return random_.inClosedRange(lower, upper); }
    std::size_t index(std::size_t count) override { return random_.index(count); }
    std::int64_t dieFace() override { return random_.dieFace(); }

private:
    YachtBotRandom& random_;
};

// Bots do not read each other's sheets, so the three levels share a match and each seat's total
// is that level's score; the seat order turns from match to match.
void botStrength(benchmark::State& state) {
    SeededYachtBotRandom random{platform::SeededRandomNumberGenerator(4040)};
    NoRandomMarks firstMedium{random};
    const std::array<Difficulty, 3> levels{Difficulty::easy(), Difficulty::medium(), Difficulty::hard()};
    std::array<double, 3> sums{};
    double firstMediumSum = 0, matches = 0;
    for (auto _ : state) {
        const auto turn = static_cast<std::size_t>(matches) % levels.size();
        std::vector<Difficulty> seats;
        for (std::size_t seat = 0; seat < levels.size(); ++seat)
            seats.push_back(levels[(seat + turn) % levels.size()]);
        const auto result = YachtBotMatch::play(seats, random);
        for (std::size_t seat = 0; seat < levels.size(); ++seat)
            sums[(seat + turn) % levels.size()] += static_cast<double>(result.totals.at(seat));
        const auto asFirstDrawn = YachtBotMatch::play({Difficulty::easy(), Difficulty::easy()}, firstMedium);
        firstMediumSum += static_cast<double>(asFirstDrawn.totals.at(0) + asFirstDrawn.totals.at(1)) / 2.0;
        ++matches;
    }
    state.counters["meanEasy"] = sums[0] / matches;
    state.counters["meanMedium"] = sums[1] / matches;
    state.counters["meanHard"] = sums[2] / matches;
    state.counters["meanFirstMedium"] = firstMediumSum / matches;
}
BENCHMARK(botStrength)->Iterations(20000)->Unit(benchmark::kMillisecond);

} // namespace
