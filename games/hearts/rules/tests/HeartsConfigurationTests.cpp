/*
 * Pins the stored and reported forms of the Hearts settings and the fixed values of the game's
 * metadata. The JSON is compared as exact text, so a renamed key or theme fails here before it can
 * make saved settings unreadable.
 */
#include "games/hearts/rules/HeartsGameConfiguration.hpp"
#include "games/hearts/rules/HeartsGameMetaData.hpp"
#include "host/json/Json.hpp"
#include "host/json/testing/DecodeError.hpp"

#include <gtest/gtest.h>

namespace hearts {
namespace {

using Theme = cards::CardAssetDatabase::Theme;

TEST(HeartsConfiguration, StoresOnlyTheTheme) {
    const HeartsGameConfiguration configuration{Theme::artsy};
    EXPECT_EQ(host::encodeJson(configuration), R"({"theme":{"artsy":{}}})");
    // The extra slot count is ignored on reading: the 2 has no effect, and the result equals a
    // configuration that never had the key.
    const auto decoded =
        host::decodeJson<HeartsGameConfiguration>(R"({"theme":{"artsy":{}},"numberOfPlayerSlots":2})");
    EXPECT_EQ(decoded.theme, Theme::artsy);
    EXPECT_EQ(decoded.numberOfPlayerSlots(), 4);
    EXPECT_EQ(decoded, configuration);
    // Equal configurations must hash alike, or lookups in hashed containers would miss them.
    EXPECT_EQ(std::hash<HeartsGameConfiguration>{}(decoded),
              std::hash<HeartsGameConfiguration>{}(configuration));
    EXPECT_EQ(HeartsGameConfiguration{}.theme, Theme::thickBold);
}

TEST(HeartsConfiguration, UpdatesKeepFourSeats) {
    const HeartsGameConfiguration configuration{Theme::simple};
    // Asking for 2 slots is accepted but changes nothing.
    const auto slots = HeartsGameConfigurationUpdate::playerSlots(2).apply(configuration);
    EXPECT_EQ(slots.theme, Theme::simple);
    EXPECT_EQ(slots.numberOfPlayerSlots(), 4);
    EXPECT_EQ(HeartsGameConfigurationUpdate::theme(Theme::bold).apply(configuration).theme, Theme::bold);

    EXPECT_EQ(host::encodeJson(HeartsGameConfigurationUpdate::theme(Theme::bold)),
              R"({"theme":{"_0":{"bold":{}}}})");
    EXPECT_EQ(host::encodeJson(HeartsGameConfigurationUpdate::playerSlots(4)), R"({"playerSlots":{"_0":4}})");
    for (const auto& update : {HeartsGameConfigurationUpdate::theme(Theme::classic),
                               HeartsGameConfigurationUpdate::playerSlots(3)}) {
        EXPECT_EQ(host::decodeJson<HeartsGameConfigurationUpdate>(host::encodeJson(update)), update);
    }
    // An update is exactly one change, so two keys are an error and neither is applied.
    EXPECT_EQ(host::testing::decodeError<HeartsGameConfigurationUpdate>(
                  R"({"theme":{"_0":{"bold":{}}},"playerSlots":{"_0":4}})"),
              "Invalid number of keys found, expected one.");
}

// Analytics gets a flat identifier, thick_bold for thickBold, unlike the nested object used for
// storage.
TEST(HeartsConfiguration, AnalyticsNameTheThemeById) {
    EXPECT_EQ(host::encodeJson(HeartsGameConfiguration{Theme::thickBold}.analyticsData()),
              R"({"hearts_config_theme":"thick_bold"})");
    EXPECT_EQ(host::encodeJson(HeartsGameConfiguration{Theme::classic}.analyticsData()),
              R"({"hearts_config_theme":"classic"})");
}

TEST(HeartsMetaData, Values) {
    const HeartsGameMetaData metaData;
    // With four seats fixed, at most three bots leave one seat for a player.
    EXPECT_EQ(metaData.maxNumberOfAis, 3);
    EXPECT_EQ(metaData.playerSlotCountRange, (platform::ClosedRange{4, 4}));
    EXPECT_EQ(metaData.title, platform::QFString::localized("Games.HeartsTitle"));
    EXPECT_EQ(metaData.saveSlotGameIdentifier, "Hearts");
    EXPECT_EQ(metaData.multiplayerIdentifier, "Hearts");
}

} // namespace
} // namespace hearts
