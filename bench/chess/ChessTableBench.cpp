#include "games/chess/game/ChessSessionFactory.hpp"
#include "games/chess/session/ChessHeadlessMatch.hpp"
#include "games/chess/visuals/ChessBoardPresentation.hpp"
#include "games/chess/visuals/tests/ChessEmptyModels.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/testing/TemporaryFolder.hpp"
#include "platform/headless/LocalMatchFixture.hpp"

#include "bench/support/TableFrames.hpp"
#include "runner/tests/CatalogueLoadedManifest.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace chess;
using Seat = platform::PlayerSlotState<Chess>;

// One device with the real table: a person in both seats, so nothing moves unless asked.
struct Table : platform::LocalMatchFixture<ChessMatchTraits> {
    std::shared_ptr<host::Entity> root = host::Entity::make("game root");
    std::shared_ptr<ChessBoardPresentation> board;

    Table(const ChessAssetManifest& assets, const ChessCreateSessionMessageData& data)
        : LocalMatchFixture({Seat::localSingleplayer(), Seat::localSingleplayer()}) {
        board = ChessBoardPresentation::make(assets, root);
        presentation = board;
        start(data);
    }
};

// One frame of the table mid-match while a capture plays (rendering excluded): the move is
// played again every 60 frames so that every frame has a piece in motion.
void frameUpdateMidMatch(benchmark::State& state) {
    auto data = makeNewGameCreationData();
    Table table(chess::testing::emptyModels(), data);
    const HumanMove moves[] = {
        {4, 1, 4, 3, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}},
        {3, 6, 3, 4, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}},
    };
    for (const auto& move : moves)
        table.instance->receiveStateUpdate({ChessStateUpdateType{ChessStateUpdateType::humanMove{move, {}}}});
    const auto beforeCapture = table.instance->currentCreationData();
    const HumanMove capture{4, 3, 3, 4, {1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};
    bench::tickWhileReplaying(state, table, 60, [&] {
        table.instance->restart(beforeCapture, platform::GamePlayerSlots<Chess>{table.slots});
        table.instance->receiveStateUpdate(
            {ChessStateUpdateType{ChessStateUpdateType::humanMove{capture, {}}}});
    });
}
BENCHMARK(frameUpdateMidMatch)->Unit(benchmark::kMicrosecond);

// From nothing to the first frame of a match: the skin loaded through a fresh session loader
// (no cache), the table built and the opening placed. Argument: the skin id.
void sessionLoadToFirstFrame(benchmark::State& state) {
    const host::testing::TemporaryFolder dir("playden-chess-bench");
    const ChessGameConfiguration configuration{state.range(0)};
    for (auto _ : state) {
        host::TestMainLoop loop;
        const auto manifest = runner::testing::loadCatalogueManifest<Chess>(loop, dir, configuration);
        Table table(manifest, makeNewGameCreationData());
        table.instance->tick(1.0 / 60.0);
        benchmark::DoNotOptimize(table.board->pieceEntity(1));
    }
}
BENCHMARK(sessionLoadToFirstFrame)->Arg(3)->Arg(0)->Unit(benchmark::kMillisecond);

} // namespace
