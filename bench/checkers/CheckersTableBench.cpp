#include "games/checkers/session/CheckersHeadlessMatch.hpp"
#include "games/checkers/session/CheckersNetworkReceiver.hpp"
#include "games/checkers/visuals/CheckersBoardPresentation.hpp"
#include "games/checkers/visuals/tests/CheckersCatalogueModels.hpp"

#include "platform/headless/LocalMatchFixture.hpp"

#include "bench/support/TableFrames.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace checkers;
using Seat = platform::PlayerSlotState<Checkers>;

// A record of `count` moves, each the first legal move of its position (it captures often).
CheckersGameStateData record(int count) {
    CheckersGameState state = CheckersGameState::fromMoves(Checkers::defaultConfiguration(), {});
    for (int i = 0; i < count && !state.isOver(); ++i)
        state = state.applying(state.possibleMoves().front());
    return state.stateData();
}

// One device with the real table: a person in both seats, so nothing moves unless asked.
struct Table : platform::LocalMatchFixture<CheckersMatchTraits> {
    std::shared_ptr<host::Entity> root = host::Entity::make("game root");
    std::shared_ptr<CheckersBoardPresentation> board;

    // The table from models already loaded.
    explicit Table(const CheckersAssetManifest& models)
        : LocalMatchFixture({Seat::localSingleplayer(), Seat::localSingleplayer()}) {
        board = std::make_shared<CheckersBoardPresentation>(models, root, CheckersBoardServices{});
        presentation = board;
    }
};

// One frame of the table mid-match while a capture plays (rendering excluded).
void frameUpdateMidMatch(benchmark::State& state) {
    const CheckersAssetManifest models = testing::catalogueBoardModels();
    CheckersGameStateData moves = record(30);
    const CheckersMoveData next = moves.moves.back();
    moves.moves.pop_back();
    Table table(models);
    table.start({CheckersCreateSessionMessageData::runningGame{moves, host::UUID::random()}});
    // Start the move again so that every frame has a piece in motion.
    bench::tickWhileReplaying(state, table, 30, [&] {
        table.instance->game->start(
            {CheckersCreateSessionMessageData::runningGame{moves, host::UUID::random()}});
        table.instance->game->performNetworkedMove(next.from.x, next.from.y, next.to.x, next.to.y);
    });
}
BENCHMARK(frameUpdateMidMatch)->Unit(benchmark::kMicrosecond);

// From creation data to a table ready for its first frame: the theme's models read from the
// generated files, the board, 64 squares with their glows and 24 pieces built, the record
// replayed and checked, one frame ticked (no GPU upload).
void loadToFirstFrame(benchmark::State& state) {
    const CheckersGameStateData moves = record(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Table table(testing::catalogueBoardModels());
        table.start({CheckersCreateSessionMessageData::runningGame{moves, host::UUID::random()}});
        table.instance->tick(1.0 / 60.0);
        benchmark::DoNotOptimize(table.instance->game->gameState().moves().size());
    }
}
BENCHMARK(loadToFirstFrame)->Arg(0)->Arg(40)->Unit(benchmark::kMillisecond);

} // namespace
