#include "games/checkers/rules/CheckersBotCalculator.hpp"
#include "games/checkers/rules/CheckersPerft.hpp"

#include "host/async/ParallelFor.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace checkers;

CheckersMoveCalculator calculatorWith(CheckersForcedCapture rule) {
    CheckersGameConfiguration configuration;
    configuration.forcedCaptures = rule;
    return CheckersMoveCalculator{configuration};
}

// Range 0: the depth; range 1: 0 forced captures, 1 optional captures. Each jump is a ply.
void perftFromStart(benchmark::State& state) {
    const auto rule = state.range(1) == 0 ? CheckersForcedCapture::mustCaptureIfPossible
                                          : CheckersForcedCapture::mayCaptureIfPossible;
    const CheckersMoveCalculator calculator = calculatorWith(rule);
    const CheckersBoardState start = CheckersBoardState::starting();
    const int depth = static_cast<int>(state.range(0));
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        nodes = perft(calculator, start, std::nullopt, depth);
        benchmark::DoNotOptimize(nodes);
    }
    state.SetLabel(std::string(caseName(rule)));
    state.counters["nodes"] = static_cast<double>(nodes);
    state.SetItemsProcessed(static_cast<std::int64_t>(nodes) * state.iterations());
}
BENCHMARK(perftFromStart)->ArgsProduct({{6, 7, 8}, {0, 1}})->Unit(benchmark::kMillisecond);

// Whole capture sequences as one ply: the published counts with forced captures.
void perftWholeMovesFromStart(benchmark::State& state) {
    const CheckersMoveCalculator calculator = calculatorWith(CheckersForcedCapture::mustCaptureIfPossible);
    std::uint64_t nodes = 0;
    for (auto _ : state) {
        nodes = perftWholeMoves(calculator, CheckersBoardState::starting(), std::nullopt,
                                static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(nodes);
    }
    state.counters["nodes"] = static_cast<double>(nodes);
    state.SetItemsProcessed(static_cast<std::int64_t>(nodes) * state.iterations());
}
BENCHMARK(perftWholeMovesFromStart)->Arg(8)->Unit(benchmark::kMillisecond);

// A bot benchmark's difficulty (range 0) and capture rule (range 1).
platform::EmberwickAIConfiguration difficultyOf(const benchmark::State& state) {
    return platform::EmberwickAIConfiguration::allCases()[static_cast<std::size_t>(state.range(0))];
}
CheckersGameConfiguration configurationOf(const benchmark::State& state) {
    CheckersGameConfiguration configuration;
    configuration.forcedCaptures = state.range(1) == 0 ? CheckersForcedCapture::mustCaptureIfPossible
                                                       : CheckersForcedCapture::mayCaptureIfPossible;
    return configuration;
}

// The bot as a match makes it: root moves rated at once on the worker pool.
CheckersBotCalculator pooledBot(const CheckersGameConfiguration& configuration) {
    return CheckersBotCalculator{configuration,
                                 [](std::size_t count, const std::function<void(std::size_t)>& body) {
                                     host::parallelFor(count, body);
                                 }};
}

// One bot decision per difficulty (range 0) and capture rule (range 1) from the opening,
// root moves rated on the worker pool, without the executor's one-second floor.
void botDecision(benchmark::State& state) {
    const auto difficulty = difficultyOf(state);
    const CheckersGameConfiguration configuration = configurationOf(state);
    const CheckersBotCalculator bot = pooledBot(configuration);
    const CheckersCreateSessionMessageData opening{
        CheckersCreateSessionMessageData::newGame{host::UUID::random()}};
    state.SetLabel(difficulty.identifier() + " " + std::string(caseName(configuration.forcedCaptures)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(bot.decide(1, opening, difficulty));
    }
}
BENCHMARK(botDecision)->ArgsProduct({{0, 1, 2}, {0, 1}})->Unit(benchmark::kMillisecond)->UseRealTime();

// A middle-game position: up to 30 plies where each side plays its first legal move, stopping
// before the line would end the match.
CheckersCreateSessionMessageData middleGame(const CheckersGameConfiguration& configuration) {
    CheckersGameState state = CheckersGameState::fromMoves(configuration, {});
    for (int ply = 0; ply < 30; ++ply) {
        CheckersGameState next = state.applying(state.possibleMoves().front());
        if (next.isOver())
            break;
        state = next;
    }
    return {CheckersCreateSessionMessageData::runningGame{state.stateData(), host::UUID::random()}};
}

void botDecisionMiddleGame(benchmark::State& state) {
    const auto difficulty = difficultyOf(state);
    const CheckersGameConfiguration configuration = configurationOf(state);
    const CheckersBotCalculator bot = pooledBot(configuration);
    const auto position = middleGame(configuration);
    const auto root = bot.rootState(position);
    const std::int64_t seat = root && root->currentTurn() == CheckersColor::white ? 0 : 1;
    state.SetLabel(difficulty.identifier() + " " + std::string(caseName(configuration.forcedCaptures)) + " " +
                   std::to_string(root ? root->possibleMoves().size() : 0) + " root moves");
    for (auto _ : state) {
        benchmark::DoNotOptimize(bot.decide(seat, position, difficulty));
    }
}
BENCHMARK(botDecisionMiddleGame)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

} // namespace
