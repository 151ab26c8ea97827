#include "games/seabattle/assets/catalogue/SeaBattle3DAssetsSmall.hpp"

#include "core3dassets/support/CatalogueCheck.hpp"

#include <gtest/gtest.h>

namespace seabattle {
namespace {

namespace Catalogue = SeaBattle3DAssetsSmall;

TEST(SeaBattle3DAssetsSmall, everyEntryResolvesToAGeneratedFile) {
    for (const auto& problem : assets3d::checkCatalogueFiles(Catalogue::contents()))
        ADD_FAILURE() << problem;
}

TEST(SeaBattle3DAssetsSmall, eachHullAfloatAndSunkStandsOnOneMeshAndDiffersInItsMaterial) {
    const std::pair<platform::QFModelAsset, platform::QFModelAsset> hulls[] = {
        {Catalogue::seaBattleShipsSeaBattleShipSeaBattleCarrierModel(),
         Catalogue::seaBattleShipsSeaBattleShipSunkSeaBattleCarrierModel()},
        {Catalogue::seaBattleShipsSeaBattleShipSeaBattleDestroyerModel(),
         Catalogue::seaBattleShipsSeaBattleShipSunkSeaBattleDestroyerModel()},
        {Catalogue::seaBattlePoolSeaBattleOwnPoolSeaBattlePoolModel(),
         Catalogue::seaBattlePoolSeaBattleTargetPoolSeaBattlePoolModel()},
    };
    for (const auto& [afloat, sunk] : hulls) {
        EXPECT_EQ(afloat.modelDefinition.meshName, sunk.modelDefinition.meshName);
        EXPECT_NE(afloat.modelDefinition.materialNames, sunk.modelDefinition.materialNames);
        EXPECT_EQ(afloat.modelDefinition.materialNames.size(), 1u);
    }
}

} // namespace
} // namespace seabattle
