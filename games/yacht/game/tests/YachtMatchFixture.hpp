#pragma once

// One yacht match on one device: the loop-back network of a single-player game, the seat table
// with the bot executor, the in-game receive loop, the table on a scene built from the real
// catalogue models, and silent pages.

#include "games/yacht/assets/catalogue/Yacht3DAssetsSmall.hpp"
#include "games/yacht/session/YachtGameInstance.hpp"
#include "games/yacht/session/YachtNetworkReciever.hpp"
#include "games/yacht/visuals/YachtTablePresentation.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/scene/ModelLoader.hpp"
#include "host/scene/Scene.hpp"
#include "host/storage/ResourceURL.hpp"
#include "platform/headless/HeadlessSeatTable.hpp"
#include "platform/headless/PlayOnlyWhenDue.hpp"
#include "platform/network/InGameReceiveLoop.hpp"
#include "platform/network/SingleplayerNetwork.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace yacht::testing {

inline platform::QFModel loadModel(const platform::QFModelAsset& asset) {
    auto result = host::loadModel(host::resourceFilePath(asset.modelDefinition.meshName.url).string());
    EXPECT_TRUE(result) << result.error;
    return {asset.modelDefinition, result.entity};
}

// The manifest from the catalogue's files (models only; materials stay as the files have them).
inline std::shared_ptr<const YachtAssetManifest> catalogueAssets() {
    static const auto assets = [] {
        auto manifest = std::make_shared<YachtAssetManifest>();
        manifest->dice = loadModel(Yacht3DAssetsSmall::yachtDiceClassicUnlockedDiceModel());
        manifest->diceLock = loadModel(Yacht3DAssetsSmall::yachtDiceLockYachtDicePadlockModel());
        manifest->scoresheetPadModel = loadModel(Yacht3DAssetsSmall::yachtScorePadYachtScorePadModel());
        manifest->scoresheetPointerModel =
            loadModel(Yacht3DAssetsSmall::yachtScorePointerScorePointerModel());
        manifest->scoresheetHoverModel = loadModel(Yacht3DAssetsSmall::yachtScoreHoverHoverModel());
        manifest->scoresheetHighlightBGModel =
            loadModel(Yacht3DAssetsSmall::yachtScoreHighlightHighlightBGModel());
        manifest->scoresheetHighlightColumnModel =
            loadModel(Yacht3DAssetsSmall::yachtScoreHighlightHighlightColumnModel());
        manifest->scoresheetHighlightRowModel =
            loadModel(Yacht3DAssetsSmall::yachtScoreHighlightHighlightRowModel());
        manifest->scoresheetHighlightFrameModel =
            loadModel(Yacht3DAssetsSmall::yachtScoreHighlightHighlightFrameModel());
        manifest->scoresheetHighlightFrameBGModel =
            loadModel(Yacht3DAssetsSmall::yachtScoreHighlightHighlightFrameBGModel());
        return std::shared_ptr<const YachtAssetManifest>(manifest);
    }();
    return assets;
}

// A page that draws nothing: the tests look at the data, not at the picture.
inline host::RgbaBitmap blankPage(const YachtScoreSheetData&) {
    return {1, 1, {255, 255, 255, 255}};
}

struct RecordingSaveService final : platform::GameSaveService<Yacht> {
    int saves = 0;
    int finishes = 0;
    void save() override { ++saves; }
    void finish() override { ++finishes; }
    void setInstance(const std::shared_ptr<YachtGameInstance>&) override {}
};

inline platform::PlayerSlotState<Yacht> localSeat() {
    return platform::PlayerSlotState<Yacht>::localSingleplayer();
}
inline platform::PlayerSlotState<Yacht>
botSeat(platform::EmberwickAIConfiguration level = platform::EmberwickAIConfiguration::medium(),
        platform::AIColor color = platform::AIColor::red) {
    return platform::PlayerSlotState<Yacht>::ai(level, color);
}

struct YachtMatchFixture {
    host::TestMainLoop loop;
    std::shared_ptr<host::Scene> scene = std::make_shared<host::Scene>();
    std::shared_ptr<host::Entity> root = host::Entity::make("Game Root");
    std::shared_ptr<platform::SingleplayerNetwork<Yacht>> network =
        std::make_shared<platform::SingleplayerNetwork<Yacht>>();
    std::shared_ptr<platform::EmberwickGameNetworkSender<Yacht>> sender =
        std::make_shared<platform::EmberwickGameNetworkSender<Yacht>>(network);
    std::shared_ptr<platform::BotExecutor<Yacht>> bots;
    std::shared_ptr<platform::PlayerSlots<Yacht>> slots;
    std::shared_ptr<RecordingSaveService> saves = std::make_shared<RecordingSaveService>();
    std::vector<platform::Analytics::Result> results;
    std::vector<YachtStateUpdateMessageData> sent;
    std::shared_ptr<YachtGameInstance> instance;
    // The 3D table the instance made.
    std::shared_ptr<YachtTablePresentation> table;
    std::shared_ptr<YachtNetworkReciever> receiver;
    host::TaskHandle<platform::ConnectionReturnReason> receiving;
    std::int64_t seatCount;
    std::shared_ptr<const YachtAssetManifest> assets = catalogueAssets();
    YachtScorePad::Drawer padDrawer = blankPage;
    YachtScorePad::ChannelDrawer padChannels;
    // None: the desktop's.
    std::shared_ptr<YachtScoresheetConfiguration> scoresheetConfiguration;
    // The viewer a picked-up pad floats before; none: no viewer.
    std::shared_ptr<const platform::DevicePoseProvider> devicePoseProvider;
    std::shared_ptr<runner::SimpleAmbientOcclusionHandler> shadows; // none: the dice cast no shadow

    explicit YachtMatchFixture(std::vector<platform::PlayerSlotState<Yacht>> seats = {localSeat(), botSeat()},
                               std::uint64_t botSeed = 7)
        : seatCount(static_cast<std::int64_t>(seats.size())) {
        scene->addAnchor(root);
        YachtGameConfiguration configuration;
        configuration.seats = seatCount;
        auto calculator = std::make_shared<const YachtBotCalculator>(
            configuration,
            std::make_shared<SeededYachtBotRandom>(platform::SeededRandomNumberGenerator(botSeed)));
        auto seating = platform::HeadlessSeatTable<Yacht>::make(sender, std::move(seats), true, {},
                                                                calculator, configuration);
        bots = seating.bots;
        slots = seating.slots;
    }

    ~YachtMatchFixture() {
        bots->cancelAll();
        receiving.cancel();
        loop.runUntilSettled();
        if (instance)
            instance->tearDown();
    }

    void start(const YachtCreateSessionMessageData& creation) {
        YachtGameInstance::Dependencies deps;
        deps.configuration.seats = seatCount;
        deps.playerSlots = platform::GamePlayerSlots<Yacht>{slots};
        deps.networkSender = sender;
        deps.pages = std::make_shared<YachtPages>();
        deps.gameSaveService = saves;
        deps.trackMatchEnd = [this](platform::Analytics::Result r) {
            results.push_back(r);
        };
        YachtTablePresentation::Setup tableSetup;
        tableSetup.assets = assets;
        tableSetup.rootEntity = root;
        tableSetup.padDrawer = padDrawer;
        tableSetup.padChannels = padChannels;
        tableSetup.scoresheetConfiguration = scoresheetConfiguration;
        tableSetup.devicePoseProvider = devicePoseProvider;
        tableSetup.shadows = shadows;
        tableSetup.seed = 99;
        deps.makeTable = YachtTablePresentation::maker(
            std::move(tableSetup),
            [this](const std::shared_ptr<YachtTablePresentation>& made) { table = made; });
        instance = YachtGameInstance::create(std::move(deps), creation);
        receiver = Yacht::makeNetworkReceiver(instance);
        platform::InGameReceiveContext<Yacht> context{
            receiver, network->localParticipant(), nullptr, slots, nullptr, nullptr, nullptr};
        std::shared_ptr<platform::Network<Yacht>> transport = network;
        receiving =
            host::spawn([transport, context] { return platform::receiveInGame<Yacht>(transport, context); });
        loop.runUntilIdle();
    }

    void frame() {
        loop.advance(1.0 / 60.0);
        loop.runUntilSettled();
        instance->tick(1.0 / 60.0);
        loop.runUntilIdle();
    }

    void play(double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0)
            frame();
    }

    // Plays until the predicate holds or the time runs out; whether it held.
    template <typename Predicate> bool playUntil(Predicate done, double seconds) {
        for (double t = 0; t < seconds; t += 1.0 / 60.0) {
            if (done())
                return true;
            frame();
        }
        return done();
    }

    // Plays as the frame loop paces a still table (see PlayOnlyWhenDue.hpp).
    template <typename Predicate>
    std::optional<std::string> stallPlayingOnlyWhenDue(Predicate done, int maxSteps = 5000) {
        return platform::stallPlayingOnlyWhenDue(loop, *instance, std::move(done), 1.0 / 60.0, maxSteps);
    }

    YachtTablePresentation& game() { return *table; }
    const YachtGameState& real() { return game().engine().realState; }
    static YachtCreateSessionMessageData newGame() {
        return {YachtCreateSessionMessageData::newGame{host::UUID::random()}};
    }
};

} // namespace yacht::testing
