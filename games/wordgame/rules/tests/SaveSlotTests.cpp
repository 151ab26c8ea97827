/*
 * Pins the restoration id of each slot and the rule that only American English has a leaderboard.
 * The ids are written out in full, so a change in the order of the languages fails here.
 */
#include "games/wordgame/rules/SaveSlot.hpp"

#include <gtest/gtest.h>

#include <set>

using namespace wordgame;

TEST(SaveSlot, RestorationIdsPerLanguage) {
    EXPECT_EQ(SaveSlot::autoSave().stateRestorationId(), "00000015-0001-0000-0000-000000000001");
    const std::vector<std::pair<Language, const char*>> expected{
        {Language::americanEnglish, "00000015-0002-0000-0000-000000000001"},
        {Language::german, "00000015-0003-0000-0000-000000000001"},
        {Language::spanish, "00000015-0004-0000-0000-000000000001"},
        {Language::french, "00000015-0005-0000-0000-000000000001"},
        {Language::italian, "00000015-0006-0000-0000-000000000001"},
        {Language::swedish, "00000015-0007-0000-0000-000000000001"}};
    // The set keeps distinct ids only: one automatic slot and six daily ones must leave 7, so no
    // two slots share an id.
    std::set<std::string> ids{SaveSlot::autoSave().stateRestorationId()};
    for (const auto& [language, id] : expected) {
        EXPECT_EQ(SaveSlot::daily(language).stateRestorationId(), id);
        ids.insert(id);
    }
    EXPECT_EQ(ids.size(), 7u);
    Configuration configuration;
    configuration.language = Language::italian;
    EXPECT_EQ(SaveSlot::slotForConfiguration(configuration), SaveSlot::daily(Language::italian));
}

TEST(WordGameLeaderboards, OnlyAmericanEnglishTakesPart) {
    Configuration configuration;
    configuration.gameMode = GameMode::dailyOf(20250);
    // No language has been set yet, so this relies on American English being the default.
    EXPECT_TRUE(WordGameLeaderboards::leaderboard(configuration).has_value());
    // 20250 * 86400 + 28800 = 1749628800.
    EXPECT_EQ(WordGameLeaderboards::dailyDate(configuration),
              host::Date::fromUnixSeconds(1749628800)); // 2025-06-11T08:00Z
    configuration.language = Language::german;
    EXPECT_FALSE(WordGameLeaderboards::leaderboard(configuration).has_value());
    EXPECT_FALSE(WordGameLeaderboards::dailyDate(configuration).has_value());
    EXPECT_TRUE(WordGameLeaderboards::fromRawValue("wordgameDaily1").has_value());
    // The identifier must match exactly; a similar one is not accepted.
    EXPECT_FALSE(WordGameLeaderboards::fromRawValue("wordgameDaily2").has_value());
}
