#include "games/hearts/session/HeartsHeadlessMatch.hpp"
#include "games/hearts/session/HeartsNetworkReceiver.hpp"
#include "games/hearts/visuals/HeartsTablePresentation.hpp"

#include "platform/headless/LocalMatchFixture.hpp"

#include "bench/support/TableFrames.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace hearts;
using Seat = platform::PlayerSlotState<Hearts>;

// Stand-in entities for every model: the table's own work without loading files.
HeartsAssetManifest plainManifest() {
    HeartsAssetManifest manifest;
    for (const cards::Rank rank : cards::allRanks) {
        for (const cards::Suit suit : cards::allSuits) {
            manifest.cards[rank][suit] = {{}, host::Entity::make("card")};
        }
    }
    manifest.cardTray = {{}, host::Entity::make("tray")};
    return manifest;
}

// A table `moves` drops into a match from the seed, each acting seat playing its first card.
HeartsGameStateData stateAfter(int moves) {
    HeartsMatchReferee table(99);
    for (int n = 0; n < moves && !table.isMatchOver(); ++n) {
        const std::int64_t seat = table.seatsToAct().front();
        table.drop({table.movableCards(seat).front()}, *table.nextPileFor(seat));
    }
    return table.state();
}

// One device with the real table: the player against three hard bots.
struct Table : platform::LocalMatchFixture<HeartsMatchTraits> {
    std::shared_ptr<host::Entity> root = host::Entity::make("game root");
    HeartsAssetManifest manifest = plainManifest();

    Table()
        : LocalMatchFixture({Seat::localSingleplayer(), hardBot(platform::AIColor::red),
                             hardBot(platform::AIColor::yellow), hardBot(platform::AIColor::blue)}) {}

    // A fresh table and instance on the running match of `state`; the last one stops receiving.
    void start(const HeartsGameStateData& state) {
        if (instance) {
            instance->tearDown();
            receiving.cancel();
        }
        presentation = HeartsTablePresentation::make(manifest, root, {true, false, false, false});
        LocalMatchFixture::start({HeartsCreateSessionMessageData::runningGame{host::UUID::random(), state}});
    }
    static Seat hardBot(platform::AIColor color) {
        return Seat::ai(platform::EmberwickAIConfiguration::hard(), color);
    }
};

// One frame of the table mid-match while a completed trick moves to its taker (rendering
// excluded).
void frameUpdateMidMatch(benchmark::State& state) {
    Table table;
    const HeartsGameStateData before = stateAfter(12 + 4 * 5 + 3);
    HeartsMatchReferee referee = *HeartsMatchReferee::fromState(before, nullptr);
    const std::int64_t seat = referee.seatsToAct().front();
    const auto card = referee.movableCards(seat).front();
    // Start the trick's last card again so that every frame has cards in motion.
    bench::tickWhileReplaying(state, table, 90, [&] {
        table.start(before);
        table.instance->game->performNetworkedMove({card}, HeartsPile::trick(seat));
    });
}
BENCHMARK(frameUpdateMidMatch)->Unit(benchmark::kMicrosecond);

// From creation data to a table ready for its first frame: 52 cards and the trays built, the
// state checked and laid out (models are stand-in entities, already loaded).
void loadToFirstFrame(benchmark::State& state) {
    const HeartsGameStateData running = stateAfter(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Table table;
        table.start(running);
        table.instance->tick(1.0 / 60.0);
        benchmark::DoNotOptimize(table.instance->isPlaying());
    }
}
BENCHMARK(loadToFirstFrame)->Arg(0)->Arg(60)->Unit(benchmark::kMicrosecond);

} // namespace
