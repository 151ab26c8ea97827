/*
 * Checks which string table a key is read from, what shows when a table or text is lacking, and
 * when numbers are formatted. The fixture tests write small JSON tables into a temporary folder
 * where they need them, call install(), and then change the `locale` member that the installed
 * localizer reads through a callback. The last test loads the application bundle's own tables
 * instead.
 */
#include "localizations/Localizations.hpp"
#include "localizations/QFStringKeys.hpp"
#include "localizations/SystemLocalizer.hpp"

#include "host/log/Log.hpp"
#include "host/testing/TemporaryFolder.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <unistd.h>

namespace loc {
namespace {

namespace fs = std::filesystem;
using Value = platform::QFString;

// A bundle folder with string tables written by the test.
class TemporaryBundle {
public:
    void write(const std::string& language, const std::string& json) const {
        fs::create_directories(folder_ / (language + ".lproj"));
        // The stream is a temporary, closed at the end of the statement, so the file is complete
        // before install() can read it.
        std::ofstream(folder_ / (language + ".lproj") / "Localizable.json") << json;
    }
    const fs::path& folder() const { return folder_.path(); }

private:
    host::testing::TemporaryFolder folder_{"playden-strings"};
};

class SystemLocalizerTest : public testing::Test {
protected:
    void install() {
        auto tables = std::make_shared<StringTables>(bundle.folder());
        // The callback reads `locale` through `this` whenever it is called, so a test switches
        // language by assigning the member, without a second install().
        scoped = std::make_unique<platform::ScopedQFStringLocalizer>(
            std::make_shared<SystemLocalizer>(tables, [this] { return host::Locale(locale); }));
    }

    TemporaryBundle bundle;
    std::string locale = "en_US";
    // Declared last, so destroyed first, while the `locale` its callback reads still exists.
    std::unique_ptr<platform::ScopedQFStringLocalizer> scoped;
};

TEST_F(SystemLocalizerTest, ResolvesInTheLanguageOfTheMomentAndFallsBackToEnglish) {
    bundle.write("en", R"({"Menu.Home": "Home", "Hearts.Rounds": "Round %lld"})");
    bundle.write("de", R"({"Menu.Home": "Start", "Hearts.Rounds": "Runde %lld"})");
    install();
    // Made once under en_US: the later checks reuse these two values, so text and digit grouping
    // (1,200 or 1.200) must be resolved in description().
    Value home = QFString::Menu::Home();
    Value round = QFString::Hearts::Rounds(1200);
    EXPECT_EQ(home.description(), "Home");
    EXPECT_EQ(round.description(), "Round 1,200");
    locale = "de_DE";
    EXPECT_EQ(home.description(), "Start");
    EXPECT_EQ(round.description(), "Runde 1.200");
    locale = "fr_FR"; // no French table: the development language
    EXPECT_EQ(home.description(), "Home");
}

TEST_F(SystemLocalizerTest, AKeyMissingFromTheChosenTableShowsBracketed) {
    bundle.write("en", R"({"Menu.Home": "Home", "Menu.Share": "Share"})");
    bundle.write("de", R"({"Menu.Home": "Start"})");
    install();
    // The German table exists but lacks the key, so the English "Share" is not borrowed; only a
    // missing table leads to English.
    locale = "de_DE";
    EXPECT_EQ(QFString::Menu::Share().description(), "[Menu.Share]");
}

TEST_F(SystemLocalizerTest, AMalformedTableIsLoggedAndReadsAsEmpty) {
    // Must exist before the tables are read, or the two messages checked at the end would be
    // missed.
    host::ScopedLogCapture capture;
    bundle.write("en", R"({"Menu.Home": 5, "Menu.Share": "Share"})");
    bundle.write("de", "not json");
    install();
    // One value of the wrong type costs only its own key, while text that is not JSON empties the
    // whole German table.
    EXPECT_EQ(QFString::Menu::Home().description(), "[Menu.Home]");
    EXPECT_EQ(QFString::Menu::Share().description(), "Share");
    locale = "de_DE";
    EXPECT_EQ(QFString::Menu::Share().description(), "[Menu.Share]");
    EXPECT_TRUE(capture.contains("is not a JSON object"));
    EXPECT_TRUE(capture.contains("the value of Menu.Home is not a text"));
}

TEST_F(SystemLocalizerTest, NumberBuildersFormatInTheLocaleWhenMade) {
    install();
    locale = "de_DE";
    Value made = Value::initDouble(2.5);
    locale = "en_US";
    EXPECT_EQ(made.description(), "2,5") << "formatted once, when made";
    EXPECT_EQ(Value::initDouble(1234.5).description(), "1,234.5");
    EXPECT_EQ(Value::initInt(1234).description(), "1234");
    EXPECT_EQ(Value::initFraction(3, 4).description(), "3/4");
    // Fractions are neither reduced nor grouped.
    EXPECT_EQ(Value::initFraction(1000, 2000).description(), "1000/2000");
    EXPECT_EQ(Value::initNumber(0.5, platform::QFNumberStyle::percent, 0).description(), "50%");
    EXPECT_EQ(Value::initNumber(std::int64_t{1}, platform::QFNumberStyle::ordinal, 0).description(), "1st");
    EXPECT_EQ(Value::initDuration(125).description(), "2m 5s");
    EXPECT_EQ(Value::initDuration(std::nan("")).description(), "");
}

TEST(LocalizationsTest, InstallsTheTablesOfTheApplicationBundle) {
    // Opened before the installation, so that its scope encloses the change to the localizer.
    platform::ScopedQFStringLocalizer restore(nullptr);
    auto tables = installLocalizations();
    ASSERT_NE(tables, nullptr);
    EXPECT_EQ(tables->languages(), (std::vector<std::string>{"de", "en"}));
    EXPECT_EQ(tables->text("en", "Menu.Daily.Body").has_value(), true);
    EXPECT_NE(tables->text("en", "Menu.Daily"), tables->text("en", "Menu.Daily.Body"));
    EXPECT_NE(tables->text("en", "Checkers.subtitle"), std::nullopt);
    EXPECT_NE(tables->text("en", "Games.CheckersSubtitle"), std::nullopt);
}

} // namespace
} // namespace loc
