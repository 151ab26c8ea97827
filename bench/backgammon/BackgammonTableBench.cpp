#include "games/backgammon/session/BackgammonHeadlessMatch.hpp"
#include "games/backgammon/session/BackgammonNetworkReceiver.hpp"
#include "games/backgammon/visuals/tests/BackgammonCatalogueModels.hpp"

#include "platform/headless/LocalMatchFixture.hpp"

#include "bench/support/TableFrames.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace backgammon;
using Seat = platform::PlayerSlotState<Backgammon>;

// One device with the real table: a person in both seats, so nothing moves unless asked.
struct Table : platform::LocalMatchFixture<BackgammonMatchTraits> {
    std::shared_ptr<host::Entity> root = host::Entity::make("game root");
    std::shared_ptr<BackgammonBoardPresentation> board;

    explicit Table(const BackgammonAssetManifest& models)
        : LocalMatchFixture({Seat::localSingleplayer(), Seat::localSingleplayer()}) {
        board = std::make_shared<BackgammonBoardPresentation>(models, root);
        presentation = board;
    }
};

// A record of `turns` turns, each the first legal sequence of its roll.
BackgammonGameStateData record(int turns) {
    BackgammonGameState s =
        BackgammonGameState(host::UUID::random(), {}, BackgammonMatchScore::one, {}, 9).startRound(true);
    for (int t = 0; t < turns && s.endingReason == BackgammonEndingReason::none; ++t) {
        if (t > 0) {
            s = s.rollDice();
        }
        const auto& finals = s.possibleMoves.allFinalBoardStates();
        if (!finals.empty() && !finals.front().sequences.empty()) {
            // A copy: applying a move replaces the state that holds the sequences.
            const auto sequence = finals.front().sequences.front();
            for (const auto& move : sequence) {
                s = s.applying(move);
            }
        }
        s = s.finishTurn();
    }
    return {s.moves, s.seed, 0, s.matchScore, s.matchID, 0};
}

// One frame of the table mid-match while a move plays (rendering excluded): the animator, the
// glows, the dice and the hint logic of one tick.
void frameUpdateMidMatch(benchmark::State& state) {
    const BackgammonAssetManifest models = testing::catalogueBoardModels();
    BackgammonGameStateData moves = record(20);
    // The position after the next roll, and its first legal sequence.
    const auto rolled =
        BackgammonGameState::replay(moves.matchID, {}, moves.moves, moves.matchScore, moves.seed)->rollDice();
    moves.moves = rolled.moves;
    const auto next = rolled.possibleMoves.allFinalBoardStates().front().sequences.front();
    Table table(models);
    table.start({BackgammonCreateSessionMessageData::runningGame{moves}});
    // Start the move again so that every frame has a piece in motion.
    bench::tickWhileReplaying(state, table, 20, [&] {
        table.instance->start({BackgammonCreateSessionMessageData::runningGame{moves}});
        table.instance->perform({BackgammonStateUpdateMessageData::move{next, false}});
    });
}
BENCHMARK(frameUpdateMidMatch)->Unit(benchmark::kMicrosecond);

// From creation data to a table ready for its first frame: the models read from the generated
// files, the board, its 24 points and trays, 30 pieces, 8 dice and the cube built, the record
// replayed and checked, one frame ticked (no GPU upload).
void loadToFirstFrame(benchmark::State& state) {
    const BackgammonGameStateData moves = record(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Table table(testing::catalogueBoardModels());
        table.start({BackgammonCreateSessionMessageData::runningGame{moves}});
        table.instance->tick(1.0 / 60.0);
        benchmark::DoNotOptimize(table.instance->gameState().moves.size());
    }
}
BENCHMARK(loadToFirstFrame)->Arg(0)->Arg(40)->Unit(benchmark::kMillisecond);

} // namespace
