/*
 * Loads the sea battle's whole asset manifest once and checks the result field by field. The
 * helper runs the load on a test main loop with a temporary folder and hands the finished manifest
 * back by value. The single test then goes from the general to the particular: first that the
 * models exist, then the clips and their lengths, then named entities inside a few models, and
 * last the audio groups. EXPECT checks let the run go on, so one run can report several missing
 * assets, while ASSERT checks stand before lines that dereference what they test.
 */
#include "games/seabattle/game/SeaBattleSessionFactory.hpp"

#include "host/async/TestMainLoop.hpp"
#include "host/testing/TemporaryFolder.hpp"
#include "runner/tests/CatalogueLoadedManifest.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace seabattle {
namespace {

// The sea battle's assets loaded through the session's loader, as the application loads them.
SeaBattleAssetManifest loadManifest(host::TestMainLoop& loop, const std::filesystem::path& dir) {
    // The default configuration is the one loaded, so what the test proves holds for the assets
    // that this configuration selects.
    return runner::testing::loadCatalogueManifest<SeaBattle>(loop, dir,
                                                             SeaBattleConfiguration::defaultConfiguration());
}

// Every model of the manifest is loaded, each clip is cut from its model, and the little cubes
// that only carry the locators' materials are gone.
TEST(SeaBattleAssetManifest, LoadsEveryModelWithItsClipsAndLeavesNoMaterialCubeAmongTheLocators) {
    // Locals are destroyed in reverse order: the manifest goes first, then the folder, then the
    // loop. Keep this order so that the loop and the folder outlive the assets loaded with them.
    host::TestMainLoop loop;
    const host::testing::TemporaryFolder dir{"playden-seabattle"};
    const auto manifest = loadManifest(loop, dir);

    // The list is kept by hand: a model field added to the manifest is checked here only once its
    // address is added too. Failures name a model by its zero-based place in the list, so "model
    // #3" is environmentWaterGrid and "model #20" is shipRipplesBattleship.
    const platform::QFModel* models[] = {&manifest.locator,
                                         &manifest.environmentWater,
                                         &manifest.environmentBoardGrid,
                                         &manifest.environmentWaterGrid,
                                         &manifest.environmentShadowGrid,
                                         &manifest.shipMergedBattleship,
                                         &manifest.shipMergedCarrier,
                                         &manifest.shipMergedDestroyer,
                                         &manifest.shipMergedPatrolBoat,
                                         &manifest.shipMergedSubmarine,
                                         &manifest.shipSplitBattleshipIntact,
                                         &manifest.shipSplitCarrierIntact,
                                         &manifest.shipSplitDestroyerIntact,
                                         &manifest.shipSplitPatrolBoatIntact,
                                         &manifest.shipSplitSubmarineIntact,
                                         &manifest.shipSplitBattleshipDestroyed,
                                         &manifest.shipSplitCarrierDestroyed,
                                         &manifest.shipSplitDestroyerDestroyed,
                                         &manifest.shipSplitPatrolBoatDestroyed,
                                         &manifest.shipSplitSubmarineDestroyed,
                                         &manifest.shipRipplesBattleship,
                                         &manifest.shipRipplesCarrier,
                                         &manifest.shipRipplesDestroyer,
                                         &manifest.shipRipplesPatrolBoat,
                                         &manifest.shipRipplesSubmarine,
                                         &manifest.tableProps,
                                         &manifest.tableSoil,
                                         &manifest.tablePoolCover,
                                         &manifest.tablePoolCoverFadeIn,
                                         &manifest.radar,
                                         &manifest.radarBackboard,
                                         &manifest.radarGrid,
                                         &manifest.missile,
                                         &manifest.missileRipples,
                                         &manifest.missileSilo,
                                         &manifest.gridHighlightBattleship,
                                         &manifest.gridHighlightCarrier,
                                         &manifest.gridHighlightDestroyer,
                                         &manifest.gridHighlightPatrolBoat,
                                         &manifest.gridHighlightSubmarine,
                                         &manifest.attackButtonVisualsAvailable,
                                         &manifest.attackButtonVisualsHit,
                                         &manifest.attackButtonVisualsMiss,
                                         &manifest.attackButtonVisualsSunk,
                                         &manifest.attackButtonVisualsPressed,
                                         &manifest.attackButtonVisualsTargetRing,
                                         &manifest.attackButtonVisualsPressRipple,
                                         &manifest.attackButtonVisualsExplosion,
                                         &manifest.introEntities,
                                         &manifest.introGameBox,
                                         &manifest.ownPool,
                                         &manifest.missPeg,
                                         &manifest.hitPeg,
                                         &manifest.cellHighlight};
    for (std::size_t i = 0; i < std::size(models); ++i)
        EXPECT_TRUE(models[i]->entity) << "model #" << i;
    // The entity is tested before it is asked for its kind, so a missing one fails the check
    // instead of being dereferenced.
    for (const auto& model : manifest.particleAssets)
        EXPECT_TRUE(model.entity && model.entity->isModelEntity());
    // Mesh names are compared rather than entities, so the two assets may be separate entities as
    // long as they share a mesh.
    EXPECT_EQ(manifest.particleAssets[0].modelDefinition.meshName,
              manifest.particleAssets[1].modelDefinition.meshName)
        << "both explosions grow from one model";
    for (const auto& face : manifest.emojis)
        EXPECT_TRUE(face.entity);
    // The cruiser's model serves the patrol boat's fields, whole and in parts.
    EXPECT_TRUE(manifest.shipMergedPatrolBoat.entity->isModelEntity());
    // Finding a part by name shows that the split model kept its hierarchy, where the merged one
    // above has to be a model entity itself.
    EXPECT_TRUE(manifest.shipSplitPatrolBoatIntact.entity->findEntity("Cruiser_Mid"));

    EXPECT_TRUE(manifest.animationIntroGameBoxIdleClosed && manifest.animationIntroGameBoxOpen);
    EXPECT_TRUE(manifest.animationIntroShipsAndMissilesReset && manifest.animationIntroShipsAndMissiles);
    // Both clips must exist before their durations are read below.
    ASSERT_TRUE(manifest.animationMissileSiloOpen && manifest.animationMissileSiloClose);
    // The quotient is about 2.291667. Written with integers it would be 2, and a clip of 56.0 /
    // 24.0, about 2.333333, fails the tolerance.
    EXPECT_NEAR(manifest.animationMissileSiloOpen->duration(), 55.0 / 24.0, 1e-6);
    EXPECT_NEAR(manifest.animationMissileSiloClose->duration(), 1.0, 1e-6);
    // The loop over the models has already checked this entity, but with EXPECT, which does not
    // stop the test; the lookups below need it to be there.
    ASSERT_TRUE(manifest.missileSilo.entity);
    EXPECT_TRUE(manifest.missileSilo.entity->findEntity("MissilePlacement"))
        << "where the silo's missile stands";
    EXPECT_TRUE(manifest.missileSilo.entity->findEntity("Hatch"));

    ASSERT_TRUE(manifest.locator.entity);
    EXPECT_FALSE(manifest.locator.entity->findEntity("Cube"));
    // Pairs with the absence check above: a locator tree that had lost everything would pass that
    // one, but fails here.
    EXPECT_TRUE(manifest.locator.entity->findEntity("DockDestroyer"));
    ASSERT_TRUE(manifest.introEntities.entity);
    EXPECT_TRUE(manifest.introEntities.entity->findEntity("Missile2"));
    // Here the cube goes by another name than in the locator model, so each model needs its own
    // check.
    EXPECT_FALSE(manifest.introEntities.entity->findEntity("pCube1"));
    EXPECT_TRUE(manifest.introEntities.entity->findEntity("SeaBattleBoxLocators"))
        << "the cube's siblings stay";
    // The audio groups are checked for presence alone, not for what they hold.
    for (const auto& group :
         {manifest.audioGroupIntro, manifest.audioGroupLowerGrid, manifest.audioGroupShipSunk})
        EXPECT_TRUE(group);
}

} // namespace
} // namespace seabattle
