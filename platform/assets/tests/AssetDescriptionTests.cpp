#include "platform/assets/QFAnimationAsset.hpp"
#include "platform/assets/QFAssetLoadError.hpp"
#include "platform/assets/QFMaterialDefinition.hpp"
#include "platform/assets/QFModelAsset.hpp"
#include "platform/assets/QFShaderAsset.hpp"
#include "platform/assets/QFSkyboxAsset.hpp"
#include "platform/assets/RGBAChannel.hpp"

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

TEST(AssetDescriptions, AnimationsCountTheSourceByNameAndTheWindow) {
    using Type = QFAnimationDefinition::AnimationType;
    const QFModelAsset source{"Ships", {QFMeshAsset{"file:///ships.usdc"}, {}, std::nullopt}};
    const QFModelAsset sameNameOtherFile{"Ships", {QFMeshAsset{"file:///other.usdc"}, {}, std::nullopt}};
    const QFAnimationAsset whole{{source, Type::hierarchical}};
    const QFAnimationAsset window{
        {source, QFAnimationTrimmingDefinition{1.0, 2.5}, Type::hierarchical, false}};
    const QFAnimationAsset sameWindow{
        {sameNameOtherFile, QFAnimationTrimmingDefinition{1.0, 2.5}, Type::hierarchical, false}};
    const QFAnimationAsset looping{
        {source, QFAnimationTrimmingDefinition{1.0, 2.5}, Type::hierarchical, true}};

    std::unordered_set<QFAnimationAsset> keys{whole, window, sameWindow, looping};
    EXPECT_EQ(keys.size(), 3u);
    EXPECT_EQ(window, sameWindow);
    EXPECT_EQ(std::hash<QFAnimationAsset>{}(window), std::hash<QFAnimationAsset>{}(sameWindow));
    // A source alone means the whole skinned animation, not looping.
    const QFAnimationDefinition plain{source};
    EXPECT_EQ(plain.animationType, Type::skinned);
    EXPECT_FALSE(plain.trim);
    EXPECT_FALSE(plain.loop);
}

TEST(AssetDescriptions, LoadErrorsPrintTheirCaseAndPayload) {
    const struct {
        QFAssetLoadError::Case value;
        const char* text;
    } cases[] = {
        {QFAssetLoadError::fileNotFound{"/r/a.png"}, "fileNotFound(/r/a.png)"},
        {QFAssetLoadError::fileNotFound{""}, "fileNotFound()"},
        {QFAssetLoadError::internalError{"Failed to loadAudioGroup", "decoder said no"},
         "internalError(Failed to loadAudioGroup, decoder said no)"},
        {QFAssetLoadError::materialCountMismatch{}, "materialCountMismatch"},
        {QFAssetLoadError::assetPreparationFailed{}, "assetPreparationFailed"},
    };
    for (const auto& c : cases) {
        const QFAssetLoadError error(c.value);
        EXPECT_EQ(error.description(), c.text);
        EXPECT_STREQ(error.what(), c.text);
    }
}

TEST(AssetDescriptions, ColourChannelsFromTheirStoredNumbers) {
    EXPECT_EQ(rgbaChannelFromRaw(0), RGBAChannel::r);
    EXPECT_EQ(rgbaChannelFromRaw(2), RGBAChannel::b);
    EXPECT_EQ(rgbaChannelFromRaw(3), RGBAChannel::a);
    EXPECT_EQ(rgbaChannelFromRaw(4), std::nullopt);
    EXPECT_EQ(rgbaChannelFromRaw(-1), std::nullopt);
}
