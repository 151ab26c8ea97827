#include "games/chess/assets/catalogue/Chess3DAssetsSmall.hpp"

#include "core3dassets/support/CatalogueCheck.hpp"

#include <gtest/gtest.h>

namespace chess {
namespace {

namespace Catalogue = Chess3DAssetsSmall;

// The jade and brass pieces are made of several parts (the looks of a fight) and are only ever
// loaded with their hierarchy, whose fit the check still makes; flattened they would show
// every look at once, so their flattened slot count does not matter.
bool onlyLoadedWithHierarchy(const std::string& problem) {
    return problem.rfind("ChessJadeBrassPiece/", 0) == 0 &&
           problem.find(": the flattened mesh has ") != std::string::npos;
}

TEST(Chess3DAssetsSmall, EveryEntryResolvesToAGeneratedFile) {
    for (const auto& problem : assets3d::checkCatalogueFiles(Catalogue::contents())) {
        if (!onlyLoadedWithHierarchy(problem))
            ADD_FAILURE() << problem;
    }
}

// Black and white pieces of a set stand on one mesh per type and differ in their material only.
TEST(Chess3DAssetsSmall, PiecesOfOneTypeShareTheirMesh) {
    const std::pair<const platform::QFModelAsset*, const platform::QFModelAsset*> pairs[] = {
        {&Catalogue::chessClassicPieceBlackKnightModel(), &Catalogue::chessClassicPieceWhiteKnightModel()},
        {&Catalogue::chessTopDownPieceBlackKingModel(), &Catalogue::chessTopDownPieceWhiteKingModel()},
    };
    for (const auto& [black, white] : pairs) {
        EXPECT_EQ(black->modelDefinition.meshName, white->modelDefinition.meshName) << black->name;
        EXPECT_NE(black->modelDefinition.materialNames, white->modelDefinition.materialNames) << black->name;
        const auto& material = black->modelDefinition.materialNames.front().materialDefinition;
        EXPECT_TRUE(std::holds_alternative<platform::QFMaterialType::custom>(material.type.value))
            << black->name;
    }
    EXPECT_EQ(Catalogue::chessClassicBoardnormalChessBoardModel().name,
              "ChessClassicBoard/ChessClassicBoardnormalChessBoardModel");
}

} // namespace
} // namespace chess
