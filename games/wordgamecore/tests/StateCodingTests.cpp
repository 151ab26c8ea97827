/*
 * Checks that states and actions survive a trip through JSON, and which input the decoder refuses.
 * A state is stored with its levels as they are, and optional fields without a value are left out.
 * The last two tests leave JSON aside and look at views computed from a state: the combined letter
 * list and the form that no longer depends on the language.
 */
#include "PuzzleFixtures.hpp"

#include "host/json/Codable.hpp"

#include "host/json/testing/DecodeError.hpp"

#include <gtest/gtest.h>

using namespace wordgamecore;
using namespace wordgamecore::testing;

namespace {
using host::testing::decodeError;

} // namespace

TEST(StateCoding, RoundTripsAndLeavesOutAbsentOptionals) {
    auto state = englishPuzzle({host::Date{100.5}, host::Date{200.0}});
    const std::string json = host::encodeJson(state);
    EXPECT_EQ(json.find("showingPanel"), std::string::npos);
    EXPECT_EQ(json.find("endingReason"), std::string::npos);
    // rfind with position 0 can match only at the start, so this checks that scoringWords is the
    // first key.
    EXPECT_EQ(json.rfind("{\"scoringWords\":", 0), 0u);
    EXPECT_EQ(host::decodeJson<State<EnglishLetter>>(json), state);

    // Fills the fields that were absent above, so the round trip covers them too.
    state.showingPanel = Panel{Panel::confirmHint{2}};
    state.endingReason = EndingReason::timeOver;
    state.pendingWord = {EnglishLetter::a};
    EXPECT_EQ(host::decodeJson<State<EnglishLetter>>(host::encodeJson(state)), state);
}

TEST(StateCoding, DecodedStatesKeepTheirStoredLevels) {
    auto state = englishPuzzle();
    // The puzzle totals 35, so recomputing from 99 points would mark all nine levels as completed.
    state.points = 99; // levels are not recomputed on reading
    const auto decoded = host::decodeJson<State<EnglishLetter>>(host::encodeJson(state));
    EXPECT_EQ(decoded.completedLevels, state.completedLevels);
    EXPECT_EQ(decoded.highestLevel, state.highestLevel);
}

TEST(StateCoding, RepeatedLettersInAnOrderedSetAreCorrupt) {
    const std::string json = host::encodeJson(englishPuzzle());
    const std::string repeated = "\"normalLetters\":[{\"p\":{}},{\"p\":{}}]";
    std::string corrupt = json;
    // Cuts out the whole normalLetters entry. This relies on levels being the next key; the - 1
    // leaves the comma between the two in place, so the text stays valid JSON and only the
    // repeated letter is wrong.
    const auto start = corrupt.find("\"normalLetters\":");
    const auto end = corrupt.find("\"levels\":");
    corrupt.replace(start, end - start - 1, repeated);
    // Offsets count from 0, so the second p is at offset 1.
    EXPECT_EQ(decodeError<State<EnglishLetter>>(corrupt),
              "Decoded elements aren't unique (first duplicate at offset 1)");
}

TEST(ActionCoding, CaseFormWithUnlabelledPayloads) {
    using A = Action<FrenchLetter>;
    // A payload without a label is stored under _0, and the letter inside it is again an object
    // with one key, here é itself.
    EXPECT_EQ(host::encodeJson(A{A::didPressLetter{FrenchLetter::eAcute}}),
              "{\"didPressLetter\":{\"_0\":{\"\u00e9\":{}}}}");
    EXPECT_EQ(host::encodeJson(A{A::didPressSubmit{}}), R"({"didPressSubmit":{}})");
    const auto letter = host::decodeJson<A>("{\"didPressLetter\":{\"_0\":{\"\u00e9\":{}}}}");
    EXPECT_EQ(std::get<A::didPressLetter>(letter.value)._0, FrenchLetter::eAcute);
    const auto state = frenchPuzzle();
    const auto reload = host::decodeJson<A>(host::encodeJson(A{A::reloadState{state}}));
    EXPECT_EQ(std::get<A::reloadState>(reload.value)._0, state);
    EXPECT_TRUE(std::holds_alternative<A::timeOver>(host::decodeJson<A>(R"({"timeOver":{}})").value));
    EXPECT_EQ(decodeError<A>(R"({"didPressErase":{},"didPressSubmit":{}})"),
              "Invalid number of keys found, expected one.");
    EXPECT_EQ(decodeError<A>("{}"), "Invalid number of keys found, expected one.");
    // The payload is required; the exact error text is left open here.
    EXPECT_NE(decodeError<A>(R"({"didPressLetter":{}})"), "decoded");
}

TEST(State, AllLettersPutsMustUseLettersFirstInTextOrder) {
    using E = EnglishLetter;
    auto state = englishPuzzle();
    state.mustUseLetters = OrderedSet<E>{E::t, E::a};
    state.normalLetters = OrderedSet<E>{E::p, E::a, E::l};
    // Must-use letters are sorted, so t, a becomes a, t. Normal letters follow in their own order,
    // p before l, and the a that is already listed is not repeated.
    EXPECT_EQ(state.allLetters().elements(), (std::vector<E>{E::a, E::t, E::p, E::l}));
}

TEST(State, LanguageErasedView) {
    auto state = englishPuzzle();
    const AllLanguageState view = allLanguageState(state);
    EXPECT_EQ(view.totalWordCount(), 5);
    EXPECT_EQ(view.mustUseLetterTexts, (std::vector<std::string>{"a"}));
    EXPECT_EQ(view.normalLetterTexts, (std::vector<std::string>{"p", "l", "n", "e", "t", "s"}));
    EXPECT_FALSE(view.isGameOver);
    // With a total of 35 the first two thresholds are both 0, and the tie goes to beginner.
    EXPECT_EQ(view.highestLevel.type, LevelType::beginner);
}
