/*
 * Checks the two forms a dice theme is stored in: a JSON object whose single key names the theme,
 * and a number.
 */
#include "platform/contract/DiceTheme.hpp"

#include "host/json/Json.hpp"

#include <gtest/gtest.h>

using namespace platform;

namespace {

TEST(DiceThemeTests, CodesAsAOneKeyCaseObject) {
    EXPECT_EQ(host::encodeJson(DiceTheme::red), R"({"red":{}})");
    EXPECT_EQ(host::decodeJson<DiceTheme>(R"({"woodGold":{}})"), DiceTheme::woodGold);
}

TEST(DiceThemeTests, RefusesNoneOrSeveralKnownKeys) {
    // These hold two known keys, one unknown key and no key; an unknown key counts as none.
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

TEST(DiceThemeTests, IdentifiersRoundTrip) {
    for (auto theme : allDiceThemes)
        EXPECT_EQ(diceThemeFromId(id(theme)), theme);
    // A round trip would still pass if the numbers were shuffled, so one is pinned.
    EXPECT_EQ(diceThemeFromId(2), DiceTheme::gold);
}

TEST(DiceThemeDeathTest, AnIdentifierOutOfRangeEndsTheProgram) {
    // The death check runs in a child process, so the test program itself goes on.
    EXPECT_DEATH((void)diceThemeFromId(4), "Unable to convert id 4 to DiceAssetDatabase.Theme");
    EXPECT_DEATH((void)diceThemeFromId(-1), "Unable to convert id -1 to DiceAssetDatabase.Theme");
}

} // namespace
