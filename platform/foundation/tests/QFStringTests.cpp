/*
 * Covers display strings that store a key with its arguments, or a literal text, and turn into
 * readable text only when description() is called. The text comes from whichever localizer a
 * ScopedQFStringLocalizer has installed at that moment, so one value can read differently under
 * another language. Placeholders are checked against the arguments before anything is filled in,
 * and a missing text or a mismatch shows the key in brackets. Equality, hashing and the JSON form
 * work on the stored parts and never on the resolved text.
 */
#include "platform/foundation/QFString.hpp"

#include "host/json/Codable.hpp"
#include "host/log/Log.hpp"

#include <gtest/gtest.h>

#include <unordered_map>

namespace platform {
namespace {

using Kind = QFStringArgumentKind;

std::shared_ptr<QFStringTable> table(std::vector<std::pair<std::string, std::string>> entries) {
    return std::make_shared<QFStringTable>(std::move(entries));
}

// Writes whole numbers with a marker, so tests see that the locale's formatter was used.
class MarkingLocalizer final : public QFStringLocalizer {
public:
    // Knows a single key; the empty answer for others is how a localizer reports a missing text.
    std::optional<std::string> localizedText(std::string_view key) const override {
        if (key == "Yacht.Hint.RollsLeft")
            return "%lld rolls left";
        return std::nullopt;
    }
    std::string formatInteger(std::int64_t value) const override { return "<" + std::to_string(value) + ">"; }
};

TEST(QFStringTest, MissingTextShowsTheBracketedKeyWithOrWithoutArguments) {
    {
        // A null localizer means that no text can be found. The inner block removes it again
        // before the table below is installed.
        ScopedQFStringLocalizer none(nullptr);
        EXPECT_EQ(QFString::localized("Menu.Home").description(), "[Menu.Home]");
    }
    ScopedQFStringLocalizer scoped(table({{"Menu.Home", "Home"}}));
    EXPECT_EQ(QFString::localized("Menu.Home").description(), "Home");
    EXPECT_EQ(QFString::localized("Menu.home").description(), "[Menu.home]") << "keys match case for case";
    // Arguments of a missing text are left out; only the key appears in the brackets.
    EXPECT_EQ(QFString::localized("Hearts.Rounds", {std::int64_t{3}}).description(), "[Hearts.Rounds]");
}

TEST(QFStringTest, TextWithoutArgumentsIsShownAsWritten) {
    ScopedQFStringLocalizer scoped(table({{"Menu.Stats.WinPercentage", "Win %"}, {"Odd", "100%d sure %@"}}));
    EXPECT_EQ(QFString::localized("Menu.Stats.WinPercentage").description(), "Win %");
    // Without arguments the text is not treated as a format, so placeholders stay visible and a
    // percent sign needs no doubling.
    EXPECT_EQ(QFString::localized("Odd").description(), "100%d sure %@");
}

TEST(QFStringTest, ArgumentsFillTheirPlaceholdersInOrderOrByPosition) {
    ScopedQFStringLocalizer scoped(table({
        {"WordGame.WordsFound", "%@ of %@ words"},
        {"Reordered", "%2$@ words, %1$@ found"},
        {"Percent", "%lld%% done"},
        {"Both", "Round %d of %@"},
    }));
    EXPECT_EQ(QFString::localized("WordGame.WordsFound", {"3", "10"}).description(), "3 of 10 words");
    EXPECT_EQ(QFString::localized("Reordered", {"3", "10"}).description(), "10 words, 3 found");
    // With arguments present the text is read as a format, so the doubled percent sign becomes a
    // single one.
    EXPECT_EQ(QFString::localized("Percent", {std::int64_t{40}}).description(), "40% done");
    EXPECT_EQ(QFString::localized("Both", {std::int64_t{-2}, "five"}).description(), "Round -2 of five");
}

TEST(QFStringTest, WholeNumbersAreFormattedByTheLocalizerWhenResolved) {
    ScopedQFStringLocalizer scoped(std::make_shared<MarkingLocalizer>());
    QFString value = QFString::localized("Yacht.Hint.RollsLeft", {std::int64_t{2}});
    EXPECT_EQ(value.description(), "<2> rolls left");
    // Resolving leaves the number in place as a number, so a later localizer can format the same
    // value in its own way.
    EXPECT_TRUE(std::holds_alternative<std::int64_t>(value.arguments[0]));
}

// A format is accepted only if it uses each argument exactly once, with the matching kind, and
// numbers either all of its placeholders or none. Otherwise nothing is filled in, not even the
// part that would fit.
TEST(QFStringTest, AFormatThatDoesNotMatchItsArgumentsShowsTheBracketedKey) {
    struct Case {
        const char* text;
        std::vector<QFStringArgument> arguments;
    };
    const std::vector<Case> cases = {
        {"%@ and %@", {"one"}},       // too few arguments
        {"%@", {"one", "two"}},       // too many
        {"%lld", {"text"}},           // text where a number is asked
        {"%@", {std::int64_t{1}}},    // number where a text is asked
        {"%s", {"text"}},             // C strings are never read
        {"%5lld", {std::int64_t{1}}}, // no widths or flags
        {"%n", {"text"}},             // nothing that writes memory
        {"%1$@ %@", {"a", "b"}},      // positional and sequential mixed
        {"%1$@ %1$@", {"a", "b"}},    // one argument twice, one never
        {"%2$@", {"a", "b"}},         // an argument left out
        {"%f", {std::int64_t{1}}},    // floating point
        {"100%", {"a"}},              // a lone percent sign
    };
    for (const Case& c : cases) {
        host::ScopedLogCapture capture;
        // Each case reuses the same key, so its text needs a table of its own; the streamed text
        // tells which case failed.
        ScopedQFStringLocalizer scoped(table({{"Broken.Text", c.text}}));
        EXPECT_EQ(QFString::localized("Broken.Text", c.arguments).description(), "[Broken.Text]") << c.text;
    }
}

TEST(QFStringTest, ABrokenTextIsLoggedOnceNotOnEveryResolution) {
    host::ScopedLogCapture capture;
    ScopedQFStringLocalizer scoped(table({{"Logged.Once", "%@ %@"}}));
    QFString value = QFString::localized("Logged.Once", {"a"});
    // The results are ignored here, as only the log entries made while resolving matter.
    value.description();
    value.description();
    std::size_t count = 0;
    // Counts only records that name the key, so unrelated messages cannot disturb the result.
    for (const auto& record : capture.sink().records())
        count += record.message.find("Logged.Once") != std::string::npos ? 1 : 0;
    EXPECT_EQ(count, 1u);
}

TEST(QFStringTest, APlayersNameIsAlwaysInsertedAsWrittenNeverReadAsAFormat) {
    ScopedQFStringLocalizer scoped(table({{"Result.WinOtherTitleText", "%@ wins!"}}));
    // Full of things that would count as placeholders. An inserted argument must not be scanned
    // again, or a name like this would ask for arguments that do not exist.
    const std::string name = "%@%lld%n%s%%";
    EXPECT_EQ(QFString::localized("Result.WinOtherTitleText", {name}).description(), name + " wins!");
    QFString shown = QFString::verbatim(name);
    EXPECT_EQ(shown.description(), name);
    shown.arguments.push_back(std::int64_t{7}); // arguments of a literal are never read
    EXPECT_EQ(shown.description(), name);
}

TEST(QFStringTest, EqualityAndHashingFollowKeyAndArgumentsNotTheResolvedText) {
    ScopedQFStringLocalizer scoped(table({{"A.Key", "Same"}, {"B.Key", "Same"}, {"Number", "3"}}));
    // Both keys resolve to "Same", so comparing the shown text would wrongly make them equal.
    EXPECT_NE(QFString::localized("A.Key"), QFString::localized("B.Key"));
    EXPECT_NE(QFString::verbatim("3"), QFString::localized("Number"));
    EXPECT_NE(QFString::localized("Hearts.Rounds", {std::int64_t{1}}),
              QFString::localized("Hearts.Rounds", {std::int64_t{2}}));
    // The argument's kind counts too: the text "1" and the number 1 are different values.
    EXPECT_NE(QFString::localized("K", {"1"}), QFString::localized("K", {std::int64_t{1}}));
    EXPECT_EQ(QFString::localized("Hearts.Rounds", {std::int64_t{2}}),
              QFString::localized("Hearts.Rounds", {std::int64_t{2}}));
    // Equal values must have equal hashes for use in an unordered map. Nothing is demanded of
    // unequal values, since their hashes may collide.
    EXPECT_EQ(QFStringHash{}(QFString::localized("K", {"x"})),
              QFStringHash{}(QFString::localized("K", {"x"})));
    EXPECT_EQ(QFString::empty(), QFString::initVerbatim(""));
    EXPECT_EQ(QFString::empty().description(), "");
}

TEST(QFStringTest, AMapKeyedByValuesSurvivesAChangeOfLanguage) {
    std::unordered_map<QFString, int> rows;
    {
        ScopedQFStringLocalizer english(
            table({{"Hearts.Rounds", "Round %lld"}, {"Hearts.TotalScore", "Total"}}));
        // Stored while the English table is installed, which is gone by the time the rows are
        // looked up. A hash built from the resolved text would change with the language and lose
        // the row.
        rows[QFString::localized("Hearts.Rounds", {std::int64_t{1}})] = 1;
        rows[QFString::localized("Hearts.TotalScore")] = 2;
    }
    // In the new language two keys share one text; the rows stay apart and are still found.
    ScopedQFStringLocalizer german(table({{"Hearts.Rounds", "Summe"}, {"Hearts.TotalScore", "Summe"}}));
    // operator[] adds a row when it finds none, so a failed lookup would show as a size of 3 and a
    // value of 10 instead of 2 + 10 = 12.
    rows[QFString::localized("Hearts.TotalScore")] += 10;
    EXPECT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[QFString::localized("Hearts.Rounds", {std::int64_t{1}})], 1);
    EXPECT_EQ(rows[QFString::localized("Hearts.TotalScore")], 12);
}

TEST(QFStringTest, NumberBuildersFallBackToPlainTextWithoutALocalizer) {
    ScopedQFStringLocalizer none(nullptr);
    EXPECT_EQ(QFString::initInt(-1234).description(), "-1234");
    // 2.5 here and 0.25 below are exact in binary, so their plain text has no rounding digits.
    EXPECT_EQ(QFString::initDouble(2.5).description(), "2.5");
    EXPECT_EQ(QFString::initFloat(0.25f).description(), "0.25");
    EXPECT_EQ(QFString::initFraction(3, 4).description(), "3/4");
    EXPECT_EQ(QFString::initDuration(65).description(), "");
    // A number built this way is a literal and not a key to look up.
    EXPECT_FALSE(QFString::initInt(5).isLocalized);
}

TEST(QFStringTest, ExpectedArgumentsReadsThePlaceholderKindsInArgumentOrder) {
    using Kinds = std::vector<Kind>;
    // A doubled percent sign asks for no argument. The empty list means a valid format without
    // placeholders, whereas nullopt below means the format cannot be used.
    EXPECT_EQ(QFStringFormat::expectedArguments("no placeholders, 100%% sure"), Kinds{});
    EXPECT_EQ(QFStringFormat::expectedArguments("%@ / %lld / %d / %ld"),
              (Kinds{Kind::string, Kind::integer, Kind::integer, Kind::integer}));
    // The kinds follow the argument positions and not the order in the text: the text placeholder
    // comes second but names argument 1, so its kind is first.
    EXPECT_EQ(QFStringFormat::expectedArguments("%2$lld then %1$@"), (Kinds{Kind::string, Kind::integer}));
    // Positions start at 1, so 0 makes the whole format unusable.
    EXPECT_EQ(QFStringFormat::expectedArguments("%0$@"), std::nullopt);
    EXPECT_EQ(QFStringFormat::expectedArguments("%x"), std::nullopt);
    EXPECT_EQ(QFStringFormat::expectedArguments("trailing %"), std::nullopt);
}

TEST(QFStringTest, CodedFormRoundTripsAndRefusesOtherArgumentKinds) {
    QFString value = QFString::localized("WordGame.WordsFound", {"3", std::int64_t{-9}});
    // Sorted keys give the output a fixed order, which allows comparing it as one string.
    std::string json = host::encodeJson(value, {.sortedKeys = true});
    // Arguments are written as bare JSON values, so the JSON type alone tells a text from a whole
    // number when reading back.
    EXPECT_EQ(json, R"({"arguments":["3",-9],"isLocalized":true,"key":"WordGame.WordsFound"})");
    EXPECT_EQ(host::decodeJson<QFString>(json), value);
    // The arguments field may be left out, which reads as no arguments.
    EXPECT_EQ(host::decodeJson<QFString>(R"({"key":"Ann","isLocalized":false})"), QFString::verbatim("Ann"));
    EXPECT_THROW(host::decodeJson<QFString>(R"({"key":"K","arguments":[true],"isLocalized":true})"),
                 host::DecodingError);
    // A fraction is refused, not cut down to a whole number.
    EXPECT_THROW(host::decodeJson<QFString>(R"({"key":"K","arguments":[1.5],"isLocalized":true})"),
                 host::DecodingError);
}

} // namespace
} // namespace platform
