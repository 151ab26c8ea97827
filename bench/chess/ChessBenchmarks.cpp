// Move generation (perft node counts and nodes per second) and the time of one computer move
// at each difficulty from a few middle-game positions.

#include "games/chesswright/AIPlayer.hpp"
#include "games/chesswright/Game.hpp"
#include "games/chesswright/Human.hpp"
#include "games/chesswright/Perft.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace chesswright;

// The first benchmark argument indexes this array, so the order of the strings must match the Args
// pairs below.
const char* const positions[] = {
    "rnbqkbnr/pppppppp/8/8/8/8/PPPPPPPP/RNBQKBNR w KQkq - 0 1",
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    "8/2p5/3p4/KP5r/1R3p1k/8/4P1P1/8 w - - 0 1",
};

void perftBenchmark(benchmark::State& state) {
    auto position = boardFromFen(positions[state.range(0)]);
    const int depth = static_cast<int>(state.range(1));
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        // Assigned, not added: every iteration counts the same tree again, so the counter below
        // reports one run's nodes however many iterations ran.
        nodes = perft(position->board, position->sideToMove, depth);
        benchmark::DoNotOptimize(nodes);
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    // This flag multiplies the value by the iteration count and divides by the measured time: 1000
    // nodes over 50 iterations in 2 seconds gives 25000 per second.
    state.counters["nodesPerSecond"] =
        benchmark::Counter(static_cast<double>(nodes), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(perftBenchmark)
    ->ArgNames({"position", "depth"})
    ->Args({0, 3})
    ->Args({0, 4})
    ->Args({1, 2})
    ->Args({1, 3})
    ->Args({2, 4})
    ->Unit(benchmark::kMillisecond);

const char* const middleGames[] = {
    // Italian game after 4 moves each.
    "r1bqk2r/pppp1ppp/2n2n2/2b1p3/2B1P3/2NP1N2/PPP2PPP/R1BQK2R w KQkq - 0 5",
    // Kiwipete.
    "r3k2r/p1ppqpb1/bn2pnp1/3PN3/1p2P3/2N2Q1p/PPPBBPPP/R3K2R w KQkq - 0 1",
    // Queen's gambit declined structure.
    "r1bq1rk1/pp2bppp/2n1pn2/2pp4/2PP4/2N1PN2/PP2BPPP/R2QKB1R w KQ - 0 7",
};

void aiMoveBenchmark(benchmark::State& state) {
    auto position = boardFromFen(middleGames[state.range(0)]);
    // The argument is cast without a range check, so the second list in ArgsProduct must hold
    // values of Difficulty only.
    const auto level = static_cast<AIConfiguration::Difficulty>(state.range(1));
    // The bot takes the side to move, since it is asked for a move at once; the human only fills
    // the other seat.
    auto bot = std::make_shared<AIPlayer>(position->sideToMove, AIConfiguration(level));
    auto other = std::make_shared<Human>(opposite(position->sideToMove));
    auto game = Game::init(bot, other, position->board, position->sideToMove, 0);
    for (auto _ : state) {
        // The move is not played on the game, so the next iteration is asked about the same board.
        auto move = bot->calculateMove(game->board);
        benchmark::DoNotOptimize(move);
    }
}
BENCHMARK(aiMoveBenchmark)
    ->ArgNames({"position", "difficulty"})
    ->ArgsProduct({{0, 1, 2}, {0, 1, 2}})
    ->Unit(benchmark::kMillisecond);

} // namespace
