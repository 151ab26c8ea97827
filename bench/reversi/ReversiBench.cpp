#include "games/reversi/rules/ReversiBotCalculator.hpp"
#include "games/reversi/rules/ReversiPerft.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace reversi;

// Node counts from the opening, passes counted as plies; items per second are nodes per second.
void perftFromOpening(benchmark::State& state) {
    const BoardModel opening = openingBoard();
    const int depth = static_cast<int>(state.range(0));
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        nodes = perft(opening, 0, depth);
        benchmark::DoNotOptimize(nodes);
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.SetItemsProcessed(static_cast<std::int64_t>(nodes) * state.iterations());
}
BENCHMARK(perftFromOpening)->DenseRange(1, 10)->Unit(benchmark::kMillisecond);

// A middle-game position: twenty plies of the hard bot against itself.
ReversiGameCreationData middleGame() {
    const ReversiBotCalculator bot{ReversiGameConfiguration{}};
    ReversiNetworkedData data{{openingMoves.begin(), openingMoves.end()}};
    const host::UUID id = host::UUID::random();
    int seat = 0;
    for (int ply = 0; ply < 20; ++ply) {
        const auto move = bot.decide(seat, {ReversiGameCreationData::runningGame{data, id}},
                                     platform::EmberwickAIConfiguration::hard());
        if (const auto* update = move.data()) {
            if (const auto* place = std::get_if<ReversiStateUpdateMessageData::placeDisk>(&update->value)) {
                data.moves.push_back({seat, static_cast<int>(place->tileIndex)});
            }
        }
        seat = nextSeat(seat);
    }
    return {ReversiGameCreationData::runningGame{data, id}};
}

// One bot decision (without its 0.6 s pause) per difficulty, from a middle-game position.
void botDecision(benchmark::State& state) {
    const auto difficulty =
        platform::EmberwickAIConfiguration::allCases()[static_cast<std::size_t>(state.range(0))];
    const ReversiBotCalculator bot{ReversiGameConfiguration{}};
    const ReversiGameCreationData position = middleGame();
    state.SetLabel(difficulty.identifier());
    for (auto _ : state)
        benchmark::DoNotOptimize(bot.decide(0, position, difficulty));
}
BENCHMARK(botDecision)->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

} // namespace
