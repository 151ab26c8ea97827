/*
 * Checks how the locale is picked from the environment, what it reports about language and
 * direction, and how text is case-mapped, normalised and split into clusters. The selection test
 * changes real process variables, so it goes through a guard that restores them at the end of each
 * case. The other tests pass their locale explicitly and do not depend on the environment.
 */
#include "host/text/Locale.hpp"
#include "host/text/TextTransforms.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

namespace host {
namespace {

// Sets or clears environment variables for one test and puts them back afterwards.
class ScopedEnvironment {
public:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old value is copied before the change, since setenv or unsetenv may invalidate the
        // pointer getenv returned. An unset variable is stored as nullopt, distinct from one set
        // to an empty string.
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnvironment() {
        // Undone in reverse, so a name set twice ends with the value it had before the first call.
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second) {
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                ::unsetenv(it->first.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(Locale, CurrentComesFromPlaydenLocaleThenLcAllThenLcMessagesThenLang) {
    struct Case {
        const char* playden;
        const char* lcAll;
        const char* lang;
        const char* expected;
        // Last and defaulted, so only the row that tests LC_MESSAGES has to give it.
        const char* lcMessages = nullptr;
    };
    // Each row drops or blanks the stronger variables to let a weaker one win. In the fifth, "C"
    // and "C.UTF-8" name no locale, so the default applies just as when nothing is set.
    for (auto c : std::vector<Case>{{"sv_SE", "de_DE.UTF-8", "fr_FR", "sv_SE"},
                                    {nullptr, "de_DE.UTF-8", "fr_FR", "de_DE"},
                                    {nullptr, nullptr, "fr_FR.UTF-8@euro", "fr_FR"},
                                    {nullptr, nullptr, "fr_FR", "it_IT", "it_IT.UTF-8"},
                                    {nullptr, "C", "C.UTF-8", "en_US"},
                                    {nullptr, nullptr, nullptr, "en_US"}}) {
        // Built inside the loop, so each row's variables are restored before the next row starts.
        ScopedEnvironment environment;
        // All four names are set or cleared, or a value from the machine running the test could
        // leak into the result.
        environment.set("PLAYDEN_LOCALE", c.playden);
        environment.set("LC_ALL", c.lcAll);
        environment.set("LC_MESSAGES", c.lcMessages);
        environment.set("LANG", c.lang);
        EXPECT_EQ(Locale::current().identifier(), c.expected);
    }
}

TEST(Locale, LanguageCodeAndWritingDirection) {
    EXPECT_EQ(Locale("de_CH").languageCode(), "de");
    EXPECT_EQ(Locale("sv").languageCode(), "sv");
    // The bare language names no script, so ICU has to infer it.
    EXPECT_EQ(Locale("ar").characterDirection(), WritingDirection::rightToLeft);
    EXPECT_EQ(Locale("ar_EG").characterDirection(), WritingDirection::rightToLeft);
    EXPECT_EQ(Locale("he_IL").characterDirection(), WritingDirection::rightToLeft);
    EXPECT_EQ(Locale("en_US").characterDirection(), WritingDirection::leftToRight);
    EXPECT_EQ(Locale("sv_SE").characterDirection(), WritingDirection::leftToRight);
}

TEST(TextTransforms, CaseMappingFollowsTheLocale) {
    // The result is one letter longer than the input, so case mapping must not assume equal
    // lengths.
    EXPECT_EQ(uppercased("straße", Locale("de_DE")), "STRASSE");
    EXPECT_EQ(uppercased("blåbär", Locale("sv_SE")), "BLÅBÄR");
    EXPECT_EQ(lowercased("ÅÄÖ", Locale("sv_SE")), "åäö");
    // The same input as the next line: only the Turkish locale keeps the dot on the capital.
    EXPECT_EQ(uppercased("istanbul", Locale("tr_TR")), "İSTANBUL");
    EXPECT_EQ(uppercased("istanbul", Locale("en_US")), "ISTANBUL");
}

TEST(TextTransforms, NormalisationComposesCombiningSequences) {
    EXPECT_EQ(normalizedNFC("e\xCC\x81"), "é");    // e + U+0301
    EXPECT_EQ(normalizedNFC("A\xCC\x8A"), "Å");    // A + U+030A
    // A single code point, U+212B, still changes: NFC replaces it with U+00C5, the ordinary
    // letter.
    EXPECT_EQ(normalizedNFC("\xE2\x84\xAB"), "Å"); // the angstrom sign
    EXPECT_EQ(normalizedNFC("plain"), "plain");
}

TEST(TextTransforms, GraphemeClustersAreUserPerceivedCharacters) {
    EXPECT_EQ(graphemeCount("👍🏽"), 1u);           // emoji + skin-tone modifier
    // Three emoji held together by two zero-width joiners, five code points in all.
    EXPECT_EQ(graphemeCount("👨‍👩‍👧"), 1u); // joined family
    // Two regional indicator symbols that pair into one flag.
    EXPECT_EQ(graphemeCount("🇸🇪"), 1u);                 // flag
    EXPECT_EQ(graphemeCount("e\xCC\x81x"), 2u);         // combining acute stays with its letter
    EXPECT_EQ(graphemeCount(""), 0u);
    // Compares the pieces as well as their number, so a wrong cut with the right count would still
    // fail.
    EXPECT_EQ(graphemeClusters("åb👍🏽"), (std::vector<std::string>{"å", "b", "👍🏽"}));
}

} // namespace
} // namespace host
