#include "games/seabattle/game/SeaBattleSessionFactory.hpp"

#include "games/seabattle/assets/catalogue/SeaBattle3DAssetsSmall.hpp"
#include "games/seabattle/game/SeaBattleOverlayPages.hpp"
#include "games/seabattle/game/SeaBattleTableWidgetSet.hpp"
#include "games/seabattle/visuals/SeaBattleTableInput.hpp"
#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"

#include "games/seabattle/assets/SeaBattleAnimationClips.hpp"
#include "games/seabattle/assets/SeaBattleSoundGroups.hpp"

#include "platform/assets/audio/MusicPlayer.hpp"
#include "platform/entities/EntityAudio.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"

#include <map>

namespace runner {
namespace {

namespace Catalogue = seabattle::SeaBattle3DAssetsSmall;

// The models of the catalogue the manifest holds, in the manifest's order.
std::vector<platform::QFModelAsset> manifestModels() {
    return {
        Catalogue::seaBattlePoolSeaBattleOwnPoolSeaBattlePoolModel(),
        Catalogue::seaBattlePoolSeaBattleTargetPoolSeaBattlePoolModel(),
        Catalogue::seaBattleShipsSeaBattleShipSeaBattleCarrierModel(),
        Catalogue::seaBattleShipsSeaBattleShipSeaBattleBattleshipModel(),
        Catalogue::seaBattleShipsSeaBattleShipSeaBattleCruiserModel(),
        Catalogue::seaBattleShipsSeaBattleShipSeaBattleSubmarineModel(),
        Catalogue::seaBattleShipsSeaBattleShipSeaBattleDestroyerModel(),
        Catalogue::seaBattleShipsSeaBattleShipSunkSeaBattleCarrierModel(),
        Catalogue::seaBattleShipsSeaBattleShipSunkSeaBattleBattleshipModel(),
        Catalogue::seaBattleShipsSeaBattleShipSunkSeaBattleCruiserModel(),
        Catalogue::seaBattleShipsSeaBattleShipSunkSeaBattleSubmarineModel(),
        Catalogue::seaBattleShipsSeaBattleShipSunkSeaBattleDestroyerModel(),
        Catalogue::seaBattleMarkersSeaBattleMissSeaBattlePegModel(),
        Catalogue::seaBattleMarkersSeaBattleHitSeaBattlePegModel(),
        Catalogue::seaBattleMarkersSeaBattleHighlightSeaBattleHighlightModel(),
        Catalogue::seaBattleMarkersSeaBattleMissileSeaBattleMissileModel(),
        Catalogue::seaBattleMarkersSeaBattleSplashSeaBattleSplashModel(),
        Catalogue::seaBattleMarkersSeaBattleExplosionSeaBattleBurstModel(),
        Catalogue::seaBattleEmojiSeaBattleEmojiGreetSeaBattleEmojiModel(),
        Catalogue::seaBattleEmojiSeaBattleEmojiHappySeaBattleEmojiModel(),
        Catalogue::seaBattleEmojiSeaBattleEmojiAngrySeaBattleEmojiModel(),
        Catalogue::seaBattleEmojiSeaBattleEmojiSadSeaBattleEmojiModel(),
        Catalogue::seaBattleEmojiSeaBattleEmojiNervousSeaBattleEmojiModel(),
        Catalogue::seaBattleEmojiSeaBattleEmojiThinkingSeaBattleEmojiModel(),
        Catalogue::seaBattleEmojiSeaBattleEmojiNeutralSeaBattleEmojiModel(),
        Catalogue::seaBattleEmojiSeaBattleEmojiCelebrateSeaBattleEmojiModel(),
        Catalogue::seaBattleAttackButtonAvailableSeaBattleAttackButtonModel(),
        Catalogue::seaBattleAttackButtonPressedSeaBattleAttackButtonModel(),
        Catalogue::seaBattleAttackButtonMissSeaBattleAttackButtonModel(),
        Catalogue::seaBattleAttackButtonHitSeaBattleAttackButtonModel(),
        Catalogue::seaBattleAttackButtonSunkSeaBattleAttackButtonModel(),
    };
}

// The manifest's sound groups, in the order of its fields: the sea battle's own and four of
// the platform's.
std::vector<platform::QFAudioGroupAsset> manifestSoundGroups() {
    using Shared = platform::QFAudioGroupAsset;
    namespace Own = seabattle::SeaBattleSoundGroups;
    return {Own::intro(),          Own::lakeAmbience(),    Shared::grab(),        Shared::placingPiece(),
            Own::dropShipOnGrid(), Own::rotateShip(),      Shared::negative(),    Own::shotFired(),
            Own::shotHitShip(),    Own::shipHitDebris(),   Own::shotLandInWater(), Shared::chimes(),
            Own::hatchOpen(),      Own::hatchClose(),      Own::lowerGrid(),      Own::softWaterSplash()};
}

// The manifest's fields that the sound groups fill, in the same order.
constexpr std::shared_ptr<platform::QFAudioGroup> seabattle::SeaBattleAssetManifest::*soundFields[] = {
    &seabattle::SeaBattleAssetManifest::audioGroupIntro,
    &seabattle::SeaBattleAssetManifest::audioGroupLakeAmbience,
    &seabattle::SeaBattleAssetManifest::audioGroupGrabShip,
    &seabattle::SeaBattleAssetManifest::audioGroupDropShipOnDock,
    &seabattle::SeaBattleAssetManifest::audioGroupDropShipOnGrid,
    &seabattle::SeaBattleAssetManifest::audioGroupRotateShip,
    &seabattle::SeaBattleAssetManifest::audioGroupShipRotateFail,
    &seabattle::SeaBattleAssetManifest::audioGroupShotFired,
    &seabattle::SeaBattleAssetManifest::audioGroupShotHitShip,
    &seabattle::SeaBattleAssetManifest::audioGroupShipHitDebris,
    &seabattle::SeaBattleAssetManifest::audioGroupShotLandInWater,
    &seabattle::SeaBattleAssetManifest::audioGroupShipSunk,
    &seabattle::SeaBattleAssetManifest::audioGroupHatchOpen,
    &seabattle::SeaBattleAssetManifest::audioGroupHatchClose,
    &seabattle::SeaBattleAssetManifest::audioGroupLowerGrid,
    &seabattle::SeaBattleAssetManifest::audioGroupSoftWaterSplash,
};

// Which loaded group each moment of the table plays.
std::map<seabattle::SeaBattleSound, std::shared_ptr<platform::QFAudioGroup>>
soundsOf(const seabattle::SeaBattleAssetManifest& assets) {
    using Sound = seabattle::SeaBattleSound;
    return {{Sound::intro, assets.audioGroupIntro},
            {Sound::grabShip, assets.audioGroupGrabShip},
            {Sound::dropShipOnGrid, assets.audioGroupDropShipOnGrid},
            {Sound::dropShipOnDock, assets.audioGroupDropShipOnDock},
            {Sound::rotateShip, assets.audioGroupRotateShip},
            {Sound::shipRefused, assets.audioGroupShipRotateFail},
            {Sound::shotFired, assets.audioGroupShotFired},
            {Sound::shotHitShip, assets.audioGroupShotHitShip},
            {Sound::shipHitDebris, assets.audioGroupShipHitDebris},
            {Sound::shotLandInWater, assets.audioGroupShotLandInWater},
            {Sound::shipSunk, assets.audioGroupShipSunk},
            {Sound::hatchOpen, assets.audioGroupHatchOpen},
            {Sound::hatchClose, assets.audioGroupHatchClose},
            {Sound::lowerGrid, assets.audioGroupLowerGrid},
            {Sound::softWaterSplash, assets.audioGroupSoftWaterSplash}};
}

} // namespace

host::Task<seabattle::SeaBattleAssetManifest>
GameSessionFactory<seabattle::SeaBattle>::loadAssetManifest(std::shared_ptr<SessionAssetLoader> loader,
                                                            const seabattle::SeaBattleConfiguration& configuration) {
    SessionKlumpDefinition definition;
    definition.modelsFlattened = manifestModels();
    // The game box, the opening's locators and the silo keep their hierarchies (their clips move
    // their parts by name), and so do the table's locators.
    definition.modelsWithHierarchy = {Catalogue::seaBattleGameBoxSeaBattleGameBoxModelModel(),
                                      Catalogue::seaBattleSeaBattleLocatorsSeaBattleLocatorsModel(),
                                      Catalogue::seaBattleIntroSeaBattleIntroLocatorsSeaBattleIntroLocatorsModel(),
                                      Catalogue::seaBattlePropsSeaBattleMissileSiloModel()};
    definition.audioGroups = manifestSoundGroups();
    SessionKlump klump = co_await loader->loadAssetKlump(definition);
    const auto model = [&](std::size_t i) { return klump.modelFlattened(definition.modelsFlattened[i]); };
    seabattle::SeaBattleAssetManifest manifest;
    manifest.ownPool = model(0);
    manifest.targetPool = model(1);
    for (std::size_t i = 0; i < 5; ++i) {
        manifest.ships[i] = model(2 + i);
        manifest.sunkShips[i] = model(7 + i);
    }
    manifest.missPeg = model(12);
    manifest.hitPeg = model(13);
    manifest.cellHighlight = model(14);
    manifest.missile = model(15);
    manifest.splash = model(16);
    manifest.burst = model(17);
    for (std::size_t i = 0; i < manifest.emojis.size(); ++i)
        manifest.emojis[i] = model(18 + i);
    manifest.attackButtonAvailable = model(26);
    manifest.attackButtonPressed = model(27);
    manifest.attackButtonMiss = model(28);
    manifest.attackButtonHit = model(29);
    manifest.attackButtonSunk = model(30);
    manifest.gameBox = klump.modelWithHierarchy(definition.modelsWithHierarchy[0]);
    if (manifest.gameBox.entity)
        manifest.animationIntroGameBoxOpen = seabattle::SeaBattleAnimationClips::gameBoxOpen(*manifest.gameBox.entity);
    // The locators' file carries a small cube only to hold its material: it is no place.
    manifest.locator = klump.modelWithHierarchy(definition.modelsWithHierarchy[1]);
    if (manifest.locator.entity) {
        if (auto cube = manifest.locator.entity->findEntity("Cube"))
            cube->removeFromParent();
    }
    namespace Clips = seabattle::SeaBattleAnimationClips;
    manifest.introEntities = klump.modelWithHierarchy(definition.modelsWithHierarchy[2]);
    if (manifest.introEntities.entity) {
        manifest.animationIntroShipsAndMissiles = Clips::introFlight(*manifest.introEntities.entity);
        // Its cube, too, only holds the material.
        if (auto cube = manifest.introEntities.entity->findEntity("pCube1"))
            cube->removeFromParent();
    }
    manifest.missileSilo = klump.modelWithHierarchy(definition.modelsWithHierarchy[3]);
    if (manifest.missileSilo.entity) {
        manifest.animationMissileSiloOpen = Clips::missileSiloOpen(*manifest.missileSilo.entity);
        manifest.animationMissileSiloClose = Clips::missileSiloClose(*manifest.missileSilo.entity);
    }
    for (std::size_t i = 0; i < std::size(soundFields); ++i)
        manifest.*soundFields[i] = klump.audioGroup(definition.audioGroups[i]);
    manifest.configuration = configuration;
    co_return manifest;
}

host::Task<std::shared_ptr<seabattle::SeaBattleGame>>
GameSessionFactory<seabattle::SeaBattle>::makeGameInstance(GameInstanceServices<seabattle::SeaBattle> services) {
    const auto& assets = *services.assets;
    seabattle::SeaBattleTableModels models;
    models.ownPool = assets.ownPool.entity;
    models.targetPool = assets.targetPool.entity;
    for (std::size_t i = 0; i < 5; ++i) {
        models.ships[i] = assets.ships[i].entity;
        models.sunkShips[i] = assets.sunkShips[i].entity;
    }
    models.missPeg = assets.missPeg.entity;
    models.hitPeg = assets.hitPeg.entity;
    models.attackButton = {assets.attackButtonAvailable.entity, assets.attackButtonPressed.entity,
                           assets.attackButtonMiss.entity, assets.attackButtonHit.entity,
                           assets.attackButtonSunk.entity};
    models.highlight = assets.cellHighlight.entity;
    models.missile = assets.missile.entity;
    models.splash = assets.splash.entity;
    models.burst = assets.burst.entity;
    models.gameBox = assets.gameBox.entity;
    models.locators = assets.locator.entity;
    models.gameBoxOpen = assets.animationIntroGameBoxOpen;
    for (std::size_t i = 0; i < assets.emojis.size(); ++i)
        models.emojis[i] = assets.emojis[i].entity;
    models.introLocators = assets.introEntities.entity;
    models.introFlight = assets.animationIntroShipsAndMissiles;
    models.silo = assets.missileSilo.entity;
    models.siloOpen = assets.animationMissileSiloOpen;
    models.siloClose = assets.animationMissileSiloClose;

    auto input = std::make_shared<seabattle::SeaBattleTableInput>();
    auto tableServices = seabattle::SeaBattleTableInput::services(services.inputCoordinator, input);
    tableServices.pointOfInterest = services.pointsOfInterest;
    tableServices.pickupSynchronizer = services.pickupSynchronizer;
    if (services.virtualTableManager) {
        std::weak_ptr<runner::VirtualTableManager> tables = services.virtualTableManager;
        tableServices.setSeaBattleTable = [tables](bool seaBattle) {
            using Variant = runner::VirtualTableManager::TableVariant;
            if (auto t = tables.lock())
                t->setVariant(seaBattle ? Variant::seaBattleHoles : Variant::plain);
        };
    }
    tableServices.playSound = [sounds = soundsOf(assets)](seabattle::SeaBattleSound sound, host::Entity& at) {
        const auto found = sounds.find(sound);
        // A silent loader leaves a group null: nothing plays.
        if (found != sounds.end() && found->second)
            platform::playAudio(at, found->second);
    };
    tableServices.playLakeAmbience = [lake = assets.audioGroupLakeAmbience](host::Entity& at) -> std::function<void()> {
        if (!lake)
            return nullptr;
        auto playback = platform::playLoopingAudio(at, lake);
        // The lake fades out over a fifth of a second when the match leaves the table.
        return [playback] { playback->stop(0.2); };
    };
    // The buttons reach the table through a handle that is set once the table exists.
    auto table = std::make_shared<std::weak_ptr<seabattle::SeaBattleTablePresentation>>();
    if (services.inGameUI) {
        tableServices.widgets = std::make_shared<seabattle::SeaBattleTableWidgetSet>(
            platform::InGameWidgets::of(*services.inGameUI), services.gameRoot,
            [table] {
                if (auto t = table->lock())
                    t->confirmPressed();
            },
            [table] {
                if (auto t = table->lock())
                    t->shufflePressed();
            });
    }
    auto presentation = std::make_shared<seabattle::SeaBattleTablePresentation>(models, services.gameRoot,
                                                                                std::move(tableServices));
    *table = presentation;
    input->setTable(presentation);
    std::shared_ptr<seabattle::SeaBattlePages> pages;
    if (services.inGameUI)
        pages = std::make_shared<seabattle::SeaBattleOverlayPages>(services.inGameUI);
    else
        pages = std::make_shared<seabattle::SilentSeaBattlePages>();
    seabattle::SeaBattleGame::Dependencies dependencies{
        services.configuration, services.playerSlots,
        seabattle::SeaBattleNetworkSender<seabattle::SeaBattle>{services.networkSender}, presentation,
        pages, services.saveService, nullptr};
    // The session hands its music player over untyped: the application's player.
    if (auto music = std::static_pointer_cast<platform::MusicPlayer>(services.musicPlayer)) {
        dependencies.playMusic = [music](seabattle::SeaBattleMusic which) {
            music->play(which == seabattle::SeaBattleMusic::main ? platform::MusicType::seabattleMain
                                                                : platform::MusicType::seabattleDuringMatch);
        };
    }
    auto instance = seabattle::SeaBattleGame::create(std::move(dependencies), services.creationData);
    co_return instance;
}

} // namespace runner
