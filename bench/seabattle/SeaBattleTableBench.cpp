#include "games/seabattle/rules/SeaBattleBotMatch.hpp"
#include "games/seabattle/session/SeaBattleHeadlessMatch.hpp"
#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"

#include "platform/headless/LocalMatchFixture.hpp"

#include "bench/support/TableFrames.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace seabattle;
using Seat = platform::PlayerSlotState<SeaBattle>;

// A bot match cut at half its missiles: both fleets placed, pegs on both boards, the player
// (seat 0) to fire, the turn open.
SeaBattleGameSerialized midMatch() {
    auto match = playBotMatch(7, {platform::EmberwickAIConfiguration::hard(),
                                  platform::EmberwickAIConfiguration::hard()})
                     .finalState;
    for (auto& board : match.gameDataNetworked.boards)
        board.attackPoints.resize(board.attackPoints.size() / 2);
    match.stateSerialized.value = SeaBattleGameStateSerialized::fighting{{false, 0, 1}};
    return match;
}

// A cell of the far board not fired at yet.
GridPosition freeCell(const SeaBattleGameSerialized& match) {
    const auto& board = match.gameDataNetworked.board(1);
    for (std::int64_t y = 0; y < board.height; ++y)
        for (std::int64_t x = 0; x < board.width; ++x)
            if (std::find(board.attackPoints.begin(), board.attackPoints.end(), GridPosition{x, y}) ==
                board.attackPoints.end())
                return {x, y};
    return {0, 0};
}

// One device with the real table: the player against the hard bot.
struct Table : platform::LocalMatchFixture<SeaBattleMatchTraits> {
    std::shared_ptr<host::Entity> root = host::Entity::make("game root");
    // Stand-in entities for the models: what is measured is the table's own work.
    std::shared_ptr<SeaBattleTablePresentation> table =
        std::make_shared<SeaBattleTablePresentation>(SeaBattleTableModels{}, root);

    Table()
        : LocalMatchFixture({Seat::localSingleplayer(),
                             Seat::ai(platform::EmberwickAIConfiguration::hard(), platform::AIColor::red)}) {
        presentation = table;
    }
};

// One frame of the table mid-match while a missile flies, trails smoke and bursts or splashes
// (rendering excluded).
void frameUpdateMidMatch(benchmark::State& state) {
    Table table;
    const auto match = midMatch();
    const GridPosition cell = freeCell(match);
    table.start(SeaBattleCreateSessionMessageData{match});
    // Start the shot again so that every frame has a missile or its effects in play.
    bench::tickWhileReplaying(state, table, 150, [&] {
        table.instance->applySerializedState(match);
        table.instance->didReceiveAttackPosition(0, 1, cell);
    });
}
BENCHMARK(frameUpdateMidMatch)->Unit(benchmark::kMicrosecond);

// From creation data to a table ready for its first frame: the pools, the radar with its 100
// cells, the ten hulls and every peg of the restored match (models are stand-in entities,
// already loaded).
void loadToFirstFrame(benchmark::State& state) {
    const auto match = midMatch();
    for (auto _ : state) {
        Table table;
        table.start(SeaBattleCreateSessionMessageData{match});
        table.instance->tick(1.0 / 60.0);
        benchmark::DoNotOptimize(table.table->pegCount());
    }
}
BENCHMARK(loadToFirstFrame)->Unit(benchmark::kMicrosecond);

} // namespace
