#include "core3dassets/support/CatalogueTable.hpp"

#include <gtest/gtest.h>

using namespace assets3d;
using Channel = platform::QFMaterialTextureChannel;

namespace {

// A small catalogue over a bundle the repository has, so that its URLs resolve.
CatalogueRows boardRows() {
    return CatalogueRows{
        .module = "AO3DAssetsSmall",
        .bundleName = "AO3DAssets_AO3DAssetsSmall.bundle",
        .textures = {{"AO", "AO_BaseColor", "png"}, {"AO", "AO_Opacity", "png"}},
        .meshes = {{"AO", "AO_ChessBoard", "usdc"}},
        .colliderGroups = {{{"AO", "AO_ChessBoard", "usda"},
                            {platform::QFCollider{
                                platform::QFColliderShape{platform::QFColliderShape::sphere{0.5f}}}}}},
        .materials = {{"AO/Shadow",
                       std::nullopt,
                       platform::QFMaterialType{platform::QFMaterialType::unlit{}},
                       {{Channel::baseColor, 0}, {Channel::opacity, 1}}}},
        .models = {{"AO/Board", 0, {0, 0}, 0}, {"AO/BoardWithoutColliders", 0, {}, std::nullopt}},
    };
}

} // namespace

TEST(CatalogueTable, EntriesAreMadeFromTheRowsTheyName) {
    const CatalogueTable table(boardRows());
    EXPECT_TRUE(table.texture(1).url.ends_with("AO3DAssets_AO3DAssetsSmall.bundle/AO/AO_Opacity.png"));
    EXPECT_TRUE(table.colliderGroup(0).url.ends_with("/AO/AO_ChessBoard.usda"));

    const auto& material = table.material(0).materialDefinition;
    EXPECT_FALSE(material.entityName.has_value());
    EXPECT_EQ(material.textures.at(Channel::baseColor), table.texture(0));
    EXPECT_EQ(material.textures.at(Channel::opacity), table.texture(1));

    const auto& board = table.model(0).modelDefinition;
    EXPECT_EQ(board.meshName, table.mesh(0));
    ASSERT_EQ(board.materialNames.size(), 2u);
    EXPECT_EQ(board.materialNames[1].name, "AO/Shadow");
    ASSERT_TRUE(board.colliderGroupName.has_value());
    EXPECT_EQ(board.colliderGroupName->colliders.size(), 1u);
    EXPECT_FALSE(table.model(1).modelDefinition.colliderGroupName.has_value());
}

TEST(CatalogueTable, ContentsListTheTablesOwnEntriesInOrder) {
    const CatalogueTable table(boardRows());
    const auto& contents = table.contents();
    EXPECT_EQ(contents.module, "AO3DAssetsSmall");
    EXPECT_EQ(contents.bundleName, "AO3DAssets_AO3DAssetsSmall.bundle");
    ASSERT_EQ(contents.textures.size(), 2u);
    EXPECT_EQ(contents.textures[1], &table.texture(1));
    ASSERT_EQ(contents.models.size(), 2u);
    EXPECT_EQ(contents.models[1], &table.model(1));
    EXPECT_TRUE(contents.audio.empty());
}

TEST(CatalogueTableDeathTest, ARowNamingAMissingEntryOrAChannelTwiceEndsTheProgram) {
    auto pastTheEnd = boardRows();
    pastTheEnd.models[0].materials = {1};
    EXPECT_DEATH(CatalogueTable{pastTheEnd}, "past the end");

    auto channelTwice = boardRows();
    channelTwice.materials[0].textures = {{Channel::baseColor, 0}, {Channel::baseColor, 1}};
    EXPECT_DEATH(CatalogueTable{channelTwice}, "channel twice");

    const CatalogueTable table(boardRows());
    EXPECT_DEATH(table.mesh(1), "past the end");
}
