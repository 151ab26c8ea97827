#include "games/reversi/session/ReversiHeadlessMatch.hpp"
#include "games/reversi/session/ReversiNetworkReceiver.hpp"
#include "games/reversi/visuals/ReversiBoardPresentation.hpp"
#include "games/reversi/visuals/tests/PlainModels.hpp"

#include "platform/headless/LocalMatchFixture.hpp"

#include "bench/support/TableFrames.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace reversi;
using Seat = platform::PlayerSlotState<Reversi>;

// A record of `placements` moves of the hard bot against itself.
std::vector<PlayerMoveData> record(int placements) {
    ReversiMatchReferee referee;
    std::vector<PlayerMoveData> moves(openingMoves.begin(), openingMoves.end());
    const ReversiBot bot;
    while (!referee.isMatchOver() && static_cast<int>(moves.size()) < 4 + placements) {
        const int seat = referee.seatToMove();
        if (const auto tile = bot.chooseMove(referee.ruleKeeper(), seat, ReversiBotPlan{5, false, true})) {
            referee.place(seat, *tile);
            moves.push_back({seat, *tile});
        } else {
            referee.pass(seat);
        }
    }
    return moves;
}

// One device with the real table: the player against the hard bot.
struct Table : platform::LocalMatchFixture<ReversiMatchTraits> {
    std::shared_ptr<host::Entity> root = host::Entity::make("game root");
    std::shared_ptr<ReversiBoardPresentation> board =
        std::make_shared<ReversiBoardPresentation>(testing::plainModels(), root, false);

    Table()
        : LocalMatchFixture({Seat::localSingleplayer(),
                             Seat::ai(platform::EmberwickAIConfiguration::hard(), platform::AIColor::red)}) {
        presentation = board;
    }
};

// One frame of the table mid-match while a placement and its flips play (rendering excluded).
void frameUpdateMidMatch(benchmark::State& state) {
    Table table;
    auto moves = record(30);
    const PlayerMoveData next = moves.back();
    moves.pop_back();
    table.start({ReversiGameCreationData::runningGame{{moves}, host::UUID::random()}});
    // Start the move again so that every frame has discs in motion.
    bench::tickWhileReplaying(state, table, 60, [&] {
        table.instance->startMatch({ReversiGameCreationData::runningGame{{moves}, host::UUID::random()}});
        table.instance->didRecievePlaceDisk(next.playerID, next.tileIndex);
    });
}
BENCHMARK(frameUpdateMidMatch)->Unit(benchmark::kMicrosecond);

// From creation data to a table ready for its first frame: the static scene, 64 tiles and
// discs, the record replayed and checked (models are stand-in entities, already loaded).
void loadToFirstFrame(benchmark::State& state) {
    const auto moves = record(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Table table;
        table.start({ReversiGameCreationData::runningGame{{moves}, host::UUID::random()}});
        table.instance->tick(1.0 / 60.0);
        benchmark::DoNotOptimize(table.instance->networkedData().moves.size());
    }
}
BENCHMARK(loadToFirstFrame)->Arg(0)->Arg(40)->Unit(benchmark::kMicrosecond);

} // namespace
