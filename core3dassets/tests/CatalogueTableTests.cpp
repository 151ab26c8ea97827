/*
 * Exercises CatalogueTable, which turns rows that refer to each other by position into finished
 * entries. The tests share one small set of rows and look at the entries' values, at the addresses
 * that contents() hands out, and at the order in which made() says entries came into being. The
 * death tests damage a copy of those rows, or ask for a row that does not exist, and expect the
 * process to end with a fitting message.
 */
#include "core3dassets/support/CatalogueTable.hpp"

#include <gtest/gtest.h>

using namespace assets3d;
using Channel = platform::QFMaterialTextureChannel;

namespace {

// A small catalogue over a bundle the repository has, so that its URLs resolve.
CatalogueRows boardRows() {
    // Numbers in the rows are positions in the sibling lists. AO/Board reads as mesh 0, material 0
    // in both of its slots and collider group 0, while {Channel::opacity, 1} picks the AO_Opacity
    // texture. The mesh and the collider group differ only in their extension, usdc against usda,
    // which is how the order test tells them apart.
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
    // Two slots name the same material row, and the list must keep both. The assertion also guards
    // the index 1 used next.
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
    // Comparing addresses, not values, shows that the contents point at the table's own entries
    // and not at copies.
    EXPECT_EQ(contents.textures[1], &table.texture(1));
    ASSERT_EQ(contents.models.size(), 2u);
    EXPECT_EQ(contents.models[1], &table.model(1));
    EXPECT_TRUE(contents.audio.empty());
}

TEST(CatalogueTable, EachEntryIsMadeAtItsOwnFirstUseWithWhatItIsBuiltOnBeforeIt) {
    const CatalogueTable table(boardRows());
    EXPECT_TRUE(table.made().empty());

    const auto& board = table.model(0);
    const auto made = table.made();
    // The six are one mesh, two textures, one material, one collider group and the model itself.
    // The material is named by two slots but appears once.
    ASSERT_EQ(made.size(), 6u);
    EXPECT_TRUE(made[0].ends_with("/AO/AO_ChessBoard.usdc"));
    EXPECT_TRUE(made[1].ends_with("/AO/AO_BaseColor.png"));
    EXPECT_TRUE(made[2].ends_with("/AO/AO_Opacity.png"));
    EXPECT_EQ(made[3], "AO/Shadow");
    EXPECT_TRUE(made[4].ends_with("/AO/AO_ChessBoard.usda"));
    EXPECT_EQ(made[5], "AO/Board");

    // Every later use hands out the same entry and makes nothing more.
    EXPECT_EQ(&table.model(0), &board);
    EXPECT_EQ(&table.texture(1), &table.texture(1));
    EXPECT_EQ(table.made().size(), 6u);
    // This model needs only mesh 0, which already exists, so the count goes from 6 to 7.
    table.model(1);
    EXPECT_EQ(table.made().back(), "AO/BoardWithoutColliders");
    EXPECT_EQ(table.made().size(), 7u);
}

TEST(CatalogueTableDeathTest, ARowNamingAMissingEntryOrAChannelTwiceEndsTheProgram) {
    auto pastTheEnd = boardRows();
    // There is a single material row, so position 1 is the first one past the end.
    pastTheEnd.models[0].materials = {1};
    EXPECT_DEATH(CatalogueTable{pastTheEnd}.model(0), "past the end");

    auto channelTwice = boardRows();
    // Both texture positions exist, which leaves the repeated channel as the only thing wrong with
    // this row.
    channelTwice.materials[0].textures = {{Channel::baseColor, 0}, {Channel::baseColor, 1}};
    EXPECT_DEATH(CatalogueTable{channelTwice}.material(0), "channel twice");

    // Built from intact rows outside the death statement, so the end can only come from the lookup
    // of mesh 1.
    const CatalogueTable table(boardRows());
    EXPECT_DEATH(table.mesh(1), "past the end");
}
