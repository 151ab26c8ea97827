#include "games/checkers/session/CheckersGameInstance.hpp"
#include "games/checkers/session/SilentCheckersTable.hpp"
#include "games/checkers/visuals/CheckersBoardPresentation.hpp"
#include "games/checkers/visuals/tests/CheckersCatalogueModels.hpp"

#include "host/async/TestMainLoop.hpp"
#include "platform/headless/HeadlessSeatTable.hpp"
#include "platform/network/SingleplayerNetwork.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace checkers;

// A record of `count` moves, each the first legal move of its position (it captures often).
CheckersGameStateData record(int count) {
    CheckersGameState state = CheckersGameState::fromMoves(Checkers::defaultConfiguration(), {});
    for (int i = 0; i < count && !state.isOver(); ++i)
        state = state.applying(state.possibleMoves().front());
    return state.stateData();
}

struct Table {
    host::TestMainLoop loop;
    std::shared_ptr<platform::SingleplayerNetwork<Checkers>> network =
        std::make_shared<platform::SingleplayerNetwork<Checkers>>();
    std::shared_ptr<platform::EmberwickGameNetworkSender<Checkers>> sender =
        std::make_shared<platform::EmberwickGameNetworkSender<Checkers>>(network);
    platform::HeadlessSeatTable<Checkers> seats = platform::HeadlessSeatTable<Checkers>::make(
        sender,
        {platform::PlayerSlotState<Checkers>::localSingleplayer(),
         platform::PlayerSlotState<Checkers>::localSingleplayer()},
        true);
    std::shared_ptr<host::Entity> root = host::Entity::make("game root");
    std::shared_ptr<CheckersBoardPresentation> board;
    std::shared_ptr<CheckersGameInstance> instance;

    // The table from models already loaded, and the match of `data` on it.
    void start(const CheckersAssetManifest& models, const CheckersGameStateData& data) {
        board = std::make_shared<CheckersBoardPresentation>(models, root, CheckersBoardServices{});
        instance = CheckersGameInstance::create(
            {Checkers::defaultConfiguration(),
             platform::GamePlayerSlots<Checkers>{seats.slots},
             CheckersNetworkSender<Checkers>{sender},
             board,
             std::make_shared<SilentCheckersPages>(),
             nullptr,
             nullptr,
             {}},
            {CheckersCreateSessionMessageData::runningGame{data, host::UUID::random()}});
    }
    ~Table() {
        seats.bots->cancelAll();
        loop.runUntilSettled();
    }
};

// One frame of the table mid-match while a capture plays (rendering excluded).
void frameUpdateMidMatch(benchmark::State& state) {
    const CheckersAssetManifest models = testing::catalogueBoardModels();
    CheckersGameStateData moves = record(30);
    const CheckersMoveData next = moves.moves.back();
    moves.moves.pop_back();
    Table table;
    table.start(models, moves);
    int frames = 0;
    for (auto _ : state) {
        if (frames++ % 30 == 0) {
            // Start the move again so that every frame has a piece in motion.
            table.instance->game->start(
                {CheckersCreateSessionMessageData::runningGame{moves, host::UUID::random()}});
            table.instance->game->performNetworkedMove(next.from.x, next.from.y, next.to.x, next.to.y);
        }
        table.instance->tick(1.0 / 60.0);
    }
}
BENCHMARK(frameUpdateMidMatch)->Unit(benchmark::kMicrosecond);

// From creation data to a table ready for its first frame: the theme's models read from the
// generated files, the board, 64 squares with their glows and 24 pieces built, the record
// replayed and checked, one frame ticked (no GPU upload).
void loadToFirstFrame(benchmark::State& state) {
    const CheckersGameStateData moves = record(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Table table;
        table.start(testing::catalogueBoardModels(), moves);
        table.instance->tick(1.0 / 60.0);
        benchmark::DoNotOptimize(table.instance->game->gameState().moves().size());
    }
}
BENCHMARK(loadToFirstFrame)->Arg(0)->Arg(40)->Unit(benchmark::kMillisecond);

} // namespace
