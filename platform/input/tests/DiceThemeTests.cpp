#include "platform/contract/DiceTheme.hpp"

#include "host/json/Json.hpp"
#include "host/log/Log.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(DiceThemeTests, CodesAsAOneKeyCaseObject) {
    EXPECT_EQ(host::encodeJson(DiceTheme::red), R"({"red":{}})");
    EXPECT_EQ(host::decodeJson<DiceTheme>(R"({"woodGold":{}})"), DiceTheme::woodGold);
}

TEST(DiceThemeTests, RefusesNoneOrSeveralKnownKeys) {
    for (const char* text : {R"({"gold":{},"red":{}})", R"({"blue":{}})", R"({})"}) {
        try {
            (void)host::decodeJson<DiceTheme>(text);
            ADD_FAILURE() << text;
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find("Invalid number of keys found, expected one."),
                      std::string::npos)
                << text << ": " << error.what();
        }
    }
}

TEST(DiceThemeTests, IdentifiersRoundTripAndRefuseOthers) {
    for (auto theme : allDiceThemes)
        EXPECT_EQ(diceThemeFromId(id(theme)), theme);
    EXPECT_EQ(id(DiceTheme::gold), 2);
    host::ScopedLogCapture log;
    EXPECT_EQ(diceThemeFromId(-1), std::nullopt);
    EXPECT_EQ(diceThemeFromId(4), std::nullopt);
    EXPECT_TRUE(log.contains("Unable to convert id 4 to DiceAssetDatabase.Theme"));
}

} // namespace
