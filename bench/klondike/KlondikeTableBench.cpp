#include "games/klondike/game/KlondikeSessionFactory.hpp"
#include "games/klondike/rules/KlondikeDeal.hpp"
#include "games/klondike/session/KlondikeGameInstance.hpp"
#include "games/klondike/session/SilentKlondikeTable.hpp"
#include "games/klondike/visuals/KlondikeTablePresentation.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/testing/TemporaryFolder.hpp"
#include "platform/network/SingleplayerNetwork.hpp"

#include "bench/support/TableFrames.hpp"
#include "runner/tests/CatalogueLoadedManifest.hpp"

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

using namespace klondike;

// Stand-in entities for every model: the table's own work without loading files.
KlondikeAssetManifest plainManifest() {
    KlondikeAssetManifest manifest;
    for (const cards::Rank rank : cards::allRanks) {
        for (const cards::Suit suit : cards::allSuits) {
            manifest.cards[rank][suit] = {{}, host::Entity::make("card")};
        }
    }
    for (platform::QFModel* model :
         {&manifest.dropSpot, &manifest.stockPilePlaceholder, &manifest.foundationPileIdleClubs,
          &manifest.foundationPileIdleHearts, &manifest.foundationPileIdleSpades,
          &manifest.foundationPileIdleDiamonds}) {
        *model = {{}, host::Entity::make("place")};
    }
    return manifest;
}

// A table some draws into a match from the seed.
KlondikeGameStateData stateAfterDraws(int draws) {
    KlondikeMatchReferee table(6466, KlondikeGameMode::oneCardDraw);
    for (int n = 0; n < draws; ++n) {
        table.draw();
    }
    return table.state();
}

struct Table {
    host::TestMainLoop loop;
    std::shared_ptr<platform::SingleplayerNetwork<Klondike>> network =
        std::make_shared<platform::SingleplayerNetwork<Klondike>>();
    std::shared_ptr<platform::EmberwickGameNetworkSender<Klondike>> sender =
        std::make_shared<platform::EmberwickGameNetworkSender<Klondike>>(network);
    std::shared_ptr<host::Entity> root = host::Entity::make("game root");
    KlondikeAssetManifest manifest = plainManifest();
    std::shared_ptr<KlondikeGameInstance> instance;

    void start(const KlondikeCreateSessionMessageData& data) {
        if (instance) {
            instance->tearDown();
        }
        auto view = KlondikeTablePresentation::make(manifest, root, KlondikeGameMode::oneCardDraw);
        instance = KlondikeGameInstance::create({KlondikeGameConfiguration{},
                                                 KlondikeNetworkSender<Klondike>{sender},
                                                 view,
                                                 std::make_shared<SilentKlondikePages>(),
                                                 nullptr,
                                                 nullptr,
                                                 nullptr,
                                                 {},
                                                 nullptr,
                                                 nullptr,
                                                 nullptr},
                                                data);
    }
    ~Table() { loop.runUntilSettled(); }
};

// One frame of the table mid-match while the waste turns back over into the stock, every card of
// it moving (rendering excluded).
void frameUpdateMidMatch(benchmark::State& state) {
    Table table;
    const KlondikeGameStateData before = stateAfterDraws(24);
    bench::tickWhileReplaying(state, table, 60, [&] {
        table.start({KlondikeCreateSessionMessageData::runningGame{host::UUID::random(), before}});
        table.instance->game->perform({KlondikeStateUpdateMessageData::drawNewCardFromStock{}});
    });
}
BENCHMARK(frameUpdateMidMatch)->Unit(benchmark::kMicrosecond);

// From creation data to the first frame of a session: the deck theme's 52 cards, the places, the
// drop spots and the sound groups loaded from the forge's files by a fresh asset loader, the
// table built, the match dealt or laid out, one frame ticked. Arg 0 deals a seed, arg 1 resumes
// a running table.
void loadSessionToFirstFrame(benchmark::State& state) {
    const bool running = state.range(0) != 0;
    const KlondikeCreateSessionMessageData data =
        running ? KlondikeCreateSessionMessageData{KlondikeCreateSessionMessageData::runningGame{
                      host::UUID::random(), stateAfterDraws(10)}}
                : KlondikeCreateSessionMessageData{
                      KlondikeCreateSessionMessageData::newGame{host::UUID::random(), 6466}};
    const host::testing::TemporaryFolder home("playden-klondike-bench");
    for (auto _ : state) {
        Table table;
        table.manifest = runner::testing::loadCatalogueManifest<Klondike>(table.loop, home,
                                                                          Klondike::defaultConfiguration());
        table.start(data);
        table.instance->tick(1.0 / 60.0);
        benchmark::DoNotOptimize(table.instance->isPlaying());
    }
}
BENCHMARK(loadSessionToFirstFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
