/*
 * Pins the JSON and text forms of the Klondike configuration, its difficulty, its updates and its
 * metadata. Expected values are literal strings, so a renamed key or enum case makes a test fail.
 * The tests decode as well as encode, and check which keys may be absent and which input is
 * refused. Applying an update is tested against the default configuration.
 */
#include "games/klondike/rules/KlondikeGameConfiguration.hpp"
#include "host/json/Json.hpp"
#include "host/json/testing/DecodeError.hpp"

#include <gtest/gtest.h>

namespace klondike {
namespace {

using Theme = cards::CardAssetDatabase::Theme;

// Reads and rewrites the expected text with sorted keys, so that a test can list keys in any order
// and still match output encoded with the same option.
std::string sorted(const std::string& json) {
    return host::writeJson(host::readJson(json), {.sortedKeys = true});
}

TEST(KlondikeConfiguration, DecodesWithDefaultsAndWritesAllFiveKeys) {
    // Only theme and gameMode are given. The other three fields fall back to any, none and
    // autoMove, which is not the default configuration: that one has the difficulty easy.
    const auto config = host::decodeJson<KlondikeGameConfiguration>(
        R"({"theme":{"classic":{}},"gameMode":{"threeCardDraw":{}}})");
    EXPECT_EQ(config,
              KlondikeGameConfiguration(Theme::classic, KlondikeGameMode::threeCardDraw,
                                        KlondikeDifficulty{KlondikeDifficulty::any{}},
                                        KlondikeScoringSystem::none, KlondikeSingleClickMode::autoMove));
    EXPECT_EQ(config.numberOfPlayerSlots(), 1);
    EXPECT_EQ(
        host::encodeJson(config, {.sortedKeys = true}),
        sorted(R"({"theme":{"classic":{}},"gameMode":{"threeCardDraw":{}},"initialDifficulty":{"any":{}},)"
               R"("scoring":{"none":{}},"singleClickMode":{"autoMove":{}}})"));
    // An explicit null counts like a missing key. The seat count in the input is ignored, and the
    // configuration still reports one seat.
    const auto nullDifficulty = host::decodeJson<KlondikeGameConfiguration>(
        R"({"theme":{"classic":{}},"gameMode":{"oneCardDraw":{}},"initialDifficulty":null,"numberOfPlayerSlots":3})");
    EXPECT_EQ(nullDifficulty.initialDifficulty, KlondikeDifficulty{KlondikeDifficulty::any{}});
    EXPECT_EQ(nullDifficulty.numberOfPlayerSlots(), 1);
    // The theme is valid here, so the error comes from the missing gameMode, which has no
    // fallback.
    EXPECT_THROW(host::decodeJson<KlondikeGameConfiguration>(R"({"theme":{"classic":{}}})"),
                 host::DecodingError);
    EXPECT_EQ(
        host::encodeJson(KlondikeGameConfiguration::defaultConfiguration(), {.sortedKeys = true}),
        sorted(R"({"theme":{"thickBold":{}},"gameMode":{"oneCardDraw":{}},"initialDifficulty":{"easy":{}},)"
               R"("scoring":{"none":{}},"singleClickMode":{"autoMove":{}}})"));
}

TEST(KlondikeDifficulty, DailyCarriesItsDayAndTextForm) {
    // The key "_0" is the name of the payload field in KlondikeDifficulty::daily, so renaming that
    // field would change the JSON.
    const auto daily = host::decodeJson<KlondikeDifficulty>(R"({"daily":{"_0":20000}})");
    EXPECT_EQ(daily, KlondikeDifficulty::makeDaily(20000));
    EXPECT_EQ(daily.textValue(), "daily(20000)");
    EXPECT_EQ(KlondikeDifficulty::makeDaily(-3).textValue(), "daily(-3)");
    EXPECT_EQ(KlondikeDifficulty{KlondikeDifficulty::random{}}.textValue(), "random");
    EXPECT_FALSE(KlondikeDifficulty::makeDaily(1) == KlondikeDifficulty::makeDaily(2));
    // An unknown key beside a known one is skipped, and the known one decides the case.
    EXPECT_EQ(host::decodeJson<KlondikeDifficulty>(R"({"easy":{},"unknown":{}})"),
              KlondikeDifficulty{KlondikeDifficulty::easy{}});
    // Two known keys or no key at all leave no single case to choose, and both give the same
    // message.
    for (const char* bad : {R"({"easy":{},"hard":{}})", "{}"}) {
        EXPECT_EQ(host::testing::decodeError<KlondikeDifficulty>(bad),
                  "Invalid number of keys found, expected one.")
            << bad;
    }
    // The day number is required: the field's initial value of 0 does not stand in for a missing
    // "_0".
    EXPECT_THROW(host::decodeJson<KlondikeDifficulty>(R"({"daily":{}})"), host::DecodingError);
}

TEST(KlondikeConfigurationUpdate, ReplacesOneFieldAndIgnoresSeatsAndBots) {
    const auto base = KlondikeGameConfiguration::defaultConfiguration();
    // Klondike has one seat and no bots, so these two updates return the configuration unchanged.
    EXPECT_EQ(KlondikeGameConfigurationUpdate::playerSlots(4).apply(base), base);
    EXPECT_EQ(
        KlondikeGameConfigurationUpdate::aiDifficulty(platform::EmberwickAIConfiguration::hard()).apply(base),
        base);
    // The expected value differs from the base in scoring alone, so the comparison also shows that
    // the update leaves the other fields as they were.
    auto expected = base;
    expected.scoring = KlondikeScoringSystem::standard;
    EXPECT_EQ(KlondikeGameConfigurationUpdate::scoringSystem(KlondikeScoringSystem::standard).apply(base),
              expected);
    // The seat and bot updates are listed as well: they change nothing when applied, but must
    // still survive encoding and decoding.
    const std::vector<std::pair<KlondikeGameConfigurationUpdate, const char*>> forms = {
        {KlondikeGameConfigurationUpdate::theme(Theme::bold), R"({"theme":{"_0":{"bold":{}}}})"},
        {KlondikeGameConfigurationUpdate::playerSlots(1), R"({"playerSlots":{"_0":1}})"},
        {KlondikeGameConfigurationUpdate::gameMode(KlondikeGameMode::threeCardDraw),
         R"({"gameMode":{"_0":{"threeCardDraw":{}}}})"},
        {KlondikeGameConfigurationUpdate::initialDifficulty(KlondikeDifficulty::makeDaily(20000)),
         R"({"initialDifficulty":{"_0":{"daily":{"_0":20000}}}})"},
        {KlondikeGameConfigurationUpdate::scoringSystem(KlondikeScoringSystem::standard),
         R"({"scoringSystem":{"_0":{"standard":{}}}})"},
        {KlondikeGameConfigurationUpdate::singleClickMode(KlondikeSingleClickMode::select),
         R"({"singleClickMode":{"_0":{"select":{}}}})"},
        {KlondikeGameConfigurationUpdate::aiDifficulty(platform::EmberwickAIConfiguration::hard()),
         R"({"aiDifficulty":{"_0":{"hard":{}}}})"},
    };
    // Each pair is checked in both directions. Every object in these forms has at most one key, so
    // no key sorting is needed for the comparison.
    for (const auto& [update, json] : forms) {
        EXPECT_EQ(host::encodeJson(update), json);
        EXPECT_EQ(host::decodeJson<KlondikeGameConfigurationUpdate>(json), update);
    }
}

TEST(KlondikeConfiguration, AnalyticsDataWritesTheFiveEntries) {
    // The output is compared without sorting, so the order of the entries is part of the
    // expectation. The values are the analytics texts, not the JSON case names: "thick_bold" here,
    // "thickBold" in the configuration's own JSON.
    EXPECT_EQ(host::encodeJson(KlondikeGameConfiguration::defaultConfiguration().analyticsData()),
              R"({"klondike_config_theme":"thick_bold","klondike_config_gamemode":"one_card_draw",)"
              R"("klondike_config_initial_difficulty":"easy","klondike_config_scoring":"none",)"
              R"("klondike_config_single_click_mode":"auto_move"})");
    const KlondikeGameConfiguration daily(Theme::classic, KlondikeGameMode::threeCardDraw,
                                          KlondikeDifficulty::makeDaily(19876),
                                          KlondikeScoringSystem::standard, KlondikeSingleClickMode::select);
    // The middle piece uses the raw string delimiter j because its text contains a closing
    // parenthesis followed by a quote, after 19876, which would end a plain raw string early.
    EXPECT_EQ(host::encodeJson(daily.analyticsData()),
              R"({"klondike_config_theme":"classic","klondike_config_gamemode":"three_card_draw",)"
              R"j("klondike_config_initial_difficulty":"daily(19876)","klondike_config_scoring":"standard",)j"
              R"("klondike_config_single_click_mode":"select"})");
}

TEST(KlondikeGameMetaData, OneSeatNoBots) {
    const KlondikeGameMetaData meta;
    // Both ends of the range are 1, in line with the seat count that a configuration reports.
    EXPECT_EQ(meta.playerSlotCountRange, (platform::ClosedRange{1, 1}));
    EXPECT_EQ(meta.maxNumberOfAis, 0);
    EXPECT_EQ(meta.persistedDataKey, "PersonalBest_2");
    // This is the prefix of the save slot identifiers, as in "Klondike_autosave".
    EXPECT_EQ(meta.saveSlotGameIdentifier, "Klondike");
}

} // namespace
} // namespace klondike
