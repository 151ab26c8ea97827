/*
 * Fills one SeaBattleTableModels from the catalogue, so that the table can be drawn with its real
 * models instead of bare entities. Models are loaded first and whatever depends on them follows:
 * the clips are cut from a box, locators and a silo already loaded, and the attack button reuses
 * two models set shortly before it. Lists are filled by position, so the order of the statements
 * and the order inside each list both matter.
 */
#pragma once

// The table's models as the running game loads them from the sea battle's catalogue, for
// pictures of the table.
#include "games/seabattle/assets/SeaBattleAnimationClips.hpp"
#include "games/seabattle/assets/catalogue/SeaBattle3DAssetsSmall.hpp"
#include "games/seabattle/visuals/SeaBattleTablePresentation.hpp"

#include "platform/pictures/CatalogueModels.hpp"

#include <array>

namespace seabattle::testing {

// Inline because it is defined in a header that more than one test source may include. It keeps
// nothing between calls: each call runs all the loads again, so a caller that needs the models
// repeatedly should hold on to the result.
inline SeaBattleTableModels catalogueModels() {
    namespace catalogue = SeaBattle3DAssetsSmall;
    const auto load = [](const platform::QFModelAsset& asset) {
        return platform::loadCatalogueModel(asset);
    };
    SeaBattleTableModels m;
    m.ownPool = load(catalogue::seaBattlePoolSeaBattleOwnPoolSeaBattlePoolModel());
    m.targetPool = load(catalogue::seaBattleTargetBoardSeaBattleTargetGridSeaBattleTargetGridModel());
    // Whole and in parts, a ship is drawn from the same base model, loaded afresh for each.
    const auto baseShips = [&] {
        // The order is carrier, battleship, cruiser, submarine, destroyer, and sunkShips and
        // ripples below follow it: index 2 is the cruiser in each list. Reordering one list alone
        // would break that match.
        return std::array{load(catalogue::seaBattleShipsCarrierCustomCarrierBaseModelModel()),
                          load(catalogue::seaBattleShipsBattleshipCustomBattleshipBaseModelModel()),
                          load(catalogue::seaBattleShipsCruiserCustomCruiserBaseModelModel()),
                          load(catalogue::seaBattleShipsSubmarineCustomSubmarineBaseModelModel()),
                          load(catalogue::seaBattleShipsDestroyerCustomDestroyerBaseModelModel())};
    };
    m.ships = baseShips();
    m.sunkShips = {load(catalogue::seaBattleShipsCarrierCustomCarrierDestroyedModelModel()),
                   load(catalogue::seaBattleShipsBattleshipCustomBattleshipDestroyedModelModel()),
                   load(catalogue::seaBattleShipsCruiserCustomCruiserDestroyedModelModel()),
                   load(catalogue::seaBattleShipsSubmarineCustomSubmarineDestroyedModelModel()),
                   load(catalogue::seaBattleShipsDestroyerCustomDestroyerDestroyedModelModel())};
    // Calls the loader again instead of copying m.ships, so ten base models are loaded in all,
    // five for each list.
    m.intactShips = baseShips();
    m.ripples = {load(catalogue::seaBattleRipplesRipplesCarrierRipplesModel()),
                 load(catalogue::seaBattleRipplesRipplesBattleShipRipplesModel()),
                 load(catalogue::seaBattleRipplesRipplesCruiserRipplesModel()),
                 load(catalogue::seaBattleRipplesRipplesSubmarineRipplesModel()),
                 load(catalogue::seaBattleRipplesRipplesDestroyerRipplesModel())};
    m.missileRipples = load(catalogue::seaBattleRipplesRipplesMissileRipplesModel());
    // Filled by position. The three board grids end in the same name and differ only in the middle
    // (SplitHole, SplitGridOnWater, SplitGridShadow), which makes them easy to swap by mistake.
    m.decor = {load(catalogue::seaBattleWaterseaWaterSurfaceModel()),
               load(catalogue::seaBattleTheme1910SplitHoleWW1BoardGridModel()),
               load(catalogue::seaBattleTheme1910SplitGridOnWaterWW1BoardGridModel()),
               load(catalogue::seaBattleTheme1910SplitGridShadowWW1BoardGridModel()),
               load(catalogue::seaBattlePropsPropsWW1GameBoardPropsColoredModel()),
               load(catalogue::seaBattlePropsSoilWW1GameBoardSoilModel()),
               load(catalogue::seaBattlePropsCoverSoilShaderPoolCoverlowModel()),
               load(catalogue::seaBattlePropsCoverPropShaderPoolCoverlowModel()),
               load(catalogue::seaBattleRadarPropsWW1RadarModel()),
               load(catalogue::seaBattleTargetBoardSeaBattleTargetBackboardSeaBattleTargetBackboardModel())};
    m.targetRing = load(catalogue::seaBattleTargetBoardSeaBattleTargetRingSeaBattleTargetRingModel());
    m.pressRipple =
        load(catalogue::seaBattleTargetBoardSeaBattleTargetPressRippleSeaBattleTargetPressRippleModel());
    m.missPeg = load(catalogue::seaBattleMarkersSeaBattleMissSeaBattlePegModel());
    m.hitPeg = load(catalogue::seaBattleMarkersSeaBattleHitSeaBattlePegModel());
    // The last two entries are the ring and press ripple loaded just above, not loaded a second
    // time. This assignment must therefore stay below those two, or the button would receive the
    // fields while they are still unset.
    m.attackButton = {
        load(catalogue::seaBattleTargetBoardSeaBattleTargetTileVariantAvailableSeaBattleTargetTileModel()),
        load(catalogue::seaBattleTileWithShaderToPressModel()),
        load(catalogue::seaBattleTargetBoardSeaBattleTargetTileVariantMissSeaBattleTargetTileModel()),
        load(catalogue::seaBattleTargetBoardSeaBattleTargetTileVariantHitSeaBattleTargetTileModel()),
        load(catalogue::seaBattleTargetBoardSeaBattleTargetTileVariantSunkSeaBattleTargetTileModel()),
        load(catalogue::seaBattleTargetBoardSeaBattleTargetExplosionWithShaderFireFlipModel()),
        m.targetRing,
        m.pressRipple};
    m.highlight = load(catalogue::seaBattleMarkersSeaBattleHighlightSeaBattleHighlightModel());
    m.missile = load(catalogue::seaBattleMissileDefaultDefaultMissileModel());
    // The first two places take the same big smoke asset, with a separate load for each.
    m.particles = {load(catalogue::seaBattleVFXexplosionsmokeParticleBigModel()),
                   load(catalogue::seaBattleVFXexplosionsmokeParticleBigModel()),
                   load(catalogue::seaBattleVFXsmokesmokeParticleModel()),
                   load(catalogue::seaBattleVFXSplashWithShaderWaterSplashModel())};
    m.locators = load(catalogue::seaBattleSeaBattleLocatorsModel());
    m.gameBox = load(catalogue::seaBattleGameBoxSeaBattleSeaBattleGameBoxModelModel());
    // The clip is taken from the loaded box itself, so m.gameBox has to be set first; the intro
    // flight and the silo's clips follow the same rule.
    m.gameBoxOpen = SeaBattleAnimationClips::gameBoxOpen(*m.gameBox);
    m.introLocators = load(catalogue::seaBattleIntroSeaBattleLocatorsModel());
    m.introFlight = SeaBattleAnimationClips::introFlight(*m.introLocators);
    m.silo = load(catalogue::seaBattleMissileSiloMissileSiloModel());
    // Both silo clips come from the one loaded model. SeaBattleMissileSiloTests.cpp expects 55/24
    // s (about 2.29 s) for opening and 24/24 s (1 s) for closing.
    m.siloOpen = SeaBattleAnimationClips::missileSiloOpen(*m.silo);
    m.siloClose = SeaBattleAnimationClips::missileSiloClose(*m.silo);
    // The same order in which everyFace() in the emoji tests lists the emotions, from greet to
    // celebrate.
    m.emojis = {load(catalogue::seaBattleEmojiSeaBattleEmojiGreetSeaBattleEmojiModel()),
                load(catalogue::seaBattleEmojiSeaBattleEmojiHappySeaBattleEmojiModel()),
                load(catalogue::seaBattleEmojiSeaBattleEmojiAngrySeaBattleEmojiModel()),
                load(catalogue::seaBattleEmojiSeaBattleEmojiSadSeaBattleEmojiModel()),
                load(catalogue::seaBattleEmojiSeaBattleEmojiNervousSeaBattleEmojiModel()),
                load(catalogue::seaBattleEmojiSeaBattleEmojiThinkingSeaBattleEmojiModel()),
                load(catalogue::seaBattleEmojiSeaBattleEmojiNeutralSeaBattleEmojiModel()),
                load(catalogue::seaBattleEmojiSeaBattleEmojiCelebrateSeaBattleEmojiModel())};
    return m;
}

} // namespace seabattle::testing
