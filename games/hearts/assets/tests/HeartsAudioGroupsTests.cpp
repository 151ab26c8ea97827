/*
 * Checks that the sound groups and the asset catalogue of hearts agree with the files on disk. The
 * first test walks the whole catalogue; the second compares each group's file count, gain, looping
 * and file names with a table, and then looks for each file.
 */
#include "games/hearts/assets/HeartsAudioGroups.hpp"
#include "games/hearts/assets/catalogue/Hearts3DAssetsSmall.hpp"

#include "core3dassets/support/CatalogueCheck.hpp"
#include "host/storage/ResourceURL.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace hearts {
namespace {

TEST(Hearts3DAssetsSmall, EveryEntryResolvesToAGeneratedFile) {
    // Each problem is reported as a failure of its own, so one run lists all the entries that do
    // not resolve.
    for (const auto& problem : assets3d::checkCatalogueFiles(Hearts3DAssetsSmall::contents()))
        ADD_FAILURE() << problem;
}

// Each of hearts' groups plays one of four files of its own that exist in the bundle, at the
// level the effect wants.
TEST(HeartsAudioGroups, EachGroupPlaysFourGeneratedFilesOfItsOwn) {
    struct Case {
        // A reference is enough, since the groups are static objects that outlive the table.
        const platform::QFAudioGroupAsset& group;
        const char* stem;
        double gain;
    };
    const Case cases[] = {
        {HeartsAudioGroups::heartBreak(), "Hearts_heart_brake-", -2.0},
        {HeartsAudioGroups::shootTheMoonAppear(), "Hearts_Shoot_the_moon_appear-", -10.0},
        {HeartsAudioGroups::shootTheMoonDisappear(), "Hearts_Shoot_the_moon_disappear-", -10.0}};
    for (const Case& c : cases) {
        const auto& definition = c.group.groupDefinition;
        // Stops the test on a wrong count, because the loop below asks for files 0 to 3 by index.
        ASSERT_EQ(definition.audioFileCount(), 4u) << c.stem;
        EXPECT_EQ(definition.gain(), c.gain) << c.stem;
        EXPECT_FALSE(definition.shouldLoop());
        for (std::ptrdiff_t i = 0; i < 4; ++i) {
            const std::string url = definition.audioFile(i).url;
            // The folder and the stem are checked together, so a file of the right name from
            // another game's folder would fail.
            EXPECT_NE(url.find(std::string("Hearts/Audio/") + c.stem), std::string::npos) << url;
            EXPECT_TRUE(std::filesystem::exists(host::resourceFilePath(url))) << url;
        }
    }
    // Guards the comparison itself: groups with different files and gain must not count as equal.
    EXPECT_FALSE(HeartsAudioGroups::heartBreak() == HeartsAudioGroups::shootTheMoonAppear());
}

} // namespace
} // namespace hearts
