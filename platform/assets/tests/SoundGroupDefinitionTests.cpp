/*
 * Covers sound group definitions apart from the catalogue: how a gain and speed range is stored,
 * how the common wrapper answers for a playlist or a single file, and what counts as equal.
 * Definitions compare by content, while the assets built from them compare by an identity of their
 * own.
 */
#include "platform/assets/QFAudioGroupAsset.hpp"

#include <gtest/gtest.h>

#include <unordered_set>

using namespace platform;

namespace {
const QFAudioAsset clickA{"file:///res/Audio/UI/click-001.m4a"};
const QFAudioAsset clickB{"file:///res/Audio/UI/click-002.m4a"};
} // namespace

TEST(SoundGroupDefinitions, RangeFormStoresTheUpperGainAndTheMiddleSpeed) {
    const auto d = QFAudioGroupDefinitionPlaylistRandom::ranged(false, QFAudioGroupCategory::sfx,
                                                                {clickA, clickB}, -4.0, 0.0, 0.9, 1.2);
    EXPECT_EQ(d.gainInternal, 0.0);
    // The width of the range, 0.0 - (-4.0) = 4.0, next to its upper end as the gain.
    EXPECT_EQ(d.randomGainRangeInternal, 4.0);
    // Computed in doubles, as the interval arithmetic does: 1.05 and 0.29999999999999993.
    EXPECT_EQ(d.speedInternal, (1.2 - 0.9) * 0.5 + 0.9);
    EXPECT_EQ(d.randomSpeedRangeInternal, 1.2 - 0.9);
    // The width falls just short of 0.3 in doubles, so a stored literal 0.3 would be a different
    // value.
    EXPECT_NE(d.randomSpeedRangeInternal, 0.3);
    EXPECT_EQ(d.randomSpeedMidPercentInternal, 0.5);
    EXPECT_EQ(d.reverbTailInSec, 0.0f);

    const QFAudioGroupDefinition any{d};
    EXPECT_EQ(any.audioFileCount(), 2u);
    EXPECT_EQ(any.audioFile(1), clickB);
    EXPECT_EQ(any.category(), QFAudioGroupCategory::sfx);
}

TEST(SoundGroupDefinitions, SingleFileAnswersItsFileForEveryIndex) {
    QFAudioGroupDefinitionSingleFile single;
    single.audioFile = clickA;
    single.category = QFAudioGroupCategory::music;
    const QFAudioGroupDefinition any{single};
    EXPECT_EQ(any.audioFileCount(), 1u);
    // The index is ignored for a single file, even when negative or past the end.
    for (std::ptrdiff_t index : {0, 5, -1})
        EXPECT_EQ(any.audioFile(index), clickA);
    EXPECT_EQ(any.category(), QFAudioGroupCategory::music);
}

TEST(SoundGroupDefinitions, DefinitionsCompareEveryField) {
    QFAudioGroupDefinitionPlaylistRandom a;
    a.audioFiles = {clickA, clickB};
    auto b = a;
    EXPECT_EQ(QFAudioGroupDefinition{a}, QFAudioGroupDefinition{b});
    EXPECT_EQ(std::hash<QFAudioGroupDefinition>{}(a), std::hash<QFAudioGroupDefinition>{}(b));
    // Only this field changes, so the comparison has to take it in; the test also relies on its
    // default not being 0.5.
    b.randomSpeedMidPercentInternal = 0.5;
    EXPECT_NE(QFAudioGroupDefinition{a}, QFAudioGroupDefinition{b});
    auto reordered = a;
    // The order of the files counts, although the playlist is a random one.
    reordered.audioFiles = {clickB, clickA};
    EXPECT_NE(QFAudioGroupDefinition{a}, QFAudioGroupDefinition{reordered});
}

TEST(SoundGroupDefinitions, AssetsAreIdentifiedByTheirDrawnIdentity) {
    QFAudioGroupDefinitionPlaylistRandom d;
    d.audioFiles = {clickA, clickB};
    const QFAudioGroupAsset first{d};
    const QFAudioGroupAsset second{d};
    const auto copy = first;
    EXPECT_NE(first, second);
    EXPECT_EQ(copy, first);
    std::unordered_set<QFAudioGroupAsset> keys{first, second, copy};
    // Equal definitions don't merge two assets, but a copy keeps the identity of its original, so
    // three inserts leave two keys.
    EXPECT_EQ(keys.size(), 2u);
}
