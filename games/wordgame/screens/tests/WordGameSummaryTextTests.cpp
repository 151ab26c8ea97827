/*
 * Checks the summary screen's text builders by flattening their results to plain strings or
 * reading their keys. Most cases build input with letters, call WordGameSummaryText and compare
 * what shown makes of the marked runs, where square brackets stand for must-use letters. The hint
 * and hour cases look at localisation keys and at parts of the localised time instead. The tests
 * share no state and can run in any order.
 */
#include "games/wordgame/screens/WordGameSummaryText.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>

namespace wordgame {
namespace {

std::string shown(const std::vector<MarkedRun>& runs) {
    std::string out;
    for (const auto& run : runs)
        out += run.mustUse ? "[" + run.text + "]" : run.text;
    return out;
}

// Splits by byte, one string per char, so it suits ASCII only; an accented letter in UTF-8 would
// fall apart into several pieces. The accented cases below therefore pass their letters directly.
std::vector<std::string> letters(const std::string& text) {
    std::vector<std::string> out;
    for (char c : text)
        out.emplace_back(1, c);
    return out;
}

TEST(WordGameSummaryText, TheMustUseBlockStandsInTheMiddleOfTheNormalLetters) {
    struct Case {
        const char* mustUse;
        const char* normal;
        const char* expected;
    } cases[] = {
        {"g", "abcdef", "abc[g]def"},     // six: after the third
        {"g", "abcdefh", "abc[g]defh"},   // seven: 7 / 2 = 3
        {"z", "abcdefgh", "abcd[z]efgh"}, // eight: after the fourth
        {"xy", "ab", "a[x][y]b"},         // a block of two stays together
        {"q", "", "[q]"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(shown(WordGameSummaryText::letterLine(letters(c.mustUse), letters(c.normal))), c.expected)
            << c.normal;
}

TEST(WordGameSummaryText, ASeparatorStandsBetweenEveryTwoLettersOfTheLine) {
    EXPECT_EQ(shown(WordGameSummaryText::letterLine(letters("g"), letters("abcdef"), " ")),
              "a b c [g] d e f");
    // The separator stays outside the brackets, also between two must-use letters: it belongs to
    // neither of them.
    EXPECT_EQ(shown(WordGameSummaryText::letterLine(letters("xy"), letters("ab"), " ")), "a [x] [y] b");
    // With a single letter there is no pair to part, so no separator may lead or trail.
    EXPECT_EQ(shown(WordGameSummaryText::letterLine(letters("q"), {}, " ")), "[q]");
}

TEST(WordGameSummaryText, EveryOccurrenceOfAMustUseLetterIsMarkedAlsoInAccentedWords) {
    EXPECT_EQ(shown(WordGameSummaryText::markedWord("banana", {"a"})), "b[a]n[a]n[a]");
    EXPECT_EQ(shown(WordGameSummaryText::markedWord("plant", {"z"})), "plant");
    // Letters compare as whole characters: "é" is not "e".
    EXPECT_EQ(shown(WordGameSummaryText::markedWord("p\u00e9tale", {"\u00e9"})), "p[\u00e9]tale");
    EXPECT_EQ(shown(WordGameSummaryText::markedWord("p\u00e9tale", {"e"})), "p\u00e9tal[e]");
}

TEST(WordGameSummaryText, HintRowsReadUsedThenAvailableThenTheirHour) {
    const std::vector<host::Date> reveals{host::Date::fromUnixSeconds(1000),
                                          host::Date::fromUnixSeconds(2000),
                                          host::Date::fromUnixSeconds(3000)};
    // One hint used and two revealed out of three: index 0 is below 1 and reads used, index 1 is
    // below 2 and reads available, index 2 still waits for its hour.
    const auto rows = WordGameSummaryText::hintRows(reveals, 1, 2);
    // ASSERT rather than EXPECT, because the lines below index three rows and must not run on a
    // shorter result.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].value.key, "Menu.Used");
    EXPECT_EQ(rows[1].value.key, "Menu.Available");
    EXPECT_EQ(rows[2].value.key, "Menu.UnlocksAt");
    EXPECT_EQ(rows[0].name.front().key, "WordGame.Hint.Title");

    for (const auto& row : WordGameSummaryText::hintRows(reveals, 3, 3))
        EXPECT_EQ(row.value.key, "Menu.Used");
}

// The hour a hint unlocks is said as the player's language says it, in the device's zone.
TEST(WordGameSummaryText, TheRevealHourIsSaidAsTheLocaleSaysIt) {
    // In UTC these are 15:00 and 04:00. The expected hour is worked out from the device's own zone
    // below, so the test does not depend on where it runs.
    for (const double seconds : {1'766'156'400.0, 1'766'116'800.0}) { // an afternoon and a morning
        const auto time = host::Date::fromUnixSeconds(seconds);
        const auto whole = static_cast<std::time_t>(seconds);
        std::tm local{};
        localtime_r(&whole, &local);
        // Twelve-hour clocks have no zero: 15 gives 3, while 0 and 12 both give 12.
        const int twelve = local.tm_hour % 12 == 0 ? 12 : local.tm_hour % 12;
        const std::string marker = local.tm_hour < 12 ? "AM" : "PM";
        // Two digits and the terminating null; hour 4 becomes "04".
        char twentyFour[3];
        std::snprintf(twentyFour, sizeof twentyFour, "%02d", local.tm_hour);
        const std::string english = WordGameSummaryText::revealHour(time, host::Locale("en_US"));
        // rfind with position 0 matches only at the start, so this asks whether the text begins
        // with the hour.
        EXPECT_EQ(english.rfind(std::to_string(twelve), 0), 0u) << english;
        EXPECT_NE(english.find(marker), std::string::npos) << english;
        const std::string german = WordGameSummaryText::revealHour(time, host::Locale("de_DE"));
        EXPECT_EQ(german.rfind(twentyFour, 0), 0u) << german;
        EXPECT_NE(german.find("Uhr"), std::string::npos) << german;
        EXPECT_EQ(german.find("PM"), std::string::npos) << german;
    }
}

} // namespace
} // namespace wordgame
