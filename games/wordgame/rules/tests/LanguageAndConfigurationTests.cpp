/*
 * Checks how languages are named, matched and decoded, and how a game configuration is coded,
 * compared, updated and reported. Exact language codes are tested apart from the looser choice
 * made from a list of localizations. The JSON checks compare whole strings, so they hold the key
 * order in place as well as the values.
 */
#include "games/wordgame/rules/Configuration.hpp"
#include "games/wordgame/rules/Language.hpp"

#include "host/log/Log.hpp"

#include "host/json/testing/DecodeError.hpp"

#include <gtest/gtest.h>

using namespace wordgame;

namespace {
using host::testing::decodeError;

} // namespace

TEST(Language, CodesAndLetterLanguagesGoByName) {
    EXPECT_EQ(languageCode(Language::french), "fr");
    EXPECT_EQ(letterLanguage(Language::french), wordgamecore::LetterLanguage::french);
    EXPECT_EQ(letterLanguage(Language::german), wordgamecore::LetterLanguage::german);
    // The two enums are separate types; comparing their codes for the whole list catches a
    // language paired with another one's letters.
    for (Language language : allLanguages)
        EXPECT_EQ(wordgamecore::languageCode(letterLanguage(language)), languageCode(language));
    EXPECT_EQ(languageWithIdentifier("en"), Language::americanEnglish);
    EXPECT_EQ(languageWithIdentifier("sv"), Language::swedish);
    // This lookup is exact, so a different case or a region suffix finds nothing, whereas
    // preferredLanguage below does accept sv-SE.
    for (const char* none : {"SV", "sv-SE", ""})
        EXPECT_EQ(languageWithIdentifier(none), std::nullopt) << none;
}

TEST(Language, PreferredLanguageTakesTheFirstMatchingLocalization) {
    struct Case {
        std::vector<std::string> localizations;
        Language expected;
        bool logged;
    };
    // A region does not matter, so en-GB yields American English. pt-BR matches no language and
    // the next entry, de-CH, decides. An empty part before a hyphen is passed over, as in -de, and
    // an entry of hyphens alone gives way to the next. EN in capitals does not match: it ends in
    // the American English default, which these cases expect without a log line.
    const std::vector<Case> cases{
        {{"sv-SE", "en"}, Language::swedish, true},   {{"en-GB", "sv"}, Language::americanEnglish, true},
        {{"pt-BR", "de-CH"}, Language::german, true}, {{"zh-Hans"}, Language::americanEnglish, false},
        {{}, Language::americanEnglish, false},       {{""}, Language::americanEnglish, false},
        {{"EN"}, Language::americanEnglish, false},   {{"-de"}, Language::german, true},
        {{"--", "it"}, Language::italian, true},
    };
    for (const Case& c : cases) {
        // Each case gets a capture of its own, so a line logged by an earlier case cannot satisfy
        // a later one.
        host::ScopedLogCapture capture;
        EXPECT_EQ(preferredLanguage(c.localizations), c.expected);
        EXPECT_EQ(capture.contains("preferred language: "), c.logged)
            << (c.localizations.empty() ? "(none)" : c.localizations[0]);
    }
}

TEST(Configuration, JsonFormAndEquality) {
    Configuration german;
    german.language = Language::german;
    german.gameMode = GameMode::dailyOf(20250);
    const std::string json = R"({"numberOfPlayerSlots":1,"theme":{"standard":{}},"language":{"german":{}},)"
                             R"("keySetup":{"keySetup7":{}},"gameMode":{"daily":{"dayNumber":20250}}})";
    EXPECT_EQ(host::encodeJson(german), json);
    EXPECT_EQ(host::decodeJson<Configuration>(json), german);
    Configuration otherDay = german;
    otherDay.gameMode = GameMode::dailyOf(20251);
    EXPECT_NE(otherDay, german);
    // Unequal values may share a hash in general; this pair shows that the day number takes part
    // in it.
    EXPECT_NE(std::hash<Configuration>{}(otherDay), std::hash<Configuration>{}(german));
    // Exactly one known language has to be present. Two are refused and so is none, while an
    // unknown key such as extra is not counted.
    EXPECT_EQ(decodeError<Language>(R"({"german":{},"french":{}})"),
              "Invalid number of keys found, expected one.");
    EXPECT_EQ(decodeError<Language>("{}"), "Invalid number of keys found, expected one.");
    EXPECT_EQ(host::decodeJson<Language>(R"({"german":{},"extra":1})"), Language::german);
    EXPECT_NE(decodeError<Configuration>(R"({"numberOfPlayerSlots":1})"), "decoded");
}

TEST(Configuration, UpdatesAndAnalytics) {
    Configuration c;
    c.playerSlotCount = 3;
    c.language = Language::french;
    c.keySetup = KeySetup::keySetup9;
    c.gameMode = GameMode::dailyOf(20250);
    const Configuration updated =
        ConfigurationUpdate{ConfigurationUpdate::language{Language::german}}.apply(c);
    // The result reports one player slot although c was given 3; key setup and day carry over
    // unchanged.
    EXPECT_EQ(updated.numberOfPlayerSlots(), 1);
    EXPECT_EQ(updated.language, Language::german);
    EXPECT_EQ(updated.keySetup, KeySetup::keySetup9);
    EXPECT_EQ(updated.dayNumber(), 20250);
    // A change of player slots becomes the update that does nothing, so applying it gives back an
    // equal configuration.
    EXPECT_EQ(ConfigurationUpdate::playerSlots(4), ConfigurationUpdate{ConfigurationUpdate::nothing{}});
    EXPECT_EQ(ConfigurationUpdate::playerSlots(4).apply(c), c);
    EXPECT_EQ(host::encodeJson(ConfigurationUpdate{ConfigurationUpdate::language{Language::swedish}}),
              R"({"language":{"_0":{"swedish":{}}}})");
    Configuration italian;
    italian.language = Language::italian;
    italian.gameMode = GameMode::dailyOf(20300);
    EXPECT_EQ(
        host::encodeJson(italian.analyticsData()),
        R"({"wordgame_config_language":"it","wordgame_config_theme":"standard","wordgame_config_daynumber":20300})");
    // 2025-06-11T09:00:00Z is day 20250 in GMT-8.
    const Configuration today =
        dailyConfiguration(Language::spanish, host::Date::fromUnixSeconds(1749632400));
    // The time is one hour past the start of day 20250, which is at 1749628800.
    EXPECT_EQ(today.dayNumber(), 20250);
    EXPECT_EQ(today.keySetup, KeySetup::keySetup7);
    EXPECT_EQ(today.numberOfPlayerSlots(), 1);
}
