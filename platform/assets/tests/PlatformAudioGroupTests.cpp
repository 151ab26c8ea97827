/*
 * Checks the catalogue of sound groups against a table of expected file counts, first and last
 * names and tuning values, then checks that each group is one lasting object. The bundle folder is
 * empty, so it is the listed names that are tested and not audio files on disk.
 */
#include "platform/assets/QFAudioGroupAsset.hpp"
#include "platform/assets/tests/TemporaryResources.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {
class PlatformAudioGroups : public ::testing::Test {
protected:
    // The bundle folder has to exist before a group is first used, because looking up a missing
    // bundle ends the program.
    TemporaryResources resources{"Audio3DAssets_Audio3DAssetsSmall"};
};

// A URL without a slash comes back whole: npos + 1 wraps round to 0.
std::string fileName(const QFAudioAsset& asset) {
    return asset.url.substr(asset.url.rfind('/') + 1);
}
} // namespace

TEST_F(PlatformAudioGroups, GroupsListTheirCatalogueFilesWithTheirTuning) {
    const struct {
        // Held by reference, which works because the accessors return groups that outlive the
        // table.
        const QFAudioGroupAsset& group;
        std::size_t files;
        const char* first;
        // The last number needn't match the count: the positive group has 5 files and ends at 007,
        // so its numbering has gaps.
        const char* last;
        double gain;
        QFAudioGroupCategory category;
        float reverb;
    } cases[] = {
        {QFAudioGroupAsset::positive(), 5, "Positive-001.m4a", "Positive-007.m4a", 0.0,
         QFAudioGroupCategory::sfx, 0},
        {QFAudioGroupAsset::placingPiece(), 11, "Placing_piece-001.m4a", "Placing_piece-011.m4a", -6.0,
         QFAudioGroupCategory::sfx, 0},
        {QFAudioGroupAsset::placingPieceSoft(), 12, "Placing_piece-001.m4a", "Placing_piece-012.m4a", -16.0,
         QFAudioGroupCategory::sfx, 0},
        {QFAudioGroupAsset::menuMusic(), 4, "MenuMusic_01_tail_2s.m4a", "MenuMusic_04_tail_2s.m4a", -12.0,
         QFAudioGroupCategory::music, 2},
        {QFAudioGroupAsset::seaBattleMainMusic(), 1, "SeaBattleMain.m4a", "SeaBattleMain.m4a", -18.0,
         QFAudioGroupCategory::music, 2},
        {QFAudioGroupAsset::uiHover(), 4, "UiSoundHoover-001.m4a", "UiSoundHoover-004.m4a", -8.0,
         QFAudioGroupCategory::sfx, 0},
        {QFAudioGroupAsset::grab(), 4, "grab_01.m4a", "grab_04.m4a", -18.0, QFAudioGroupCategory::sfx, 0},
        {QFAudioGroupAsset::inGameMusic(), 5, "InGameMusic_1.m4a", "InGameMusic_5.m4a", -18.0,
         QFAudioGroupCategory::music, 0},
    };
    for (const auto& c : cases) {
        const auto& d = c.group.groupDefinition;
        SCOPED_TRACE(c.first);
        ASSERT_EQ(d.audioFileCount(), c.files);
        EXPECT_EQ(fileName(d.audioFile(0)), c.first);
        // With 5 files this asks for index 4. Each row lists at least one file, so the subtraction
        // never wraps.
        EXPECT_EQ(fileName(d.audioFile(static_cast<std::ptrdiff_t>(c.files - 1))), c.last);
        EXPECT_EQ(d.gain(), c.gain);
        EXPECT_EQ(d.category(), c.category);
        EXPECT_EQ(d.reverbTailInSec(), c.reverb);
        EXPECT_FALSE(d.shouldLoop());
    }
    const auto& chimes = QFAudioGroupAsset::chimes().groupDefinition;
    EXPECT_EQ(chimes.randomGainRange(), 4.0);
    // The middle of 0.9 to 1.2, about 1.05. The comparison is exact, so the expected value is
    // worked out in the same order of operations as the stored one; another order could round
    // differently.
    EXPECT_EQ(chimes.speed(), (1.2 - 0.9) * 0.5 + 0.9);
    EXPECT_EQ(QFAudioGroupAsset::uiClick().groupDefinition.randomSpeedMidPercent(), 0.3);
    EXPECT_TRUE(QFAudioGroupAsset::oneDieThrow().groupDefinition.audioFile(0).url.ends_with(
        "/Audio/Dice/1xdice-001.m4a"));
}

TEST_F(PlatformAudioGroups, EachGroupIsMadeOnceAndTheTwoPlacingGroupsDiffer) {
    // A group's identity is drawn when it is built, so two builds of the same definition would
    // differ. Equality here shows that the accessor keeps its first one.
    EXPECT_EQ(QFAudioGroupAsset::placingPiece(), QFAudioGroupAsset::placingPiece());
    EXPECT_NE(QFAudioGroupAsset::placingPiece(), QFAudioGroupAsset::placingPieceSoft());
    for (const auto* group : {&QFAudioGroupAsset::uiClick(), &QFAudioGroupAsset::hoverPiece(),
                              &QFAudioGroupAsset::diceMovePhysics(), &QFAudioGroupAsset::inGameMusic()}) {
        EXPECT_GE(group->groupDefinition.audioFileCount(), 2u);
    }
}
