// The yacht table's costs: one frame's update mid-match (dice actions, pad page, pivot; no
// rendering), and a session from its loaded models to its first frame.
#include "games/yacht/assets/catalogue/Yacht3DAssetsSmall.hpp"
#include "games/yacht/session/YachtGameInstance.hpp"
#include "platform/headless/HeadlessSeatTable.hpp"
#include "games/yacht/session/YachtNetworkReciever.hpp"
#include "games/yacht/visuals/YachtTablePresentation.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/scene/ModelLoader.hpp"
#include "host/scene/Scene.hpp"
#include "host/storage/ResourceURL.hpp"
#include "platform/network/InGameReceiveLoop.hpp"
#include "platform/network/SingleplayerNetwork.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace yacht;

// Pairs the asset's definition with the entity loaded from its mesh file. The catalogue gives a
// URL, while `loadModel` takes a path, hence the conversion in between.
platform::QFModel load(const platform::QFModelAsset& asset) {
    return {asset.modelDefinition,
            host::loadModel(host::resourceFilePath(asset.modelDefinition.meshName.url).string()).entity};
}

// Filled while still mutable, then returned as a pointer to const, so the table can share the
// manifest but not change it.
std::shared_ptr<const YachtAssetManifest> loadAssets() {
    auto manifest = std::make_shared<YachtAssetManifest>();
    manifest->dice = load(Yacht3DAssetsSmall::yachtDiceClassicUnlockedDiceModel());
    manifest->diceLock = load(Yacht3DAssetsSmall::yachtDiceLockYachtDicePadlockModel());
    manifest->scoresheetPadModel = load(Yacht3DAssetsSmall::yachtScorePadYachtScorePadModel());
    return manifest;
}

// A whole session in memory: network, seats, game instance and receive loop on a hand-driven main
// loop. Members are destroyed in reverse order of declaration, so `loop`, declared first, outlives
// the objects that may still have work queued on it.
struct Table {
    host::TestMainLoop loop;
    std::shared_ptr<host::Scene> scene = std::make_shared<host::Scene>();
    std::shared_ptr<host::Entity> root = host::Entity::make("game root");
    std::shared_ptr<platform::SingleplayerNetwork<Yacht>> network =
        std::make_shared<platform::SingleplayerNetwork<Yacht>>();
    std::shared_ptr<platform::EmberwickGameNetworkSender<Yacht>> sender =
        std::make_shared<platform::EmberwickGameNetworkSender<Yacht>>(network);
    // Seat 0 is the local player, seat 1 the hard bot. This initialiser reads `sender`, which
    // itself reads `network`, so the three must stay declared in this order.
    platform::HeadlessSeatTable<Yacht> seats = platform::HeadlessSeatTable<Yacht>::make(
        sender,
        {platform::PlayerSlotState<Yacht>::localSingleplayer(),
         platform::PlayerSlotState<Yacht>::ai(platform::EmberwickAIConfiguration::hard(),
                                              platform::AIColor::blue)},
        true, {}, nullptr, YachtGameConfiguration{});
    std::shared_ptr<YachtGameInstance> instance;
    std::shared_ptr<YachtTablePresentation> game;
    host::TaskHandle<platform::ConnectionReturnReason> receiving;

    explicit Table(std::shared_ptr<const YachtAssetManifest> assets) {
        scene->addAnchor(root);
        YachtGameInstance::Dependencies deps;
        deps.playerSlots = platform::GamePlayerSlots<Yacht>{seats.slots};
        deps.networkSender = sender;
        YachtTablePresentation::Setup tableSetup;
        tableSetup.assets = std::move(assets);
        tableSetup.rootEntity = root;
        // The callback is the only place where `game` is set, so `game` is null until the table
        // has been made. It captures `this`, so a Table must stay at its address.
        deps.makeTable = YachtTablePresentation::maker(
            std::move(tableSetup),
            [this](const std::shared_ptr<YachtTablePresentation>& made) { game = made; });
        instance = YachtGameInstance::create(std::move(deps),
                                             {YachtCreateSessionMessageData::newGame{host::UUID::random()}});
        // The receiver is built from `instance`, so the instance has to exist before this point.
        platform::InGameReceiveContext<Yacht> context{Yacht::makeNetworkReceiver(instance),
                                                      network->localParticipant(),
                                                      nullptr,
                                                      seats.slots,
                                                      nullptr,
                                                      nullptr,
                                                      nullptr};
        // The handle is kept as a member so that the destructor can cancel the receive loop.
        receiving = host::spawn(platform::receiveInGame<Yacht>(network, context));
        // Lets the work queued so far run before the constructor returns, since the benchmarks use
        // `game` right afterwards.
        loop.runUntilIdle();
    }
    // The instance goes first, then the bots and the receive loop are cancelled. The loop runs
    // last, so that cancelled tasks can finish while the members they refer to still exist.
    ~Table() {
        instance->tearDown();
        seats.bots->cancelAll();
        receiving.cancel();
        loop.runUntilSettled();
    }
    // One step of 1/60 s. The loop's clock moves and the work that came due is run before the
    // tick, so the tick sees its results.
    void frame() {
        loop.advance(1.0 / 60.0);
        loop.runUntilSettled();
        instance->tick(1.0 / 60.0);
    }
};

// A player against the hard bot, the player throwing at once and marking the first open row:
// every frame of a match, flights, alignments, turn changes and the pad's pages included.
void BM_YachtTableFrameMidMatch(benchmark::State& state) {
    // Made before the timed loop, so loading the models does not count towards the frame time.
    Table table(loadAssets());
    auto& game = *table.game;
    for (auto _ : state) {
        const auto& pad = game.scorePad()->data();
        // `activeSeat` is dereferenced and the first possible score read below, so both must be
        // known to exist before the mark is sent.
        if (pad.pressable && pad.activeSeat && !pad.possibleScores.empty()) {
            game.scorePad()->confirmedCategory.send({*pad.activeSeat, pad.possibleScores.begin()->first});
        } else if (!game.diceThrowHandler()->isBusy()) {
            // Reached only when nothing can be marked and no throw is under way; in the remaining
            // frames the player does nothing and time simply passes.
            game.throwDice();
        }
        table.frame();
    }
    state.counters["round"] = static_cast<double>(game.engine().realState.currentRound);
}
// 6000 frames of 1/60 s are 100 seconds of play. The fixed count makes each run cover that same
// length instead of one chosen by the timer.
BENCHMARK(BM_YachtTableFrameMidMatch)->Unit(benchmark::kMicrosecond)->Iterations(6000);

// From reading the models to the first frame drawn: the catalogue's files, the table, the dice,
// the pad and its first page.
void BM_YachtSessionToFirstFrame(benchmark::State& state) {
    for (auto _ : state) {
        // Made inside the loop on purpose: building the table is what is measured. Its destructor
        // runs at the end of the iteration and is timed as well.
        Table table(loadAssets());
        table.frame();
        // Uses the page's generation so that the read cannot be optimised away.
        benchmark::DoNotOptimize(table.game->scorePad()->pageTexture()->generation());
    }
}
BENCHMARK(BM_YachtSessionToFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace

// Defines `main` for the benchmarks linked into this program, so no other file linked with it may
// define one.
BENCHMARK_MAIN();
