#include "games/wordgame/game/WordGameSessionFactory.hpp"

#include "games/wordgame/assets/WordGameAudioGroups.hpp"
#include "games/wordgame/assets/catalogue/WordGame3DAssetsSmall.hpp"
#include "games/wordgame/game/WordGameHintNotices.hpp"
#include "games/wordgame/game/WordGameSessionTable.hpp"
#include "games/wordgame/game/WordGameUIController.hpp"
#include "games/wordgame/screens/WordGameScreenServices.hpp"
#include "games/wordgame/session/WordGameSaving.hpp"

#include "platform/assets/QFAssetLoadError.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"
#include "runner/SessionAssetRequest.hpp"

namespace runner {
namespace {

namespace Catalogue = wordgame::WordGame3DAssetsSmall;

} // namespace

// Loads the typewriter's models and reads their locators; a file that cannot be loaded or
// a model without the places the table needs throws.
template <>
host::Task<wordgame::WordGameAssetManifest> GameDefinedSessionFactory<wordgame::WordGame>::loadAssetManifest(
    std::shared_ptr<SessionAssetLoader> loader, const wordgame::Configuration& configuration) {
    wordgame::WordGameAssetManifest::Models models;
    std::shared_ptr<platform::QFAudioGroup> keyUp, keyDown, foundWord;
    // Loaded with the others, though nothing of the table shows the lit stars.
    std::shared_ptr<host::Entity> litStars;
    SessionAssetRequest request;
    // The typewriter keeps its locators, the meter its jointed bar, and the unlit star the node its
    // clip moves: a flattened model is one mesh, and its clip would move the clone itself off
    // the place and roll each burst is given.
    request.modelWithHierarchy(models.typewriter, Catalogue::wordGameTypewriterTypewriterTypewriterModel());
    request.modelWithHierarchy(models.meter, Catalogue::wordGameTypewriterTypewriterMeterModel());
    request.modelWithHierarchy(models.starParticle, Catalogue::wordGameStarsStarsUnlitStarsModel());
    request.modelFlattened(models.typewriterShadow,
                           Catalogue::wordGameTypewriterShadowTypewriterShadowTypewriterShadowModel());
    request.modelFlattened(models.key, Catalogue::wordGameKeysKeyKeyLetterModel());
    request.modelFlattened(models.mustUseKey, Catalogue::wordGameKeysKeyKeyLetterCenterModel());
    request.modelFlattened(models.paper, Catalogue::wordGamePaperPaperModel());
    request.modelFlattened(models.shuffleButton, Catalogue::wordGameKeysKeyKeyShuffleModel());
    request.modelFlattened(models.submitButton, Catalogue::wordGameKeysKeyKeyEnterModel());
    request.modelFlattened(models.deleteButton, Catalogue::wordGameKeysKeyKeyDeleteModel());
    request.modelFlattened(models.hintButton, Catalogue::wordGameTypewriterTypewriterKeyHintModel());
    request.modelFlattened(models.popupBox, Catalogue::wordGameTypewriterTypewriterTypewriterPopupBoxModel());
    request.modelFlattened(litStars, Catalogue::wordGameStarsStarsModel());
    request.modelFlattened(models.levelCircle, Catalogue::wordGameTypewriterTypewriterLevelCircleModel());
    request.audioGroup(keyUp, wordgame::WordGameAudioGroups::keyUp());
    request.audioGroup(keyDown, wordgame::WordGameAudioGroups::keyDown());
    request.audioGroup(foundWord, wordgame::WordGameAudioGroups::foundWord());
    co_await request.load(*loader);
    try {
        auto manifest = wordgame::WordGameAssetManifest::fromModels(models, configuration);
        manifest.keyUpSound = keyUp;
        manifest.keyDownSound = keyDown;
        manifest.foundWordSound = foundWord;
        co_return manifest;
    } catch (const wordgame::WordGameAssetError& error) {
        throw platform::QFAssetLoadError(
            platform::QFAssetLoadError::internalError{"WordGame typewriter", error.what()});
    }
}

// Builds the typewriter of the puzzle's language on the game root, hooks its keys to the
// input coordinator, frames the camera on it and starts the puzzle of the creation data.
template <>
host::Task<std::shared_ptr<wordgame::WordGameGameInstance>>
GameDefinedSessionFactory<wordgame::WordGame>::makeGameInstance(
    GameInstanceServices<wordgame::WordGame> services) {
    if (services.pointsOfInterest) {
        // The whole typewriter from above and in front: the keys below, the paper behind them.
        services.pointsOfInterest->setPointOfInterest(
            PointOfInterest({{-0.17f, 0.0f, 0.3f}, {0.17f, 0.28f, -0.09f}}, PointOfInterest::Priority::game,
                            glm::normalize(glm::vec3(0.0f, 0.6f, 0.3f)), 0.0f,
                            PointOfInterest::Perspective::normal, PointOfInterest::Focus::average()));
    }
    std::weak_ptr<platform::EmberwickGameNetworkSender<wordgame::WordGame>> sender = services.networkSender;
    wordgame::WordGameGameInstance::Dependencies dependencies;
    dependencies.configuration = services.configuration;
    dependencies.send = [sender](const wordgame::UpdateMessage& update) {
        if (auto s = sender.lock())
            s->send(update);
    };
    wordgame::saveThrough(dependencies, services.saveService);
    wordgame::WordGameSessionTableParts parts;
    parts.assets = services.assets;
    parts.root = services.gameRoot;
    parts.coordinator = services.inputCoordinator;
    if (services.inGameUI) {
        parts.controller = wordgame::WordGameUIController::create(services.inGameUI);
        parts.countdownBox = platform::InGameWidgets::of(*services.inGameUI)
                                 .makeHintBox(platform::QFString::empty(), platform::QFString::empty());
    }
    parts.notices = std::make_shared<wordgame::WordGameHintNotices>(
        wordgame::WordGameScreenServices::standard()->reminders, services.notices, dependencies.now);
    parts.reports = wordgame::WordGameReports::forSession(services.achievementManager,
                                                          services.leaderboardLedger, services.analytics);
    auto entry =
        wordgame::WordGameGameInstance::create(dependencies, services.creationData, [&](const auto& state) {
            return wordgame::makeSessionTable(parts, state);
        });
    if (services.saveService)
        services.saveService->setInstance(entry);
    co_return entry;
}

} // namespace runner
