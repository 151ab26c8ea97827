/*
 * Builds small puzzles in several letter types and checks how the create and update messages wrap
 * them. The language is the one key of the outer object; a create message holds its state under
 * "_0", an update message its action under "_0" and the state under "_1". Round trips then check
 * that decoding gives back an equal value.
 */
#include "games/wordgame/rules/Messages.hpp"

#include "games/wordgamecore/StartState.hpp"

#include "host/json/testing/DecodeError.hpp"

#include <gtest/gtest.h>

using namespace wordgame;
using namespace wordgamecore;

namespace {

// The words go into a set, so their order in the call does not matter, while the letter groups
// keep the order in which they are written.
template <Letter L>
State<L> puzzleOf(std::initializer_list<const char*> texts, const char* mustUse, const char* normal) {
    std::set<Word<L>> words;
    for (const char* t : texts)
        words.insert(Word<L>::fromText(t));
    return freshState(words, OrderedSet<L>::from(Word<L>::fromText(mustUse).letters),
                      OrderedSet<L>::from(Word<L>::fromText(normal).letters), {host::Date{5}});
}

using host::testing::decodeError;

} // namespace

TEST(CreateMessage, TravelsUnderTheCaseNameOfItsLetterType) {
    const auto english = CreateMessage::of(puzzleOf<EnglishLetter>({"plane", "plant"}, "a", "plnets"));
    const std::string json = host::encodeJson(english);
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test that leaves the encoding of the state open.
    EXPECT_EQ(json.rfind("{\"english\":{\"_0\":{", 0), 0u);
    EXPECT_EQ(english.language(), Language::americanEnglish);
    EXPECT_EQ(host::decodeJson<CreateMessage>(json), english);
    const auto french = CreateMessage::of(puzzleOf<FrenchLetter>({"p\u00e2te"}, "p", "ate"));
    // The variant's index is not the language's ordinal: French is at 4 here, but its save slot
    // number 5 is 2 plus ordinal 3.
    EXPECT_EQ(french.value.index(), 4u);
    EXPECT_EQ(french.language(), Language::french);
    EXPECT_EQ(host::decodeJson<CreateMessage>(host::encodeJson(french)), french);
}

TEST(CreateMessage, LanguageErasedViews) {
    const auto message =
        CreateMessage::of(puzzleOf<SwedishLetter>({"\u00e5ska", "sk\u00e5l", "k\u00e5ks"}, "\u00e5", "skal"));
    EXPECT_EQ(message.totalWordCount(), 3);
    EXPECT_EQ(message.mustUseLetterTexts(), (std::vector<std::string>{"\u00e5"}));
    // The letters come back as given, s k a l, not in alphabetical order.
    EXPECT_EQ(message.normalLetterTexts(), (std::vector<std::string>{"s", "k", "a", "l"}));
}

TEST(CreateMessage, DecodingNeedsExactlyOneLanguage) {
    const std::string state = host::encodeJson(puzzleOf<EnglishLetter>({"plane"}, "a", "pl"));
    EXPECT_EQ(decodeError<CreateMessage>("{}"), "Invalid number of keys found, expected one.");
    EXPECT_EQ(
        decodeError<CreateMessage>("{\"english\":{\"_0\":" + state + "},\"german\":{\"_0\":" + state + "}}"),
        "Invalid number of keys found, expected one.");
    // A key that names no language is ignored and does not count towards the one expected.
    EXPECT_EQ(host::decodeJson<CreateMessage>("{\"english\":{\"_0\":" + state + "},\"other\":1}").language(),
              Language::americanEnglish);
}

TEST(UpdateMessage, CarriesActionThenState) {
    using A = Action<GermanLetter>;
    const auto state = puzzleOf<GermanLetter>({"hallo"}, "a", "hlo");
    const auto message = UpdateMessage::of<GermanLetter>(A{A::didPressLetter{GermanLetter::h}}, state);
    const std::string json = host::encodeJson(message);
    EXPECT_EQ(json.rfind("{\"german\":{\"_0\":{\"didPressLetter\":{\"_0\":{\"h\":{}}}},\"_1\":{", 0), 0u);
    const auto decoded = host::decodeJson<UpdateMessage>(json);
    EXPECT_EQ(decoded.language(), Language::german);
    EXPECT_EQ(std::get<UpdateMessage::german>(decoded.value)._1, state);
    // An action without its state is not a valid update, so leaving out "_1" makes decoding fail.
    EXPECT_NE(decodeError<UpdateMessage>(R"({"german":{"_0":{"didPressSubmit":{}}}})"), "decoded");
}
