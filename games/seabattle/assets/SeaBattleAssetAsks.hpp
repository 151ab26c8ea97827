#pragma once

#include "games/seabattle/assets/SeaBattleAssetManifest.hpp"
#include "games/seabattle/assets/SeaBattleSoundGroups.hpp"
#include "games/seabattle/assets/catalogue/SeaBattle3DAssetsSmall.hpp"

#include "platform/assets/QFAudioGroupAsset.hpp"

namespace seabattle {

// Asks `request` for every model and sound of the manifest, each into its field: in a session the
// runner's asset request, which loads them all in one klump; in tests and pictures a loader of
// catalogue models (platform::CatalogueModelRequest). The intact ships are asked for twice: whole
// for placing, in parts for the fight. The animation clips are read from the loaded models
// afterwards.
template <typename Request> void askForAssets(SeaBattleAssetManifest& manifest, Request& request) {
    namespace Catalogue = SeaBattle3DAssetsSmall;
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
    request.modelFlattened(
        manifest.radarBackboard,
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
    request.modelFlattened(
        manifest.attackButtonVisualsAvailable,
        Catalogue::seaBattleTargetBoardSeaBattleTargetTileVariantAvailableSeaBattleTargetTileModel());
    request.modelFlattened(
        manifest.attackButtonVisualsHit,
        Catalogue::seaBattleTargetBoardSeaBattleTargetTileVariantHitSeaBattleTargetTileModel());
    request.modelFlattened(
        manifest.attackButtonVisualsMiss,
        Catalogue::seaBattleTargetBoardSeaBattleTargetTileVariantMissSeaBattleTargetTileModel());
    request.modelFlattened(
        manifest.attackButtonVisualsSunk,
        Catalogue::seaBattleTargetBoardSeaBattleTargetTileVariantSunkSeaBattleTargetTileModel());
    request.modelFlattened(manifest.attackButtonVisualsPressed,
                           Catalogue::seaBattleTileWithShaderToPressModel());
    request.modelFlattened(manifest.attackButtonVisualsTargetRing,
                           Catalogue::seaBattleTargetBoardSeaBattleTargetRingSeaBattleTargetRingModel());
    request.modelFlattened(
        manifest.attackButtonVisualsPressRipple,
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
    namespace Own = SeaBattleSoundGroups;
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
}

} // namespace seabattle
