#include "games/hearts/session/HeartsGameInstance.hpp"
#include "games/hearts/session/SilentHeartsTable.hpp"
#include "games/hearts/visuals/HeartsTablePresentation.hpp"

#include "host/async/TestMainLoop.hpp"
#include "platform/headless/HeadlessSeatTable.hpp"
#include "platform/network/SingleplayerNetwork.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace hearts;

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

struct Table {
    host::TestMainLoop loop;
    std::shared_ptr<platform::SingleplayerNetwork<Hearts>> network =
        std::make_shared<platform::SingleplayerNetwork<Hearts>>();
    std::shared_ptr<platform::EmberwickGameNetworkSender<Hearts>> sender =
        std::make_shared<platform::EmberwickGameNetworkSender<Hearts>>(network);
    platform::HeadlessSeatTable<Hearts> seats = platform::HeadlessSeatTable<Hearts>::make(
        sender,
        {platform::PlayerSlotState<Hearts>::localSingleplayer(),
         platform::PlayerSlotState<Hearts>::ai(platform::EmberwickAIConfiguration::hard(),
                                               platform::AIColor::red),
         platform::PlayerSlotState<Hearts>::ai(platform::EmberwickAIConfiguration::hard(),
                                               platform::AIColor::yellow),
         platform::PlayerSlotState<Hearts>::ai(platform::EmberwickAIConfiguration::hard(),
                                               platform::AIColor::blue)},
        true);
    std::shared_ptr<host::Entity> root = host::Entity::make("game root");
    HeartsAssetManifest manifest = plainManifest();
    std::shared_ptr<HeartsGameInstance> instance;

    void start(const HeartsGameStateData& state) {
        if (instance) {
            instance->tearDown();
        }
        auto view = HeartsTablePresentation::make(manifest, root, {true, false, false, false});
        instance = HeartsGameInstance::create(
            {HeartsGameConfiguration{},
             platform::GamePlayerSlots<Hearts>{seats.slots},
             HeartsNetworkSender<Hearts>{sender},
             view,
             std::make_shared<SilentHeartsPages>(),
             nullptr,
             {},
             nullptr},
            {HeartsCreateSessionMessageData::runningGame{host::UUID::random(), state}});
    }
    ~Table() {
        seats.bots->cancelAll();
        loop.runUntilSettled();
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
    int frames = 0;
    for (auto _ : state) {
        if (frames++ % 90 == 0) {
            // Start the trick's last card again so that every frame has cards in motion.
            table.start(before);
            table.instance->game->performNetworkedMove({card}, HeartsPile::trick(seat));
        }
        table.instance->tick(1.0 / 60.0);
    }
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
