#include "host/async/TestMainLoop.hpp"
#include "host/graphics/FontRegistry.hpp"
#include "host/ui/UI.hpp"
#include "platform/foundation/QFString.hpp"
#include "uicomponents/FontRegistration.hpp"
#include "uicomponents/TextStyle.hpp"
#include "uicomponents/WinScreen.hpp"

#include <gtest/gtest.h>

#include <thread>

namespace ui {
namespace {

using namespace host::ui;

// Every face the kit names draws in itself, not in a stand-in: the name is in the font table
// and fontconfig has the family at that weight and slant.
TEST(Typography, AWinMessageIsAlwaysFollowedByTheMarkOrTheTablesFormat) {
    struct Case {
        std::optional<std::string> tableFormat;
        std::string message, shown;
    };
    for (const Case& c : {Case{std::nullopt, "YOU WIN", "YOU WIN!"}, Case{std::nullopt, "DRAW?", "DRAW?!"},
                          Case{std::nullopt, "", "!"}, Case{"%@ !", "Tu gagnes", "Tu gagnes !"},
                          Case{"\u00A1%@!", "Ganas", "\u00A1Ganas!"}, Case{"%@!", "", "!"},
                          // A broken entry is not shown: the plain mark follows instead.
                          Case{"%lld!", "Ada wins", "Ada wins!"}}) {
        std::vector<std::pair<std::string, std::string>> entries;
        if (c.tableFormat)
            entries.emplace_back("%@!", *c.tableFormat);
        platform::ScopedQFStringLocalizer table(std::make_shared<platform::QFStringTable>(entries));
        EXPECT_EQ(winScreenTitle(c.message), c.shown) << c.message;
    }
}

TEST(Typography, EveryKitFontResolvesToAnInstalledFace) {
    for (QFUIFonts font : allCases()) {
        auto face = host::FontRegistry::face(rawValue(font));
        ASSERT_TRUE(face) << rawValue(font);
        EXPECT_TRUE(host::FontRegistry::isInstalled(*face)) << rawValue(font) << " -> " << face->family;
        EXPECT_TRUE(FontRegister::registerFont(font)) << rawValue(font);
    }
    // The faces the 3D text names by PostScript name.
    for (const char* name :
         {"Caveat-Regular", "CaveatRoman-Bold", "NotoSerif-Regular_Medium", "NotoSerif-Regular_ExtraBold",
          "HelveticaNeue-Medium", "Courier New", "Courier New Bold"}) {
        auto face = host::FontRegistry::face(name);
        ASSERT_TRUE(face) << name;
        EXPECT_TRUE(host::FontRegistry::isInstalled(*face)) << name;
    }
}

TEST(Typography, FontNamesParseExactly) {
    struct Case {
        const char* text;
        std::optional<QFUIFonts> expected;
    };
    for (const Case& c :
         {Case{"Caveat-Medium", QFUIFonts::caveatMedium}, Case{"NotoSerif-Bold", QFUIFonts::notoSerifBold},
          Case{"caveat-medium", std::nullopt}, Case{"", std::nullopt},
          Case{"NotoSerif-Bold ", std::nullopt}}) {
        EXPECT_EQ(initRawValue(c.text), c.expected) << c.text;
    }
    EXPECT_EQ(allCases().front(), QFUIFonts::notoSansRegular);
    EXPECT_EQ(allCases().back(), QFUIFonts::notoSerifMedium);
}

TEST(Typography, AFontIsCheckedOnceHoweverOftenItsNameIsRead) {
    const std::string& first = FontRegister::notoSerifThin();
    const int after = FontRegister::registrationCount();
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(&FontRegister::notoSerifThin(), &first);
    }
    EXPECT_EQ(FontRegister::registrationCount(), after);
}

// A style sets font, size and case: a styled text lays out exactly like the same text with
// those attributes spelled out, and an upper-case style on a container reaches its texts.
TEST(Typography, StylesLayOutLikeTheirFontsAndCaseSpelledOut) {
    struct Case {
        TextStyle style;
        host::Font font;
        bool uppercase;
        double kerning;
    };
    const std::vector<Case> cases = {
        {TextStyle::tableCell, host::Font::named("NotoSans-Medium", 21), false, 0},
        {TextStyle::h2, host::Font::named("NotoSans-Medium", 22), false, 0},
        {TextStyle::body, host::Font::system(18, host::FontWeight::semibold, host::FontDesign::rounded),
         false, 0},
        {TextStyle::statsSubtitle, host::Font::named("NotoSerif-Bold", 22), true, 2},
        {TextStyle::scoreLabel, host::Font::named("NotoSerif-Medium", 50), true, 2},
        {TextStyle::subtitle, host::Font::system(20, host::FontWeight::regular, host::FontDesign::rounded),
         true, 5},
    };
    for (const Case& c : cases) {
        View styled = textStyle(VStack({Text("Wins in a row").accessibilityIdentifier("t")}), c.style);
        View spelled = Text(c.uppercase ? "WINS IN A ROW" : "Wins in a row")
                           .font(c.font)
                           .kerning(c.kerning)
                           .accessibilityIdentifier("t");
        ViewHost a(styled, {800, 200}), b(spelled, {800, 200});
        a.render();
        b.render();
        ASSERT_TRUE(a.frameOf("t") && b.frameOf("t"));
        EXPECT_NEAR(a.frameOf("t")->width, b.frameOf("t")->width, 0.5) << static_cast<int>(c.style);
        EXPECT_NEAR(a.frameOf("t")->height, b.frameOf("t")->height, 0.5) << static_cast<int>(c.style);
    }
}

// The text styles are evaluated with the views, on the main loop's thread: read anywhere else,
// they stop the program, naming what was misused.
TEST(TypographyDeathTest, TextStylesStopWhenReadOffTheMainThread) {
    ::testing::GTEST_FLAG(death_test_style) = "threadsafe";
    EXPECT_DEATH(
        {
            host::TestMainLoop loop;
            std::thread([] { (void)textStyle(Text("Hi"), TextStyle::title); }).join();
        },
        "View.textStyle must run on the main thread");
    host::TestMainLoop loop;
    EXPECT_NO_FATAL_FAILURE((void)textStyle(Text("Hi"), TextStyle::title));
}

} // namespace
} // namespace ui
