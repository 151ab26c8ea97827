/*
 * Tables that say which catalogue entry goes into which manifest field, and the one function that
 * walks them. The tables are compile-time constants of member pointers and function pointers, so
 * including them loads nothing; work starts when askForAssets is called with a manifest and a
 * request. The two model tables differ only in which request method their rows reach, and the
 * arrays of particles and faces are matched by index instead of by field. The animation clips and
 * the configuration are not filled here.
 */
#pragma once

#include "games/seabattle/assets/SeaBattleAssetManifest.hpp"
#include "games/seabattle/assets/SeaBattleSoundGroups.hpp"
#include "games/seabattle/assets/catalogue/SeaBattle3DAssetsSmall.hpp"

#include "platform/assets/QFAudioGroupAsset.hpp"

#include <array>
#include <cstddef>
#include <iterator>
#include <memory>

namespace seabattle {

namespace assetasks {

namespace Catalogue = SeaBattle3DAssetsSmall;
using ModelEntry = const platform::QFModelAsset& (*)();
using SoundEntry = const platform::QFAudioGroupAsset& (*)();

// A manifest field and the catalogue entry loaded into it.
struct ModelAsk {
    // Names a field of the class, not of one manifest, so the same constant row serves whichever
    // manifest is passed to askForAssets.
    platform::QFModel SeaBattleAssetManifest::*field;
    // A function and not the entry itself, which lets the table be constexpr; it is called only
    // while assets are being asked for.
    ModelEntry asset;
};
// Separate from ModelAsk because both the field's type and the entry's type differ, so a sound
// can't land in a model table by mistake.
struct SoundAsk {
    // The field is a shared pointer and may still be null after loading, so whoever plays the
    // group has to allow for that.
    std::shared_ptr<platform::QFAudioGroup> SeaBattleAssetManifest::*field;
    // Accepts a free function of SeaBattleSoundGroups as well as a static member of
    // QFAudioGroupAsset, as both have this plain signature.
    SoundEntry asset;
};

// Kept with their hierarchy: the game finds their parts by name. The intact ships are here in
// parts for the fight and again below whole for placing.
inline constexpr ModelAsk modelsWithHierarchy[] = {
    {&SeaBattleAssetManifest::locator, &Catalogue::seaBattleSeaBattleLocatorsModel},
    {&SeaBattleAssetManifest::introEntities, &Catalogue::seaBattleIntroSeaBattleLocatorsModel},
    {&SeaBattleAssetManifest::introGameBox, &Catalogue::seaBattleGameBoxSeaBattleSeaBattleGameBoxModelModel},
    {&SeaBattleAssetManifest::missileSilo, &Catalogue::seaBattleMissileSiloMissileSiloModel},
    {&SeaBattleAssetManifest::shipSplitBattleshipIntact,
     &Catalogue::seaBattleShipsBattleshipCustomBattleshipBaseModelModel},
    {&SeaBattleAssetManifest::shipSplitCarrierIntact,
     &Catalogue::seaBattleShipsCarrierCustomCarrierBaseModelModel},
    {&SeaBattleAssetManifest::shipSplitDestroyerIntact,
     &Catalogue::seaBattleShipsDestroyerCustomDestroyerBaseModelModel},
    {&SeaBattleAssetManifest::shipSplitPatrolBoatIntact,
     &Catalogue::seaBattleShipsCruiserCustomCruiserBaseModelModel},
    {&SeaBattleAssetManifest::shipSplitSubmarineIntact,
     &Catalogue::seaBattleShipsSubmarineCustomSubmarineBaseModelModel},
    {&SeaBattleAssetManifest::shipSplitBattleshipDestroyed,
     &Catalogue::seaBattleShipsBattleshipCustomBattleshipDestroyedModelModel},
    {&SeaBattleAssetManifest::shipSplitCarrierDestroyed,
     &Catalogue::seaBattleShipsCarrierCustomCarrierDestroyedModelModel},
    {&SeaBattleAssetManifest::shipSplitDestroyerDestroyed,
     &Catalogue::seaBattleShipsDestroyerCustomDestroyerDestroyedModelModel},
    {&SeaBattleAssetManifest::shipSplitPatrolBoatDestroyed,
     &Catalogue::seaBattleShipsCruiserCustomCruiserDestroyedModelModel},
    {&SeaBattleAssetManifest::shipSplitSubmarineDestroyed,
     &Catalogue::seaBattleShipsSubmarineCustomSubmarineDestroyedModelModel},
};

// Each becomes a single model entity, so nothing may look up a part by name in these. The row type
// is the same as above, so a row moved between the tables still compiles but changes the shape of
// what is loaded. Together the two tables fill each of the manifest's 54 single model fields once:
// 14 above and 40 here. A new field needs its own row, since nothing checks that it has one. The
// five intact ships use the same entries as above, but go into the merged fields: the battleship's
// base model fills shipSplitBattleshipIntact there and shipMergedBattleship here.
inline constexpr ModelAsk modelsFlattened[] = {
    {&SeaBattleAssetManifest::shipMergedBattleship,
     &Catalogue::seaBattleShipsBattleshipCustomBattleshipBaseModelModel},
    {&SeaBattleAssetManifest::shipMergedCarrier,
     &Catalogue::seaBattleShipsCarrierCustomCarrierBaseModelModel},
    {&SeaBattleAssetManifest::shipMergedDestroyer,
     &Catalogue::seaBattleShipsDestroyerCustomDestroyerBaseModelModel},
    {&SeaBattleAssetManifest::shipMergedPatrolBoat,
     &Catalogue::seaBattleShipsCruiserCustomCruiserBaseModelModel},
    {&SeaBattleAssetManifest::shipMergedSubmarine,
     &Catalogue::seaBattleShipsSubmarineCustomSubmarineBaseModelModel},
    {&SeaBattleAssetManifest::environmentWater, &Catalogue::seaBattleWaterseaWaterSurfaceModel},
    {&SeaBattleAssetManifest::environmentBoardGrid, &Catalogue::seaBattleTheme1910SplitHoleWW1BoardGridModel},
    {&SeaBattleAssetManifest::environmentWaterGrid,
     &Catalogue::seaBattleTheme1910SplitGridOnWaterWW1BoardGridModel},
    {&SeaBattleAssetManifest::environmentShadowGrid,
     &Catalogue::seaBattleTheme1910SplitGridShadowWW1BoardGridModel},
    {&SeaBattleAssetManifest::shipRipplesBattleship,
     &Catalogue::seaBattleRipplesRipplesBattleShipRipplesModel},
    {&SeaBattleAssetManifest::shipRipplesCarrier, &Catalogue::seaBattleRipplesRipplesCarrierRipplesModel},
    {&SeaBattleAssetManifest::shipRipplesDestroyer, &Catalogue::seaBattleRipplesRipplesDestroyerRipplesModel},
    {&SeaBattleAssetManifest::shipRipplesPatrolBoat, &Catalogue::seaBattleRipplesRipplesCruiserRipplesModel},
    {&SeaBattleAssetManifest::shipRipplesSubmarine, &Catalogue::seaBattleRipplesRipplesSubmarineRipplesModel},
    {&SeaBattleAssetManifest::tablePoolCover, &Catalogue::seaBattlePropsCoverPropShaderPoolCoverlowModel},
    {&SeaBattleAssetManifest::tablePoolCoverFadeIn,
     &Catalogue::seaBattlePropsCoverSoilShaderPoolCoverlowModel},
    {&SeaBattleAssetManifest::tableProps, &Catalogue::seaBattlePropsPropsWW1GameBoardPropsColoredModel},
    {&SeaBattleAssetManifest::tableSoil, &Catalogue::seaBattlePropsSoilWW1GameBoardSoilModel},
    {&SeaBattleAssetManifest::radar, &Catalogue::seaBattleRadarPropsWW1RadarModel},
    {&SeaBattleAssetManifest::radarBackboard,
     &Catalogue::seaBattleTargetBoardSeaBattleTargetBackboardSeaBattleTargetBackboardModel},
    {&SeaBattleAssetManifest::radarGrid,
     &Catalogue::seaBattleTargetBoardSeaBattleTargetGridSeaBattleTargetGridModel},
    {&SeaBattleAssetManifest::missile, &Catalogue::seaBattleMissileDefaultDefaultMissileModel},
    {&SeaBattleAssetManifest::missileRipples, &Catalogue::seaBattleRipplesRipplesMissileRipplesModel},
    {&SeaBattleAssetManifest::gridHighlightBattleship,
     &Catalogue::seaBattleShipDropHighlightHighlightsBattleshipModel},
    {&SeaBattleAssetManifest::gridHighlightCarrier,
     &Catalogue::seaBattleShipDropHighlightHighlightsCarrierModel},
    {&SeaBattleAssetManifest::gridHighlightDestroyer,
     &Catalogue::seaBattleShipDropHighlightHighlightsDestroyerModel},
    {&SeaBattleAssetManifest::gridHighlightPatrolBoat,
     &Catalogue::seaBattleShipDropHighlightHighlightsCruiserModel},
    {&SeaBattleAssetManifest::gridHighlightSubmarine,
     &Catalogue::seaBattleShipDropHighlightHighlightsSubmarineModel},
    {&SeaBattleAssetManifest::attackButtonVisualsAvailable,
     &Catalogue::seaBattleTargetBoardSeaBattleTargetTileVariantAvailableSeaBattleTargetTileModel},
    {&SeaBattleAssetManifest::attackButtonVisualsHit,
     &Catalogue::seaBattleTargetBoardSeaBattleTargetTileVariantHitSeaBattleTargetTileModel},
    {&SeaBattleAssetManifest::attackButtonVisualsMiss,
     &Catalogue::seaBattleTargetBoardSeaBattleTargetTileVariantMissSeaBattleTargetTileModel},
    {&SeaBattleAssetManifest::attackButtonVisualsSunk,
     &Catalogue::seaBattleTargetBoardSeaBattleTargetTileVariantSunkSeaBattleTargetTileModel},
    {&SeaBattleAssetManifest::attackButtonVisualsPressed, &Catalogue::seaBattleTileWithShaderToPressModel},
    {&SeaBattleAssetManifest::attackButtonVisualsTargetRing,
     &Catalogue::seaBattleTargetBoardSeaBattleTargetRingSeaBattleTargetRingModel},
    {&SeaBattleAssetManifest::attackButtonVisualsPressRipple,
     &Catalogue::seaBattleTargetBoardSeaBattleTargetPressRippleSeaBattleTargetPressRippleModel},
    {&SeaBattleAssetManifest::attackButtonVisualsExplosion,
     &Catalogue::seaBattleTargetBoardSeaBattleTargetExplosionWithShaderFireFlipModel},
    {&SeaBattleAssetManifest::ownPool, &Catalogue::seaBattlePoolSeaBattleOwnPoolSeaBattlePoolModel},
    {&SeaBattleAssetManifest::missPeg, &Catalogue::seaBattleMarkersSeaBattleMissSeaBattlePegModel},
    {&SeaBattleAssetManifest::hitPeg, &Catalogue::seaBattleMarkersSeaBattleHitSeaBattlePegModel},
    {&SeaBattleAssetManifest::cellHighlight,
     &Catalogue::seaBattleMarkersSeaBattleHighlightSeaBattleHighlightModel},
};

// In the order explosion, big explosion, smoke trail, splash.
inline constexpr ModelEntry particleModels[] = {
    &Catalogue::seaBattleVFXexplosionsmokeParticleBigModel,
    &Catalogue::seaBattleVFXexplosionsmokeParticleBigModel,
    &Catalogue::seaBattleVFXsmokesmokeParticleModel,
    &Catalogue::seaBattleVFXSplashWithShaderWaterSplashModel,
};

// A bot's face for each emotion, in the order of SeaBattleBotEmotion.
inline constexpr ModelEntry emojiModels[] = {
    &Catalogue::seaBattleEmojiSeaBattleEmojiGreetSeaBattleEmojiModel,
    &Catalogue::seaBattleEmojiSeaBattleEmojiHappySeaBattleEmojiModel,
    &Catalogue::seaBattleEmojiSeaBattleEmojiAngrySeaBattleEmojiModel,
    &Catalogue::seaBattleEmojiSeaBattleEmojiSadSeaBattleEmojiModel,
    &Catalogue::seaBattleEmojiSeaBattleEmojiNervousSeaBattleEmojiModel,
    &Catalogue::seaBattleEmojiSeaBattleEmojiThinkingSeaBattleEmojiModel,
    &Catalogue::seaBattleEmojiSeaBattleEmojiNeutralSeaBattleEmojiModel,
    &Catalogue::seaBattleEmojiSeaBattleEmojiCelebrateSeaBattleEmojiModel,
};

using Shared = platform::QFAudioGroupAsset;
namespace Own = SeaBattleSoundGroups;
// Twelve rows use the sea battle's own groups and four use groups shared through the platform:
// grabbing, dropping on the dock, a refused rotation and a sunk ship. Each own group has exactly
// one row, so a group added to SeaBattleSoundGroups is not loaded until it gets a row here.
inline constexpr SoundAsk soundGroups[] = {
    {&SeaBattleAssetManifest::audioGroupIntro, &Own::intro},
    {&SeaBattleAssetManifest::audioGroupLakeAmbience, &Own::lakeAmbience},
    {&SeaBattleAssetManifest::audioGroupGrabShip, &Shared::grab},
    {&SeaBattleAssetManifest::audioGroupDropShipOnDock, &Shared::placingPieceSoft},
    {&SeaBattleAssetManifest::audioGroupDropShipOnGrid, &Own::dropShipOnGrid},
    {&SeaBattleAssetManifest::audioGroupRotateShip, &Own::rotateShip},
    {&SeaBattleAssetManifest::audioGroupShipRotateFail, &Shared::negative},
    {&SeaBattleAssetManifest::audioGroupShotFired, &Own::shotFired},
    {&SeaBattleAssetManifest::audioGroupShotHitShip, &Own::shotHitShip},
    {&SeaBattleAssetManifest::audioGroupShipHitDebris, &Own::shipHitDebris},
    {&SeaBattleAssetManifest::audioGroupShotLandInWater, &Own::shotLandInWater},
    {&SeaBattleAssetManifest::audioGroupShipSunk, &Shared::chimes},
    {&SeaBattleAssetManifest::audioGroupHatchOpen, &Own::hatchOpen},
    {&SeaBattleAssetManifest::audioGroupHatchClose, &Own::hatchClose},
    {&SeaBattleAssetManifest::audioGroupLowerGrid, &Own::lowerGrid},
    {&SeaBattleAssetManifest::audioGroupSoftWaterSplash, &Own::softWaterSplash},
};

} // namespace assetasks

// Asks `request` for every model and sound of the manifest, each into its field: in a session the
// runner's asset request, which loads them all in one klump; in tests and pictures a loader of
// catalogue models (platform::CatalogueModelRequest). The animation clips are read from the loaded
// models afterwards.
template <typename Request> void askForAssets(SeaBattleAssetManifest& manifest, Request& request) {
    // The member access in ask.field binds tighter than the pointer-to-member operator, so this
    // reads as manifest.*(ask.field) and needs no brackets. The field itself is passed, not a
    // copy; a request that fills it later needs the manifest to stay at its address until then.
    for (const auto& ask : assetasks::modelsWithHierarchy)
        request.modelWithHierarchy(manifest.*ask.field, ask.asset());
    // For an intact ship this is the second request for the same catalogue entry, this time into
    // another field and without its parts.
    for (const auto& ask : assetasks::modelsFlattened)
        request.modelFlattened(manifest.*ask.field, ask.asset());
    // Stops the build when the table and the manifest's array differ in length, which would
    // otherwise read past the table or leave rows unused. Only the length is compared: swapping
    // two rows compiles and gives an effect the wrong model. The decltype of a plain member access
    // is the declared std::array type and not a reference, as tuple_size needs.
    static_assert(std::size(assetasks::particleModels) ==
                  std::tuple_size_v<decltype(manifest.particleAssets)>);
    // Here the index is the link between effect and model, so the table must keep the manifest's
    // order. Indices 0 and 1, the explosion and the big explosion, ask for the same model, each
    // into its own element.
    for (std::size_t i = 0; i < manifest.particleAssets.size(); ++i)
        request.modelFlattened(manifest.particleAssets[i], assetasks::particleModels[i]());
    // The same guard for the eight faces. A new emotion needs a longer array in the manifest and a
    // new row in the table, both at the position the enum gives it.
    static_assert(std::size(assetasks::emojiModels) == std::tuple_size_v<decltype(manifest.emojis)>);
    // Face i ends up in emojis[i], so an emotion's number can be used directly as the index: the
    // greeting face is at 0 and the celebrating one at 7.
    for (std::size_t i = 0; i < manifest.emojis.size(); ++i)
        request.modelFlattened(manifest.emojis[i], assetasks::emojiModels[i]());
    // The request type needs modelWithHierarchy, modelFlattened and audioGroup; since this is a
    // template, a missing one shows up only where askForAssets is used with that type.
    for (const auto& ask : assetasks::soundGroups)
        request.audioGroup(manifest.*ask.field, ask.asset());
}

} // namespace seabattle
