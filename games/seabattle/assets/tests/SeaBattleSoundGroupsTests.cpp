/*
 * Compares the sea battle's sound groups with tables of expected rows. The first test calls each
 * group's function and checks its file count, first and last file, tuning and identity. The second
 * goes through the asks for the manifest's assets, finds the one that fills a given field and
 * checks which shared group it would load.
 */
#include "games/seabattle/assets/SeaBattleAssetAsks.hpp"
#include "games/seabattle/assets/SeaBattleSoundGroups.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>

namespace seabattle {
namespace {

namespace Groups = SeaBattleSoundGroups;

TEST(SeaBattleSoundGroups, EachGroupListsItsFilesWithItsTuning) {
    struct Case {
        const char* name;
        std::function<const platform::QFAudioGroupAsset&()> group;
        std::size_t files;
        const char* first;
        const char* last;
        double gain;
        double randomSpeedRange;
        bool loops;
    };
    // Only the count and the two ends of a group are pinned, so a changed name in the middle goes
    // unnoticed. The lift's two entries are the same file listed twice, and the cannon's eight run
    // from a small to a medium one.
    const Case cases[] = {
        {"intro", Groups::intro, 1, "Sea_battles_intro_anim", "Sea_battles_intro_anim", 0.0, 0.3, false},
        {"lake", Groups::lakeAmbience, 1, "LakeTestShips", "LakeTestShips", -10.0, 0.3, true},
        {"drop", Groups::dropShipOnGrid, 4, "DropShipOnGrid_1", "DropShipOnGrid_4", -10.0, 0.05, false},
        {"rotate", Groups::rotateShip, 5, "RotateShip_1", "RotateShip_5", -10.0, 0.05, false},
        {"cannon", Groups::shotFired, 8, "SmallCannon_01", "MediumCannon_04", -10.0, 0.05, false},
        {"hit", Groups::shotHitShip, 5, "explosionlarge1_01", "explosionlarge5_01", -10.0, 0.05, false},
        {"debris", Groups::shipHitDebris, 4, "EnemyHitDebris_01", "EnemyHitDebris_04", -15.0, 0.05, false},
        {"splash", Groups::shotLandInWater, 4, "WaterSplash_01", "WaterSplash_04", -10.0, 0.05, false},
        {"open", Groups::hatchOpen, 3, "Hatch_OpenHatchRampUp_1", "Hatch_OpenHatchRampUp_3", -13.0, 0.05,
         false},
        {"close", Groups::hatchClose, 3, "Hatch_RampDownCloseHatch_1", "Hatch_RampDownCloseHatch_3", -13.0,
         0.05, false},
        {"lift", Groups::lowerGrid, 2, "StartliftStop_7s", "StartliftStop_7s", -15.0, 0.05, false},
        {"soft", Groups::softWaterSplash, 6, "Soft_water_splash-001", "Soft_water_splash-006", -13.0, 0.05,
         false},
    };
    for (const Case& c : cases) {
        const auto& definition = c.group().groupDefinition;
        // The count must be right before files are fetched by index, as the last one is read at
        // count - 1. A mismatch ends the whole test, leaving the later rows unchecked.
        ASSERT_EQ(definition.audioFileCount(), c.files) << c.name;
        EXPECT_TRUE(definition.audioFile(0).url.ends_with(std::string("SeaBattle/Audio/") + c.first + ".m4a"))
            << c.name << ": " << definition.audioFile(0).url;
        // The last file is matched by name alone; the folder is checked just for the first.
        EXPECT_TRUE(definition.audioFile(static_cast<std::ptrdiff_t>(c.files) - 1)
                        .url.ends_with(std::string("/") + c.last + ".m4a"))
            << c.name;
        EXPECT_EQ(definition.gain(), c.gain) << c.name;
        EXPECT_EQ(definition.randomSpeedRange(), c.randomSpeedRange) << c.name;
        EXPECT_EQ(definition.shouldLoop(), c.loops) << c.name;
        EXPECT_EQ(definition.randomGainRange(), 4.0) << c.name;
        EXPECT_EQ(definition.reverbTailInSec(), 0.0f) << c.name;
        // Made once: every match loads the same group.
        EXPECT_EQ(c.group().id, c.group().id) << c.name;
        // Equal ids could still belong to two copies; equal addresses show that both calls return
        // one object.
        EXPECT_EQ(&c.group(), &c.group()) << c.name;
    }
}

// The manifest's sounds that come from the platform's shared groups: a ship dropped on its dock
// plays the soft set of all twelve placing sounds, not the louder eleven of the board games.
TEST(SeaBattleSoundGroups, TheManifestTakesTheSharedGroupsItNames) {
    using Shared = platform::QFAudioGroupAsset;
    struct Case {
        const char* name;
        // A pointer to member names the manifest field itself and serves as the key for finding
        // its ask, so a renamed field stops the build instead of missing at run time.
        std::shared_ptr<platform::QFAudioGroup> SeaBattleAssetManifest::*field;
        const Shared& group;
        std::size_t files;
    };
    // The dock's row fixes the number 12 and fails if that shared group grows or shrinks. The
    // other rows take their count from the shared group itself, so they follow its changes.
    const Case cases[] = {
        {"grab", &SeaBattleAssetManifest::audioGroupGrabShip, Shared::grab(),
         Shared::grab().groupDefinition.audioFileCount()},
        {"dock", &SeaBattleAssetManifest::audioGroupDropShipOnDock, Shared::placingPieceSoft(), 12},
        {"rotate fails", &SeaBattleAssetManifest::audioGroupShipRotateFail, Shared::negative(),
         Shared::negative().groupDefinition.audioFileCount()},
        {"sunk", &SeaBattleAssetManifest::audioGroupShipSunk, Shared::chimes(),
         Shared::chimes().groupDefinition.audioFileCount()},
    };
    for (const Case& c : cases) {
        const auto& asks = assetasks::soundGroups;
        const auto ask = std::find_if(std::begin(asks), std::end(asks),
                                      [&](const assetasks::SoundAsk& a) { return a.field == c.field; });
        // Reaching the end means that no ask fills this field; the test has to stop here because
        // the lines below dereference the result.
        ASSERT_NE(ask, std::end(asks)) << c.name;
        EXPECT_EQ(ask->asset(), c.group) << c.name;
        EXPECT_EQ(ask->asset().groupDefinition.audioFileCount(), c.files) << c.name;
    }
}

} // namespace
} // namespace seabattle
