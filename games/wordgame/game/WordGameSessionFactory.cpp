#include "games/wordgame/game/WordGameSessionFactory.hpp"

#include "games/wordgame/assets/WordGameAudioGroups.hpp"
#include "games/wordgame/assets/catalogue/WordGame3DAssetsSmall.hpp"
#include "games/wordgame/game/WordGameOverlayTable.hpp"
#include "games/wordgame/screens/WordGameScreenServices.hpp"
#include "games/wordgame/visuals/WordGameTypewriter.hpp"

#include "platform/assets/QFAssetLoadError.hpp"

namespace runner {
namespace {

namespace Catalogue = wordgame::WordGame3DAssetsSmall;

} // namespace

host::Task<wordgame::WordGameAssetManifest>
GameSessionFactory<wordgame::WordGame>::loadAssetManifest(std::shared_ptr<SessionAssetLoader> loader,
                                                          const wordgame::Configuration& configuration) {
    SessionKlumpDefinition definition;
    // The star keeps its node and clip, and the meter its jointed bar.
    definition.modelsWithHierarchy = {Catalogue::wordGameTypewriterTypewriterTypewriterModel(),
                                      Catalogue::wordGameTypewriterTypewriterMeterModel(),
                                      Catalogue::wordGameStarsStarsUnlitStarsModel()};
    definition.modelsFlattened = {
        Catalogue::wordGameTypewriterShadowTypewriterShadowTypewriterShadowModel(),
        Catalogue::wordGameKeysKeyKeyLetterModel(),
        Catalogue::wordGameKeysKeyKeyLetterCenterModel(),
        Catalogue::wordGamePaperPaperModel(),
        Catalogue::wordGameKeysKeyKeyShuffleModel(),
        Catalogue::wordGameKeysKeyKeyEnterModel(),
        Catalogue::wordGameKeysKeyKeyDeleteModel(),
        Catalogue::wordGameTypewriterTypewriterKeyHintModel(),
        Catalogue::wordGameTypewriterTypewriterTypewriterPopupBoxModel(),
        Catalogue::wordGameTypewriterTypewriterLevelCircleModel(),
    };
    definition.audioGroups = {wordgame::WordGameAudioGroups::keyUp(), wordgame::WordGameAudioGroups::keyDown(),
                              wordgame::WordGameAudioGroups::foundWord()};
    SessionKlump klump = co_await loader->loadAssetKlump(definition);
    auto flat = [&](std::size_t i) { return klump.modelFlattened(definition.modelsFlattened[i]).entity; };
    wordgame::WordGameAssetManifest::Models models;
    models.typewriter = klump.modelWithHierarchy(definition.modelsWithHierarchy[0]).entity;
    models.meter = klump.modelWithHierarchy(definition.modelsWithHierarchy[1]).entity;
    models.typewriterShadow = flat(0);
    models.key = flat(1);
    models.mustUseKey = flat(2);
    models.paper = flat(3);
    models.shuffleButton = flat(4);
    models.submitButton = flat(5);
    models.deleteButton = flat(6);
    models.hintButton = flat(7);
    models.popupBox = flat(8);
    models.starParticle = klump.modelWithHierarchy(definition.modelsWithHierarchy[2]).entity;
    models.levelCircle = flat(9);
    try {
        auto manifest = wordgame::WordGameAssetManifest::fromModels(models, configuration);
        // A silent loader has no groups: the keys then click without sound.
        manifest.keyUpSound = klump.audioGroup(definition.audioGroups[0]);
        manifest.keyDownSound = klump.audioGroup(definition.audioGroups[1]);
        manifest.foundWordSound = klump.audioGroup(definition.audioGroups[2]);
        co_return manifest;
    } catch (const wordgame::WordGameAssetError& error) {
        throw platform::QFAssetLoadError(platform::QFAssetLoadError::internalError{"WordGame typewriter", error.what()});
    }
}

host::Task<std::shared_ptr<wordgame::WordGameEntryPoint>>
GameSessionFactory<wordgame::WordGame>::makeGameInstance(GameInstanceServices<wordgame::WordGame> services) {
    if (services.pointsOfInterest) {
        // The whole typewriter from above and in front: the keys below, the paper behind them.
        services.pointsOfInterest->setPointOfInterest(PointOfInterest(
            {{-0.17f, 0.0f, 0.3f}, {0.17f, 0.28f, -0.05f}}, PointOfInterest::Priority::game,
            glm::normalize(glm::vec3(0.0f, 0.6f, 0.3f)), 0.0f, PointOfInterest::Perspective::normal,
            PointOfInterest::Focus::average()));
    }
    std::weak_ptr<platform::EmberwickGameNetworkSender<wordgame::WordGame>> sender = services.networkSender;
    // Held strongly: the save service holds the puzzle only weakly, and without an owner here
    // it would be gone before the first save.
    std::shared_ptr<platform::GameSaveService<wordgame::WordGame>> saveService = services.saveService;
    wordgame::WordGameEntryPoint::Dependencies dependencies;
    dependencies.configuration = services.configuration;
    dependencies.send = [sender](const wordgame::UpdateMessage& update) {
        if (auto s = sender.lock())
            s->send(update);
    };
    dependencies.save = [saveService] {
        if (saveService)
            saveService->save();
    };
    auto assets = services.assets;
    auto root = services.gameRoot;
    auto coordinator = services.inputCoordinator;
    // Without an in-game interface (a runner made for tests) the typewriter shows the puzzle alone.
    std::shared_ptr<wordgame::WordGameUIController> controller;
    if (services.inGameUI)
        controller = wordgame::WordGameUIController::create(services.inGameUI);
    auto notices = std::make_shared<wordgame::WordGameHintNotices>(
        wordgame::WordGameScreenServices::standard()->reminders, services.notices, dependencies.now);
    const auto reports = wordgame::WordGameReports::forSession(services.achievementManager, services.leaderboardLedger,
                                                               services.analytics);
    auto entry = wordgame::WordGameEntryPoint::create(dependencies, services.creationData, [&](const auto& state) {
        using L = typename std::decay_t<decltype(state.pendingWord)>::value_type;
        auto typewriter = std::static_pointer_cast<wordgame::WordGameTable<L>>(
            wordgame::WordGameTypewriter<L>::create(*assets, root, state, coordinator));
        return std::static_pointer_cast<wordgame::WordGameTable<L>>(
            std::make_shared<wordgame::WordGameOverlayTable<L>>(typewriter, controller, notices, state, reports));
    });
    if (services.saveService)
        services.saveService->setInstance(entry);
    co_return entry;
}

} // namespace runner
