#include "games/backgammon/rules/BackgammonAutoBearOff.hpp"
#include "games/backgammon/rules/BackgammonBotCalculator.hpp"
#include "games/backgammon/rules/BackgammonEvaluatorInputs.hpp"
#include "games/backgammon/session/BackgammonShippedEvaluator.hpp"
#include "games/backgammon/rules/BackgammonMoveCalculator.hpp"
#include "games/backgammon/rules/BackgammonPositionEncoding.hpp"
#include "games/backgammon/rules/BackgammonTDGammon.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

using namespace backgammon;

namespace {

BackgammonBoardState boardOf(std::initializer_list<std::pair<int, int>> light,
                             std::initializer_list<std::pair<int, int>> dark, int lightBar = 0,
                             int lightNest = 0) {
    auto points = BackgammonBoardState::emptyPoints();
    int l = 0, d = 15;
    for (auto [p, n] : light)
        for (int i = 0; i < n; ++i)
            points[static_cast<std::size_t>(p - 1)].push(
                {static_cast<BackgammonPieceId>(l++), BackgammonColor::light});
    for (auto [p, n] : dark)
        for (int i = 0; i < n; ++i)
            points[static_cast<std::size_t>(p - 1)].push(
                {static_cast<BackgammonPieceId>(d++), BackgammonColor::dark});
    BackgammonStack bar, nest, empty;
    for (int i = 0; i < lightBar; ++i)
        bar.push({static_cast<BackgammonPieceId>(l++), BackgammonColor::light});
    for (int i = 0; i < lightNest; ++i)
        nest.push({static_cast<BackgammonPieceId>(l++), BackgammonColor::light});
    return BackgammonBoardState(points, nest, empty, bar, empty);
}

void generate(benchmark::State& state, const BackgammonBoardState& board, int d1, int d2) {
    for (auto _ : state) {
        BackgammonAvailableActions actions(
            BackgammonMoveCalculator::legalMoveTree(BackgammonColor::light, d1, d2, board));
        benchmark::DoNotOptimize(actions.allFinalBoardStates().size());
    }
}

void StartPositionAll21Rolls(benchmark::State& state) {
    const auto board = BackgammonBoardState::start();
    for (auto _ : state) {
        std::size_t total = 0;
        for (int i = 1; i <= 6; ++i) {
            for (int j = i; j <= 6; ++j) {
                BackgammonAvailableActions actions(
                    BackgammonMoveCalculator::legalMoveTree(BackgammonColor::light, i, j, board));
                total += actions.allFinalBoardStates().size();
            }
        }
        benchmark::DoNotOptimize(total);
    }
}
BENCHMARK(StartPositionAll21Rolls)->Unit(benchmark::kMicrosecond);

void BarEntry(benchmark::State& state) {
    generate(state,
             boardOf({{6, 4}, {8, 3}, {13, 5}, {24, 1}}, {{1, 3}, {19, 3}, {20, 2}, {21, 2}, {12, 5}}, 2), 4,
             3);
}
BENCHMARK(BarEntry)->Unit(benchmark::kMicrosecond);

void BearOff(benchmark::State& state) {
    generate(state, boardOf({{1, 2}, {2, 2}, {3, 3}, {4, 2}, {5, 2}, {6, 2}}, {{24, 15}}, 0, 2), 6, 4);
}
BENCHMARK(BearOff)->Unit(benchmark::kMicrosecond);

void DoubleWithManyPieces(benchmark::State& state) {
    generate(state,
             boardOf({{2, 1}, {4, 2}, {6, 2}, {8, 2}, {10, 2}, {12, 1}, {14, 2}, {16, 1}, {18, 1}, {22, 1}},
                     {{1, 2}, {24, 13}}),
             2, 2);
}
BENCHMARK(DoubleWithManyPieces)->Unit(benchmark::kMicrosecond);

const TDGammon& evaluator() {
    static const TDGammon& network = *BackgammonShippedEvaluator::evaluator();
    return network;
}

void NetworkBatch(benchmark::State& state) {
    const auto n = static_cast<std::size_t>(state.range(0));
    std::vector<BackgammonEncoding> inputs(
        n, encodeBoard(BackgammonBoardState::start(), BackgammonColor::light));
    for (auto _ : state) {
        benchmark::DoNotOptimize(evaluator().evaluate(inputs).data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(n));
}
BENCHMARK(NetworkBatch)->Arg(1)->Arg(10000)->Unit(benchmark::kMicrosecond);

void HardBotDecision(benchmark::State& state) {
    BackgammonGameConfiguration config;
    const auto match = BackgammonGameState({}, config, BackgammonMatchScore::one, {}, 12345).startRound(true);
    const auto seat = seatIndex(match.currentTurn);
    for (auto _ : state) {
        state.PauseTiming();
        BackgammonShippedBotCalculator calculator(config); // a fresh cache: the cost of a first decision
        state.ResumeTiming();
        benchmark::DoNotOptimize(
            calculator.computeMove(seat, match, BackgammonBotDifficulty::hard).moves.size());
    }
}
BENCHMARK(HardBotDecision)->Unit(benchmark::kMillisecond);

// Positions with the roll made, met in greedy self-play of the committed network: every fifth
// decision outside a race, so openings, middle games and bear-offs against contact all appear.
std::vector<BackgammonGameState> playedDecisions(std::size_t count) {
    const auto network = BackgammonShippedEvaluator::evaluator();
    BackgammonMLBot greedy(network, 1);
    std::vector<BackgammonGameState> decisions;
    BackgammonGameConfiguration config;
    for (std::int64_t seed = 1; decisions.size() < count; ++seed) {
        auto state = BackgammonGameState({}, config, BackgammonMatchScore::one, {}, seed).startRound(true);
        for (int step = 0; step < 2000 && state.endingReason == BackgammonEndingReason::none; ++step) {
            if (state.canRollDice()) {
                state = state.rollDice();
                continue;
            }
            if (state.possibleMoves.count() > 0 && !state.board.isRace()) {
                if (step % 5 == 0 && decisions.size() < count)
                    decisions.push_back(state);
                const auto ranked = greedy.rankedCandidates(state, state.currentTurn);
                for (const auto& action : ranked.front().moveSequence)
                    state = state.applying(action);
            } else if (state.possibleMoves.count() > 0) {
                for (const auto& action : BackgammonAutoBearOff::nextMoveSequence(state, state.currentTurn))
                    state = state.applying(action);
            }
            if (state.endingReason == BackgammonEndingReason::none)
                state = state.finishTurn();
        }
    }
    return decisions;
}

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

double percentile(std::vector<double> values, std::size_t percent) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, values.size() * percent / 100)];
}

// One decision on each of 100 played positions, with the times kept in `times` (wall clock)
// and `processorTimes` (the deciding thread's, which a loaded machine does not inflate).
template <typename Decide> void timeDecisions(benchmark::State& state, Decide decide) {
    static const auto decisions = playedDecisions(100);
    std::vector<double> times, processorTimes;
    for (auto _ : state) {
        for (const auto& decision : decisions) {
            const auto start = std::chrono::steady_clock::now();
            const double startProcessor = threadSeconds();
            benchmark::DoNotOptimize(decide(decision));
            processorTimes.push_back((threadSeconds() - startProcessor) * 1000.0);
            times.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
        }
    }
    state.counters["median_ms"] = percentile(times, 50);
    state.counters["p90_ms"] = percentile(times, 90);
    state.counters["max_ms"] = percentile(times, 100);
    state.counters["cpu_median_ms"] = percentile(processorTimes, 50);
    state.counters["cpu_p90_ms"] = percentile(processorTimes, 90);
}

// One hard-bot decision (one ply ahead over the three best candidates) on each of 100 played positions.
// Argument 0 gives each decision a fresh bot (a match's first decision); 1 carries one bot through all of
// them, as in a match. The counters give the median, the 90th percentile and the largest decision in
// milliseconds of wall clock, and the median and 90th percentile of the deciding thread's
// processor time.
void HardBotDecisionOnPlayedPositions(benchmark::State& state) {
    const auto network = BackgammonShippedEvaluator::evaluator();
    auto bot = std::make_shared<BackgammonMLBot>(network, 1);
    timeDecisions(state, [&](const BackgammonGameState& decision) {
        if (state.range(0) == 0)
            bot = std::make_shared<BackgammonMLBot>(network, 1);
        BackgammonBotCalculator calculator({}, bot);
        return calculator
            .computeMove(seatIndex(decision.currentTurn), decision, BackgammonBotDifficulty::hard)
            .moves.size();
    });
}
BENCHMARK(HardBotDecisionOnPlayedPositions)->DenseRange(0, 1)->Unit(benchmark::kMillisecond)->Iterations(3);

// The deeper two-ply look-ahead search (a tool's level, no seat plays it), carried through the
// same positions: what a look a ply further would cost.
void TwoPlyDecisionOnPlayedPositions(benchmark::State& state) {
    BackgammonMLBot bot(BackgammonShippedEvaluator::evaluator(), 1);
    timeDecisions(state, [&](const BackgammonGameState& decision) {
        return bot.chooseMoveTwoPly(decision, decision.currentTurn).size();
    });
}
BENCHMARK(TwoPlyDecisionOnPlayedPositions)->Unit(benchmark::kMillisecond)->Iterations(3);

// The evaluator's inputs (the board units and every feature of both sides) for the candidate
// boards of 100 played decisions: what the evaluator computes besides the network itself.
void EvaluatorInputsOnPlayedPositions(benchmark::State& state) {
    static const auto candidates = [] {
        std::vector<BackgammonEncoding> encodings;
        for (const auto& decision : playedDecisions(100)) {
            for (const auto& final : decision.possibleMoves.allFinalBoardStates()) {
                encodings.push_back(encodeBoard(final.board, opponent(decision.currentTurn)));
            }
        }
        return encodings;
    }();
    for (auto _ : state) {
        for (const auto& encoding : candidates)
            benchmark::DoNotOptimize(evaluatorInputs(encoding).values.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) *
                            static_cast<std::int64_t>(candidates.size()));
}
BENCHMARK(EvaluatorInputsOnPlayedPositions)->Unit(benchmark::kMillisecond);

} // namespace
