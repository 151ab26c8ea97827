/*
 * Pins down the small value types that describe assets: what makes two animations the same key,
 * how a load error is turned into text, and which stored numbers stand for a colour channel. The
 * tests work on plain values and touch no files or loader.
 */
#include "platform/assets/QFAnimationAsset.hpp"
#include "platform/assets/QFAssetLoadError.hpp"
#include "platform/assets/types/QFModelAsset.hpp"
#include "platform/assets/RGBAChannel.hpp"

#include <gtest/gtest.h>

#include <unordered_set>

using namespace platform;

TEST(AssetDescriptions, AnimationsCountTheSourceByNameAndTheWindow) {
    using Type = QFAnimationDefinition::AnimationType;
    const QFModelAsset source{"Ships", {QFMeshAsset{"file:///ships.usdc"}, {}, std::nullopt}};
    const QFModelAsset sameNameOtherFile{"Ships", {QFMeshAsset{"file:///other.usdc"}, {}, std::nullopt}};
    // Built from a source and a type alone, so it has no window, and that is enough to set it
    // apart from the trimmed ones.
    const QFAnimationAsset whole{{source, Type::hierarchical}};
    const QFAnimationAsset window{
        {source, QFAnimationTrimmingDefinition{1.0, 2.5}, Type::hierarchical, false}};
    const QFAnimationAsset sameWindow{
        {sameNameOtherFile, QFAnimationTrimmingDefinition{1.0, 2.5}, Type::hierarchical, false}};
    const QFAnimationAsset looping{
        {source, QFAnimationTrimmingDefinition{1.0, 2.5}, Type::hierarchical, true}};

    std::unordered_set<QFAnimationAsset> keys{whole, window, sameWindow, looping};
    // Four animations give three keys. window and sameWindow fall together because their sources
    // share the name "Ships", although the mesh files differ; looping stays apart through its last
    // flag alone.
    EXPECT_EQ(keys.size(), 3u);
    EXPECT_EQ(window, sameWindow);
    // Equal keys must hash alike, or an unordered set could hold both.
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
        // what() hands out a C string, so the characters are compared and not the pointers. Both
        // ways of reading the error must give the same text, also with an empty payload, which
        // prints as "fileNotFound()".
        EXPECT_STREQ(error.what(), c.text);
    }
}

TEST(AssetDescriptions, ColourChannelsFromTheirStoredNumbers) {
    EXPECT_EQ(rgbaChannelFromRaw(0), RGBAChannel::r);
    EXPECT_EQ(rgbaChannelFromRaw(2), RGBAChannel::b);
    EXPECT_EQ(rgbaChannelFromRaw(3), RGBAChannel::a);
    // 3 is the last valid number. Those just outside the range, 4 and -1, give no value instead of
    // a channel that doesn't exist.
    EXPECT_EQ(rgbaChannelFromRaw(4), std::nullopt);
    EXPECT_EQ(rgbaChannelFromRaw(-1), std::nullopt);
}
