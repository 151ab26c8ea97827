/*
 * Checks the match settings, the updates that change them and the fixed metadata of the game. An
 * update is decoded from JSON and applied to a configuration, giving a new one whose seat count
 * stays at two whatever was asked for. The exact JSON is compared, so a renamed key or case fails
 * here.
 */
#include "games/seabattle/rules/SeaBattleConfiguration.hpp"
#include "host/json/testing/DecodeError.hpp"

#include <gtest/gtest.h>

#include <unordered_set>

namespace seabattle {
namespace {

using platform::EmberwickAIConfiguration;
using Update = SeaBattleGameConfigurationUpdate;

// Gives the error message of a failed decode, or the word decoded when the text was accepted.
constexpr auto decodeFailure = &host::testing::decodeError<Update>;

TEST(SeaBattleConfiguration, TheDefaultIsTwoSeatsAndMediumBots) {
    const auto configuration = SeaBattleConfiguration::defaultConfiguration();
    EXPECT_EQ(configuration.numberOfPlayerSlots(), 2);
    EXPECT_EQ(host::encodeJson(configuration),
              R"({"numberOfPlayerSlots":2,"replacementAIConfiguration":{"medium":{}}})");
    EXPECT_EQ(host::decodeJson<SeaBattleConfiguration>(host::encodeJson(configuration)), configuration);
    // The bot difficulty has no fallback when it is missing from the JSON.
    EXPECT_THROW(host::decodeJson<SeaBattleConfiguration>(R"({"numberOfPlayerSlots":2})"),
                 host::DecodingError);
}

TEST(SeaBattleConfiguration, UpdatesChangeTheDifficultyAndKeepTwoSeats) {
    const auto easy = host::decodeJson<Update>(R"({"aiConfiguration":{"_0":{"easy":{}}}})");
    const auto configuration = easy.apply(SeaBattleConfiguration::defaultConfiguration());
    EXPECT_EQ(configuration.numberOfPlayerSlots(), 2);
    EXPECT_EQ(configuration.replacementAIConfiguration, EmberwickAIConfiguration::easy());
    EXPECT_EQ(host::encodeJson(configuration.analyticsData()),
              R"({"seabattle_config_theme":"default","seabattle_config_ai":"easy"})");
    // A request for four seats is accepted but changes nothing, just like the empty update below
    // it.
    EXPECT_EQ(Update::playerSlots(4).apply(configuration), configuration);
    EXPECT_EQ(Update::nothing().apply(configuration), configuration);
    EXPECT_EQ(host::encodeJson(Update::playerSlots(2)), R"({"playerSlots":{"_0":2}})");
    EXPECT_EQ(host::encodeJson(Update::aiConfiguration(EmberwickAIConfiguration::hard())),
              R"({"aiConfiguration":{"_0":{"hard":{}}}})");
    EXPECT_EQ(host::encodeJson(Update::nothing()), R"({"nothing":{}})");
}

TEST(SeaBattleConfiguration, MalformedUpdatesFail) {
    // No key and two known keys fail with the same message.
    EXPECT_EQ(decodeFailure("{}"), "Invalid number of keys found, expected one.");
    EXPECT_EQ(decodeFailure(R"({"playerSlots":{"_0":2},"nothing":{}})"),
              "Invalid number of keys found, expected one.");
    // An unknown key is not counted, so this still has exactly one.
    EXPECT_EQ(decodeFailure(R"({"nothing":{},"extra":1})"), "decoded");
    // The case is known, but its value is missing.
    EXPECT_NE(decodeFailure(R"({"playerSlots":{}})"), "decoded");
}

TEST(SeaBattleConfiguration, ConfigurationsDifferingInDifficultyDifferAndHashApart) {
    SeaBattleConfiguration hard;
    hard.replacementAIConfiguration = EmberwickAIConfiguration::hard();
    EXPECT_NE(hard, SeaBattleConfiguration{});
    const std::unordered_set<SeaBattleConfiguration> set{hard, SeaBattleConfiguration{}, hard};
    // The second copy of hard is dropped, which requires equal configurations to hash equally.
    EXPECT_EQ(set.size(), 2u);
}

TEST(SeaBattleConfiguration, MetadataDescribesTwoSeatsAndOneBot) {
    const SeaBattleGameMetaData meta;
    EXPECT_EQ(meta.maxNumberOfAis, 1);
    // Both ends are 2, so a match has exactly two seats, and at most one of them is a bot.
    EXPECT_EQ(meta.playerSlotCountRange, (platform::ClosedRange{2, 2}));
    EXPECT_EQ(meta.title.key, "Games.SeaBattleTitle");
    for (const auto& text : {meta.analyticsNameString, meta.deepLinkNameString, meta.persistedDataKey,
                             meta.saveSlotGameIdentifier, meta.multiplayerIdentifier})
        EXPECT_EQ(text, "SeaBattle");
    EXPECT_EQ(meta.multiplayerInactivityTimer, 60.0);
}

} // namespace
} // namespace seabattle
