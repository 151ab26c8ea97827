/*
 * Pins the identifiers, picture names and coded form of the deck themes, and shows that an unknown
 * numeric id ends the process instead of yielding a theme.
 */
#include "games/cards/CardAssetDatabase.hpp"
#include "host/json/Json.hpp"
#include "host/json/testing/DecodeError.hpp"

#include <gtest/gtest.h>

namespace cards {
namespace {

using Theme = CardAssetDatabase::Theme;

TEST(CardTheme, IdentifiersAndImages) {
    EXPECT_EQ(CardAssetDatabase::initWithId(4), Theme::thickBold);
    EXPECT_EQ(id(Theme::thickBold), "thick_bold");
    EXPECT_EQ(previewImage(Theme::thickBold), "Themes/Large");
    EXPECT_EQ(title(Theme::bold), platform::QFString::localized("Card.Skin.ClassicSimple"));
    EXPECT_EQ(catalogueThemeWord(Theme::bold), "ClassicSimple");
    EXPECT_EQ(CardAssetDatabase::selectableThemes.front(), Theme::classic);
}

TEST(CardTheme, WireForm) {
    for (Theme theme : CardAssetDatabase::allThemes) {
        EXPECT_EQ(host::decodeJson<Theme>(host::encodeJson(theme)), theme);
    }
    EXPECT_EQ(host::encodeJson(Theme::bold), R"({"bold":{}})");
    EXPECT_EQ(host::decodeJson<Theme>(R"({"thickBold":{}})"), Theme::thickBold);
    // A theme decodes only from an object with exactly one known key. The first text uses the id
    // spelling instead of the case name, so it fails like the empty object; the last one holds two
    // valid keys.
    for (const char* bad : {R"({"thick_bold":{}})", "{}", R"({"simple":{},"bold":{}})"}) {
        EXPECT_EQ(host::testing::decodeError<Theme>(bad), "Invalid number of keys found, expected one.")
            << bad;
    }
}

TEST(CardThemeDeathTest, UnknownIdIsAProgrammingError) {
    EXPECT_DEATH(CardAssetDatabase::initWithId(5), "Unable to convert id 5 to CardAssetDatabase.Theme");
    EXPECT_DEATH(CardAssetDatabase::initWithId(-1), "Unable to convert id -1 to CardAssetDatabase.Theme");
}

} // namespace
} // namespace cards
