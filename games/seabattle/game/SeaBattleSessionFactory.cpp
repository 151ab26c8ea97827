#include "games/seabattle/game/SeaBattleSessionFactory.hpp"

#include "games/seabattle/assets/catalogue/SeaBattle3DAssetsSmall.hpp"
#include "games/seabattle/game/SeaBattleOverlayPages.hpp"
#include "games/seabattle/game/SeaBattleTableWidgetSet.hpp"
#include "games/seabattle/visuals/SeaBattleTableInput.hpp"
#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"

#include "games/seabattle/assets/SeaBattleAnimationClips.hpp"
#include "games/seabattle/assets/SeaBattleSoundGroups.hpp"
#include "games/seabattle/rules/SeaBattleLog.hpp"

#include "platform/assets/audio/MusicPlayer.hpp"
#include "platform/entities/EntityAudio.hpp"
#include "platform/entities/EntityHelpers.hpp"
#include "platform/widgets3d/InGameWidgets.hpp"
#include "runner/SessionAssetRequest.hpp"
#include "runner/SessionTableServices.hpp"

#include <map>

namespace runner {
namespace {

namespace Catalogue = seabattle::SeaBattle3DAssetsSmall;
using Manifest = seabattle::SeaBattleAssetManifest;

// Takes the entity at the path (one named child per step) out of the model it only holds a
// material for. A model without it is logged and left as it is.
void detach(const std::shared_ptr<host::Entity>& model, const std::string& path) {
    if (!model)
        return;
    if (const auto at = platform::findChildAtPath(*model, path))
        at->removeFromParent();
    else
        seabattle::logGameError("the loaded " + model->name() + " has no " + path + " to take out");
}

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

// Loads every model the table uses; a file that cannot be loaded throws.
template <>
host::Task<seabattle::SeaBattleAssetManifest>
GameDefinedSessionFactory<seabattle::SeaBattle>::loadAssetManifest(
    std::shared_ptr<SessionAssetLoader> loader, const seabattle::SeaBattleConfiguration& configuration) {
    // The intact ships are asked for twice: whole for placing, in parts for the fight.
    Manifest manifest;
    SessionAssetRequest request;
    // Kept with their hierarchy: the game finds their parts by name.
    request.modelWithHierarchy(manifest.locator, Catalogue::seaBattleSeaBattleLocatorsModel());
    request.modelWithHierarchy(manifest.introEntities, Catalogue::seaBattleIntroSeaBattleLocatorsModel());
    request.modelWithHierarchy(manifest.introGameBox,
                               Catalogue::seaBattleGameBoxSeaBattleSeaBattleGameBoxModelModel());
    request.modelWithHierarchy(manifest.missileSilo, Catalogue::seaBattleMissileSiloMissileSiloModel());
    request.modelWithHierarchy(manifest.shipSplitBattleshipIntact,
                               Catalogue::seaBattleShipsBattleshipCustomBattleshipBaseModelModel());
    request.modelWithHierarchy(manifest.shipSplitCarrierIntact,
                               Catalogue::seaBattleShipsCarrierCustomCarrierBaseModelModel());
    request.modelWithHierarchy(manifest.shipSplitDestroyerIntact,
                               Catalogue::seaBattleShipsDestroyerCustomDestroyerBaseModelModel());
    request.modelWithHierarchy(manifest.shipSplitPatrolBoatIntact,
                               Catalogue::seaBattleShipsCruiserCustomCruiserBaseModelModel());
    request.modelWithHierarchy(manifest.shipSplitSubmarineIntact,
                               Catalogue::seaBattleShipsSubmarineCustomSubmarineBaseModelModel());
    request.modelWithHierarchy(manifest.shipSplitBattleshipDestroyed,
                               Catalogue::seaBattleShipsBattleshipCustomBattleshipDestroyedModelModel());
    request.modelWithHierarchy(manifest.shipSplitCarrierDestroyed,
                               Catalogue::seaBattleShipsCarrierCustomCarrierDestroyedModelModel());
    request.modelWithHierarchy(manifest.shipSplitDestroyerDestroyed,
                               Catalogue::seaBattleShipsDestroyerCustomDestroyerDestroyedModelModel());
    request.modelWithHierarchy(manifest.shipSplitPatrolBoatDestroyed,
                               Catalogue::seaBattleShipsCruiserCustomCruiserDestroyedModelModel());
    request.modelWithHierarchy(manifest.shipSplitSubmarineDestroyed,
                               Catalogue::seaBattleShipsSubmarineCustomSubmarineDestroyedModelModel());
    request.modelFlattened(manifest.shipMergedBattleship,
                           Catalogue::seaBattleShipsBattleshipCustomBattleshipBaseModelModel());
    request.modelFlattened(manifest.shipMergedCarrier,
                           Catalogue::seaBattleShipsCarrierCustomCarrierBaseModelModel());
    request.modelFlattened(manifest.shipMergedDestroyer,
                           Catalogue::seaBattleShipsDestroyerCustomDestroyerBaseModelModel());
    request.modelFlattened(manifest.shipMergedPatrolBoat,
                           Catalogue::seaBattleShipsCruiserCustomCruiserBaseModelModel());
    request.modelFlattened(manifest.shipMergedSubmarine,
                           Catalogue::seaBattleShipsSubmarineCustomSubmarineBaseModelModel());
    request.modelFlattened(manifest.environmentWater, Catalogue::seaBattleWaterseaWaterSurfaceModel());
    request.modelFlattened(manifest.environmentBoardGrid,
                           Catalogue::seaBattleTheme1910SplitHoleWW1BoardGridModel());
    request.modelFlattened(manifest.environmentWaterGrid,
                           Catalogue::seaBattleTheme1910SplitGridOnWaterWW1BoardGridModel());
    request.modelFlattened(manifest.environmentShadowGrid,
                           Catalogue::seaBattleTheme1910SplitGridShadowWW1BoardGridModel());
    request.modelFlattened(manifest.shipRipplesBattleship,
                           Catalogue::seaBattleRipplesRipplesBattleShipRipplesModel());
    request.modelFlattened(manifest.shipRipplesCarrier,
                           Catalogue::seaBattleRipplesRipplesCarrierRipplesModel());
    request.modelFlattened(manifest.shipRipplesDestroyer,
                           Catalogue::seaBattleRipplesRipplesDestroyerRipplesModel());
    request.modelFlattened(manifest.shipRipplesPatrolBoat,
                           Catalogue::seaBattleRipplesRipplesCruiserRipplesModel());
    request.modelFlattened(manifest.shipRipplesSubmarine,
                           Catalogue::seaBattleRipplesRipplesSubmarineRipplesModel());
    request.modelFlattened(manifest.tablePoolCover,
                           Catalogue::seaBattlePropsCoverPropShaderPoolCoverlowModel());
    request.modelFlattened(manifest.tablePoolCoverFadeIn,
                           Catalogue::seaBattlePropsCoverSoilShaderPoolCoverlowModel());
    request.modelFlattened(manifest.tableProps,
                           Catalogue::seaBattlePropsPropsWW1GameBoardPropsColoredModel());
    request.modelFlattened(manifest.tableSoil, Catalogue::seaBattlePropsSoilWW1GameBoardSoilModel());
    request.modelFlattened(manifest.radar, Catalogue::seaBattleRadarPropsWW1RadarModel());
    request.modelFlattened(manifest.radarBackboard,
                           Catalogue::seaBattleTargetBoardSeaBattleTargetBackboardSeaBattleTargetBackboardModel());
    request.modelFlattened(manifest.radarGrid,
                           Catalogue::seaBattleTargetBoardSeaBattleTargetGridSeaBattleTargetGridModel());
    request.modelFlattened(manifest.missile, Catalogue::seaBattleMissileDefaultDefaultMissileModel());
    request.modelFlattened(manifest.missileRipples, Catalogue::seaBattleRipplesRipplesMissileRipplesModel());
    request.modelFlattened(manifest.gridHighlightBattleship,
                           Catalogue::seaBattleShipDropHighlightHighlightsBattleshipModel());
    request.modelFlattened(manifest.gridHighlightCarrier,
                           Catalogue::seaBattleShipDropHighlightHighlightsCarrierModel());
    request.modelFlattened(manifest.gridHighlightDestroyer,
                           Catalogue::seaBattleShipDropHighlightHighlightsDestroyerModel());
    request.modelFlattened(manifest.gridHighlightPatrolBoat,
                           Catalogue::seaBattleShipDropHighlightHighlightsCruiserModel());
    request.modelFlattened(manifest.gridHighlightSubmarine,
                           Catalogue::seaBattleShipDropHighlightHighlightsSubmarineModel());
    request.modelFlattened(manifest.attackButtonVisualsAvailable,
                           Catalogue::seaBattleTargetBoardSeaBattleTargetTileVariantAvailableSeaBattleTargetTileModel());
    request.modelFlattened(manifest.attackButtonVisualsHit,
                           Catalogue::seaBattleTargetBoardSeaBattleTargetTileVariantHitSeaBattleTargetTileModel());
    request.modelFlattened(manifest.attackButtonVisualsMiss,
                           Catalogue::seaBattleTargetBoardSeaBattleTargetTileVariantMissSeaBattleTargetTileModel());
    request.modelFlattened(manifest.attackButtonVisualsSunk,
                           Catalogue::seaBattleTargetBoardSeaBattleTargetTileVariantSunkSeaBattleTargetTileModel());
    request.modelFlattened(manifest.attackButtonVisualsPressed,
                           Catalogue::seaBattleTileWithShaderToPressModel());
    request.modelFlattened(manifest.attackButtonVisualsTargetRing,
                           Catalogue::seaBattleTargetBoardSeaBattleTargetRingSeaBattleTargetRingModel());
    request.modelFlattened(manifest.attackButtonVisualsPressRipple,
                           Catalogue::seaBattleTargetBoardSeaBattleTargetPressRippleSeaBattleTargetPressRippleModel());
    request.modelFlattened(manifest.attackButtonVisualsExplosion,
                           Catalogue::seaBattleTargetBoardSeaBattleTargetExplosionWithShaderFireFlipModel());
    request.modelFlattened(manifest.ownPool, Catalogue::seaBattlePoolSeaBattleOwnPoolSeaBattlePoolModel());
    request.modelFlattened(manifest.missPeg, Catalogue::seaBattleMarkersSeaBattleMissSeaBattlePegModel());
    request.modelFlattened(manifest.hitPeg, Catalogue::seaBattleMarkersSeaBattleHitSeaBattlePegModel());
    request.modelFlattened(manifest.cellHighlight,
                           Catalogue::seaBattleMarkersSeaBattleHighlightSeaBattleHighlightModel());
    // The particle effects (explosion, big explosion, smoke trail, splash) and the bot's faces
    // (in the order of SeaBattleBotEmotion).
    request.modelFlattened(manifest.particleAssets[0],
                           Catalogue::seaBattleVFXexplosionsmokeParticleBigModel());
    request.modelFlattened(manifest.particleAssets[1],
                           Catalogue::seaBattleVFXexplosionsmokeParticleBigModel());
    request.modelFlattened(manifest.particleAssets[2], Catalogue::seaBattleVFXsmokesmokeParticleModel());
    request.modelFlattened(manifest.particleAssets[3],
                           Catalogue::seaBattleVFXSplashWithShaderWaterSplashModel());
    request.modelFlattened(manifest.emojis[0],
                           Catalogue::seaBattleEmojiSeaBattleEmojiGreetSeaBattleEmojiModel());
    request.modelFlattened(manifest.emojis[1],
                           Catalogue::seaBattleEmojiSeaBattleEmojiHappySeaBattleEmojiModel());
    request.modelFlattened(manifest.emojis[2],
                           Catalogue::seaBattleEmojiSeaBattleEmojiAngrySeaBattleEmojiModel());
    request.modelFlattened(manifest.emojis[3],
                           Catalogue::seaBattleEmojiSeaBattleEmojiSadSeaBattleEmojiModel());
    request.modelFlattened(manifest.emojis[4],
                           Catalogue::seaBattleEmojiSeaBattleEmojiNervousSeaBattleEmojiModel());
    request.modelFlattened(manifest.emojis[5],
                           Catalogue::seaBattleEmojiSeaBattleEmojiThinkingSeaBattleEmojiModel());
    request.modelFlattened(manifest.emojis[6],
                           Catalogue::seaBattleEmojiSeaBattleEmojiNeutralSeaBattleEmojiModel());
    request.modelFlattened(manifest.emojis[7],
                           Catalogue::seaBattleEmojiSeaBattleEmojiCelebrateSeaBattleEmojiModel());
    using Shared = platform::QFAudioGroupAsset;
    namespace Own = seabattle::SeaBattleSoundGroups;
    request.audioGroup(manifest.audioGroupIntro, Own::intro());
    request.audioGroup(manifest.audioGroupLakeAmbience, Own::lakeAmbience());
    request.audioGroup(manifest.audioGroupGrabShip, Shared::grab());
    request.audioGroup(manifest.audioGroupDropShipOnDock, Shared::placingPiece());
    request.audioGroup(manifest.audioGroupDropShipOnGrid, Own::dropShipOnGrid());
    request.audioGroup(manifest.audioGroupRotateShip, Own::rotateShip());
    request.audioGroup(manifest.audioGroupShipRotateFail, Shared::negative());
    request.audioGroup(manifest.audioGroupShotFired, Own::shotFired());
    request.audioGroup(manifest.audioGroupShotHitShip, Own::shotHitShip());
    request.audioGroup(manifest.audioGroupShipHitDebris, Own::shipHitDebris());
    request.audioGroup(manifest.audioGroupShotLandInWater, Own::shotLandInWater());
    request.audioGroup(manifest.audioGroupShipSunk, Shared::chimes());
    request.audioGroup(manifest.audioGroupHatchOpen, Own::hatchOpen());
    request.audioGroup(manifest.audioGroupHatchClose, Own::hatchClose());
    request.audioGroup(manifest.audioGroupLowerGrid, Own::lowerGrid());
    request.audioGroup(manifest.audioGroupSoftWaterSplash, Own::softWaterSplash());
    co_await request.load(*loader);
    // The cubes only hold the locators' materials: they are no places.
    detach(manifest.locator.entity, "Seat0Root/Cube");
    detach(manifest.introEntities.entity, "SeaBattleLocators/RootNode/SeaBattleBoxLocators/pCube1");

    namespace Clips = seabattle::SeaBattleAnimationClips;
    if (const auto& box = manifest.introGameBox.entity) {
        manifest.animationIntroGameBoxIdleClosed = Clips::gameBoxIdleClosed(*box);
        manifest.animationIntroGameBoxOpen = Clips::gameBoxOpen(*box);
    }
    if (const auto& intro = manifest.introEntities.entity) {
        manifest.animationIntroShipsAndMissilesReset = Clips::introReset(*intro);
        manifest.animationIntroShipsAndMissiles = Clips::introFlight(*intro);
    }
    if (const auto& silo = manifest.missileSilo.entity) {
        manifest.animationMissileSiloOpen = Clips::missileSiloOpen(*silo);
        manifest.animationMissileSiloClose = Clips::missileSiloClose(*silo);
    }
    manifest.configuration = configuration;
    co_return manifest;
}

// Builds the table on the game root, hooks its ships and cells to the input coordinator and
// its buttons and hint box to the 3D widgets, and starts the match of the creation data.
template <>
host::Task<std::shared_ptr<seabattle::SeaBattleGameInstance>>
GameDefinedSessionFactory<seabattle::SeaBattle>::makeGameInstance(
    GameInstanceServices<seabattle::SeaBattle> services) {
    const auto& assets = *services.assets;
    seabattle::SeaBattleTableModels models;
    models.targetPool = assets.radarGrid.entity;
    // In the order of SeaBattleShipType: afloat whole, sunk as the wreck in parts.
    models.ships = {assets.shipMergedCarrier.entity, assets.shipMergedBattleship.entity,
                    assets.shipMergedPatrolBoat.entity, assets.shipMergedSubmarine.entity,
                    assets.shipMergedDestroyer.entity};
    models.sunkShips = {assets.shipSplitCarrierDestroyed.entity, assets.shipSplitBattleshipDestroyed.entity,
                        assets.shipSplitPatrolBoatDestroyed.entity, assets.shipSplitSubmarineDestroyed.entity,
                        assets.shipSplitDestroyerDestroyed.entity};
    models.intactShips = {assets.shipSplitCarrierIntact.entity, assets.shipSplitBattleshipIntact.entity,
                          assets.shipSplitPatrolBoatIntact.entity, assets.shipSplitSubmarineIntact.entity,
                          assets.shipSplitDestroyerIntact.entity};
    models.ripples = {assets.shipRipplesCarrier.entity, assets.shipRipplesBattleship.entity,
                      assets.shipRipplesPatrolBoat.entity, assets.shipRipplesSubmarine.entity,
                      assets.shipRipplesDestroyer.entity};
    models.missileRipples = assets.missileRipples.entity;
    models.decor = {assets.environmentWater.entity, assets.environmentBoardGrid.entity,
                    assets.environmentWaterGrid.entity, assets.environmentShadowGrid.entity,
                    assets.tableProps.entity, assets.tableSoil.entity, assets.tablePoolCoverFadeIn.entity,
                    assets.tablePoolCover.entity, assets.radar.entity, assets.radarBackboard.entity};
    models.targetRing = assets.attackButtonVisualsTargetRing.entity;
    models.pressRipple = assets.attackButtonVisualsPressRipple.entity;
    models.missPeg = assets.missPeg.entity;
    models.hitPeg = assets.hitPeg.entity;
    models.attackButton = {assets.attackButtonVisualsAvailable.entity,
                           assets.attackButtonVisualsPressed.entity, assets.attackButtonVisualsMiss.entity,
                           assets.attackButtonVisualsHit.entity, assets.attackButtonVisualsSunk.entity,
                           assets.attackButtonVisualsExplosion.entity};
    models.highlight = assets.cellHighlight.entity;
    models.missile = assets.missile.entity;
    models.particles = {assets.particleAssets[0].entity, assets.particleAssets[1].entity,
                        assets.particleAssets[2].entity, assets.particleAssets[3].entity};
    models.gameBox = assets.introGameBox.entity;
    // The box dissolves in and out through its shader: whole until the table fades it.
    if (models.gameBox)
        platform::setShaderVectorEverywhere(*models.gameBox, glm::vec4(1.3f, 0.0f, 0.0f, 0.0f));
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
    handOverSessionParts(tableServices, services);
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
    tableServices.playLakeAmbience =
        [lake = assets.audioGroupLakeAmbience](host::Entity& at) -> std::function<void()> {
        if (!lake)
            return nullptr;
        auto playback = platform::playLoopingAudio(at, lake);
        // The lake fades out over a fifth of a second when the match leaves the table.
        return [playback] {
            playback->stop(0.2);
        };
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
    seabattle::SeaBattleGameInstance::Dependencies dependencies{
        services.configuration,
        services.playerSlots,
        seabattle::SeaBattleNetworkSender<seabattle::SeaBattle>{services.networkSender},
        presentation,
        pages,
        services.saveService,
        nullptr};
    // The session hands its music player over untyped: the application's player.
    if (auto music = std::static_pointer_cast<platform::MusicPlayer>(services.musicPlayer)) {
        dependencies.playMusic = [music](seabattle::SeaBattleMusic which) {
            music->play(which == seabattle::SeaBattleMusic::main ? platform::MusicType::seabattleMain
                                                                 : platform::MusicType::seabattleDuringMatch);
        };
    }
    auto instance = seabattle::SeaBattleGameInstance::create(std::move(dependencies), services.creationData);
    co_return instance;
}

} // namespace runner
