// The description types on their own: this program links nothing but their library, so it
// also shows that they rest on no more than the bundle and vector types.

#include "platform/assets/types/QFMaterialDefinition.hpp"
#include "platform/assets/types/QFModelAsset.hpp"
#include "platform/assets/types/QFShaderAsset.hpp"
#include "platform/assets/types/QFSkyboxAsset.hpp"

#include <gtest/gtest.h>

#include <unordered_set>

using namespace platform;

TEST(AssetDescriptions, ShaderCasesInDeclarationOrder) {
    const auto& all = allShaderAssets();
    ASSERT_EQ(all.size(), 30u);
    EXPECT_EQ(toString(all.front()), "WinScreenThreads");
    EXPECT_EQ(toString(all[8]), "pulsatingEmissive");
    EXPECT_EQ(toString(all[18]), "rhombDissolveTransparent");
    EXPECT_EQ(toString(all.back()), "FlipBook");
}

TEST(AssetDescriptions, NamedAssetsCompareByNameAlone) {
    QFModelAsset a{"Board", {QFMeshAsset{"file:///a.usdc"}, {}, std::nullopt}};
    QFModelAsset b{"Board", {QFMeshAsset{"file:///b.usdc"}, {}, std::nullopt}};
    EXPECT_EQ(a, b);
    EXPECT_EQ(std::hash<QFModelAsset>{}(a), std::hash<QFModelAsset>{}(b));
    std::unordered_set<QFModelAsset> models{a, b};
    EXPECT_EQ(models.size(), 1u);

    QFMaterialAsset m1{"Mat", {std::nullopt, {QFMaterialType::unlit{}}, {}}};
    QFMaterialAsset m2{"Mat", {"Cube", {QFMaterialType::custom{QFShaderAsset::boat}}, {}}};
    EXPECT_EQ(m1, m2);
}

TEST(AssetDescriptions, FileAssetsCompareByUrlText) {
    // One file reached through two spellings is two keys: the URL is compared as text.
    std::unordered_set<QFTextureAsset> textures{
        {"file:///res/a.png"}, {"file:///res/./a.png"}, {"file:///res/a.png"}};
    EXPECT_EQ(textures.size(), 2u);
}

TEST(AssetDescriptions, SkyboxesWithOneNameInTwoBundlesAreTwoKeysWithOneHash) {
    QFSkyboxAsset a{host::ResourceBundle("/res/A.bundle"), "Env/Library/LibraryIBL"};
    QFSkyboxAsset b{host::ResourceBundle("/res/B.bundle"), "Env/Library/LibraryIBL"};
    EXPECT_NE(a, b);
    EXPECT_EQ(std::hash<QFSkyboxAsset>{}(a), std::hash<QFSkyboxAsset>{}(b));
    EXPECT_EQ(a, (QFSkyboxAsset{host::ResourceBundle("/res/A.bundle"), "Env/Library/LibraryIBL"}));
}
