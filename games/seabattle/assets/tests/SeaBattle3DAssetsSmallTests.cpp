/*
 * Checks the sea battle's catalogue against what the game takes for granted about its files: that
 * they exist, that the parts it finds by path are there, and that the clips are long enough for
 * the windows cut from them. The models are loaded from disk by the host's loader, straight from
 * the mesh named in the entry. Paths and times are written out here as literals, so a change to a
 * part name or a clip window in the game has to be made here too.
 */
#include "games/seabattle/assets/catalogue/SeaBattle3DAssetsSmall.hpp"

#include "core3dassets/support/CatalogueCheck.hpp"
#include "host/scene/AnimationResource.hpp"
#include "host/scene/ModelEntity.hpp"
#include "host/scene/ModelLoader.hpp"
#include "host/storage/ResourceURL.hpp"
#include "platform/entities/EntityHelpers.hpp"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace seabattle {
namespace {

namespace Catalogue = SeaBattle3DAssetsSmall;

// That the catalogue holds exactly what its asset list names is checked for every catalogue by the
// forge's tests (tools/assetforge/tests/CataloguesTests.cpp); here, what the game relies on.
TEST(SeaBattle3DAssetsSmall, EveryEntryResolvesToAGeneratedFile) {
    // Each problem is added as a non-fatal failure, so one run lists them all.
    for (const auto& problem : assets3d::checkCatalogueFiles(Catalogue::contents()))
        ADD_FAILURE() << problem;
}

// The intro's and the board's locators, and the two boards' colours, are files of their own.
TEST(SeaBattle3DAssetsSmall, TheIntroAndTheThemedBoardHaveFilesOfTheirOwn) {
    // The files have like names, so this guards against both entries ending up at one of them.
    EXPECT_NE(Catalogue::seaBattleLocatorsMesh(), Catalogue::introSeaBattleLocatorsMesh());
    EXPECT_NE(Catalogue::ww1GameBoardBaseColorTexture(),
              Catalogue::theme1910SplitWW1GameBoardBaseColorTexture());
}

// Fatal assertions work only in functions returning void, so a failed load is noted here and null
// is returned; callers must assert the result before using it.
std::shared_ptr<host::Entity> loaded(const platform::QFModelAsset& model) {
    auto result = host::loadModel(host::resourceFilePath(model.modelDefinition.meshName.url).string());
    EXPECT_TRUE(result.entity) << model.name << ": " << result.error;
    return result.entity;
}

// The places, parts and clips the game looks up in the models it keeps whole.
TEST(SeaBattle3DAssetsSmall, TheModelsKeptWholeHaveEveryPartAndPlaceTheGameFinds) {
    // The model is held by reference, which works because the catalogue's functions return
    // references to their entries. It also makes a Lookup copyable but not assignable.
    struct Lookup {
        const platform::QFModelAsset& model;
        std::vector<std::string> paths;
    };
    // The order matters: the loop below fills in the paths of entry 1, the opening's locators, by
    // its index.
    std::vector<Lookup> lookups = {
        {Catalogue::seaBattleSeaBattleLocatorsModel(),
         {"Seat0Root/Cube", "Seat0Root/BoardRoot/MissileSilo", "Seat0Root/BoardRoot/DockBattleship",
          "Seat0Root/BoardRoot/DockCarrier", "Seat0Root/BoardRoot/DockCruiser",
          "Seat0Root/BoardRoot/DockDestroyer", "Seat0Root/BoardRoot/DockSubmarine",
          "Seat0Root/BoardRoot/PlacementOKButton", "Seat0Root/BoardRoot/RandomPlacementButton",
          "Seat0Root/BoardRoot/BoardTilesTopL", "Seat0Root/BoardRoot/BoardTilesBotR",
          "Seat0Root/AttackUIRoot/TargetGrid", "Seat0Root/AttackUIRoot/TargetTilesTopL",
          "Seat0Root/AttackUIRoot/TargetTilesBotR"}},
        {Catalogue::seaBattleIntroSeaBattleLocatorsModel(), {}},
        {Catalogue::seaBattleMissileSiloMissileSiloModel(),
         {"MissileSilo/RootNode/MissileSilo/MissilePlacement"}},
    };
    for (const char* name :
         {"pCube1", "Carrier", "Battleship", "Cruiser", "Submarine", "Destroyer", "Missile1", "Missile2"})
        lookups[1].paths.push_back(std::string("SeaBattleLocators/RootNode/SeaBattleBoxLocators/") + name);
    // The ships' parts, stern to bow, and where each wrecked part burns.
    const std::pair<const char*, std::vector<const char*>> ships[] = {
        {"Carrier", {"Back", "MidBack", "Mid", "MidFront", "Front"}},
        {"Battleship", {"Back", "MidBack", "MidFront", "Front"}},
        {"Cruiser", {"Back", "Mid", "Front"}},
        {"Submarine", {"Back", "Mid", "Front"}},
        {"Destroyer", {"Back", "Front"}}};
    // Runs parallel to the ships above: index s must mean the same ship in both, with the intact
    // model first and the wreck second.
    const std::pair<const platform::QFModelAsset*, const platform::QFModelAsset*> shipModels[] = {
        {&Catalogue::seaBattleShipsCarrierCustomCarrierBaseModelModel(),
         &Catalogue::seaBattleShipsCarrierCustomCarrierDestroyedModelModel()},
        {&Catalogue::seaBattleShipsBattleshipCustomBattleshipBaseModelModel(),
         &Catalogue::seaBattleShipsBattleshipCustomBattleshipDestroyedModelModel()},
        {&Catalogue::seaBattleShipsCruiserCustomCruiserBaseModelModel(),
         &Catalogue::seaBattleShipsCruiserCustomCruiserDestroyedModelModel()},
        {&Catalogue::seaBattleShipsSubmarineCustomSubmarineBaseModelModel(),
         &Catalogue::seaBattleShipsSubmarineCustomSubmarineDestroyedModelModel()},
        {&Catalogue::seaBattleShipsDestroyerCustomDestroyerBaseModelModel(),
         &Catalogue::seaBattleShipsDestroyerCustomDestroyerDestroyedModelModel()}};
    // Adds two lookups for each of the five ships, so 13 models are loaded in the end.
    for (std::size_t s = 0; s < std::size(ships); ++s) {
        const std::string type = ships[s].first;
        Lookup intact{*shipModels[s].first, {}}, wreck{*shipModels[s].second, {}};
        for (const char* part : ships[s].second) {
            // The battleship's intact parts carry no prefix.
            intact.paths.push_back(type + "_BaseModel/RootNode/" + type + "_Base/" +
                                   (type == "Battleship" ? "" : type + "_") + part);
            // For the destroyer's Back this gives
            // Destroyer_DestroyedModel/RootNode/Destroyer_Destroyed/Destroyer_Back, and its
            // burning place is the child Destroyer_BackLoc. Unlike the intact parts, the
            // battleship's wrecked ones do carry the prefix.
            const std::string burnt =
                type + "_DestroyedModel/RootNode/" + type + "_Destroyed/" + type + "_" + part;
            // The part is listed apart from its child, so a failure tells whether the whole part
            // or just the burning place is missing.
            wreck.paths.push_back(burnt);
            wreck.paths.push_back(burnt + "/" + type + "_" + part + "Loc");
        }
        lookups.push_back(intact);
        lookups.push_back(wreck);
    }
    for (const auto& [model, paths] : lookups) {
        const auto entity = loaded(model);
        // A model that doesn't load ends the test here, while a missing path below only adds a
        // failure and the rest are still checked.
        ASSERT_TRUE(entity);
        for (const auto& path : paths)
            EXPECT_TRUE(platform::findChildAtPath(*entity, path)) << model.name << " has no " << path;
    }
}

TEST(SeaBattle3DAssetsSmall, EachSiloMaterialDressesItsOwnPartAndTheClipsReachTheirWindows) {
    const auto silo = loaded(Catalogue::seaBattleMissileSiloMissileSiloModel());
    ASSERT_TRUE(silo);
    for (const auto& material :
         Catalogue::seaBattleMissileSiloMissileSiloModel().modelDefinition.materialNames) {
        // Each material of the silo must name the entity it dresses, as the name is dereferenced
        // without a check.
        const auto part = silo->findEntity(*material.materialDefinition.entityName);
        ASSERT_TRUE(part && part->isModelEntity()) << *material.materialDefinition.entityName;
        // The cast relies on the isModelEntity assertion just above. Exactly one material means
        // the part has its own and shares it with no second one.
        EXPECT_EQ(static_cast<host::ModelEntity&>(*part).model()->materials.size(), 1u);
    }
    ASSERT_FALSE(silo->availableAnimations().empty());
    // The front clip is the one the game cuts from. It must reach siloCloseEnd, about 3.29 s; the
    // small tolerance allows for rounding in the stored duration.
    EXPECT_GE(silo->availableAnimations().front()->duration(), 79.0 / 24.0 - 1e-6)
        << "open until 55/24, shut by 79/24";
    const auto box = loaded(Catalogue::seaBattleGameBoxSeaBattleSeaBattleGameBoxModelModel());
    ASSERT_TRUE(box && !box->availableAnimations().empty());
    // 29/12 s is the same instant as gameBoxOpenEnd, 58/24 s, or about 2.42 s.
    EXPECT_GE(box->availableAnimations().front()->duration(), 29.0 / 12.0 - 1e-6)
        << "the lid open by 29/12 s";
}

} // namespace
} // namespace seabattle
