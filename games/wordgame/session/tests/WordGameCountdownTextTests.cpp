/*
 * Checks the countdown's text by running a table of locales and seconds left through countdownText
 * and comparing whole phrases, then checks that an infinite or undefined interval gives no text.
 */
#include "games/wordgame/session/WordGameCountdownText.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace wordgame {
namespace {

TEST(WordGameCountdownText, TheTimeLeftIsWrittenInTheLocalesTimeRemainingPhrase) {
    const struct {
        const char* locale;
        // Fractions are cut off, not rounded: 59.5 must read 59 rather than 60, and 0.4 still
        // gives a text, with 0.
        double remaining;
        const char* text;
    } cases[] = {
        {"en_US", 59.5, "59s remaining"},
        {"en_US", 30.0, "30s remaining"},
        {"en_US", 1.2, "1s remaining"},
        {"en_US", 0.4, "0s remaining"},
        {"en_GB", 12.0, "12s remaining"},
        {"de_DE", 59.5, "Noch 59 Sek."},
        {"de_DE", 30.0, "Noch 30 Sek."},
        {"de_DE", 1.2, "Noch 1 Sek."},
        {"de_CH", 12.0, "Noch 12 Sek."},
        // The interface has no Swedish texts: the phrase is the English one around Swedish units.
        {"sv_SE", 30.0, "30s remaining"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(countdownText(host::Locale(c.locale), c.remaining), c.text)
            << c.locale << " " << c.remaining;
}

TEST(WordGameCountdownText, AnIntervalThatCannotBeWrittenGivesNothing) {
    // The empty optional is the expected result here, so a caller can tell "no text" from an empty
    // string.
    EXPECT_EQ(countdownText(host::Locale("en_US"), std::numeric_limits<double>::infinity()), std::nullopt);
    EXPECT_EQ(countdownText(host::Locale("de_DE"), std::numeric_limits<double>::quiet_NaN()), std::nullopt);
}

} // namespace
} // namespace wordgame
