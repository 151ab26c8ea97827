/*
 * Checks words as sequences of letters of one language: reading them from text, writing them back,
 * ordering, hashing, scoring and JSON. Reading keeps only what is a letter of that language, so
 * the same text can give different words in different languages. Accented letters are letters of
 * their own, except where a word is explicitly stripped of its diacritics.
 */
#include "games/wordgamecore/Letters.hpp"
#include "games/wordgamecore/Word.hpp"

#include "host/json/Codable.hpp"

#include <gtest/gtest.h>

#include <unordered_set>

using namespace wordgamecore;

namespace {
template <Letter L> Word<L> w(const char* text) {
    return Word<L>::fromText(text);
}
} // namespace

TEST(Word, FromTextDropsWhatIsNoLetter) {
    using E = EnglishLetter;
    EXPECT_EQ(w<E>("it's").letters, (std::vector<E>{E::i, E::t, E::s}));
    // Capitals are dropped, not lowered, so the H is missing.
    EXPECT_EQ(w<E>("Hello").letters, (std::vector<E>{E::e, E::l, E::l, E::o}));
    EXPECT_TRUE(w<E>("").letters.empty());
    // English has no é, and it is dropped rather than turned into e.
    EXPECT_EQ(w<E>("caf\u00e9").letters, (std::vector<E>{E::c, E::a, E::f}));
    using F = FrenchLetter;
    // An e followed by a combining acute accent is joined into one letter, the same as the single
    // code point é.
    EXPECT_EQ(w<F>("e\u0301").letters, (std::vector<F>{F::eAcute}));
    EXPECT_EQ(w<F>("e\u00e9").letters, (std::vector<F>{F::e, F::eAcute}));
    using G = GermanLetter;
    EXPECT_EQ(w<G>("a\u0308").letters, (std::vector<G>{G::aDiaeresis}));
}

TEST(Word, TextsAndLength) {
    const auto nino = w<SpanishLetter>("ni\u00f1o");
    EXPECT_EQ(nino.letters.size(), 4u);
    // Counts letters, not bytes: ñ takes two bytes in UTF-8.
    EXPECT_EQ(nino.length(), 4u);
    EXPECT_EQ(nino.uppercasedText(), "NI\u00d1O");
    const auto cafe = w<FrenchLetter>("caf\u00e9");
    EXPECT_EQ(cafe.text(), "caf\u00e9");
    EXPECT_EQ(cafe.uppercasedText(), "CAF\u00c9");
    EXPECT_EQ(cafe.debugDescription(), "caf\u00e9");
    EXPECT_EQ(Word<EnglishLetter>{}.text(), "");
    EXPECT_EQ(Word<EnglishLetter>{}.score(), 0);
}

TEST(Word, OrdersByCodePointsAndByLengthThenText) {
    using E = EnglishLetter;
    EXPECT_TRUE(w<E>("abc") < w<E>("abd"));
    EXPECT_TRUE(w<E>("ab") < w<E>("abc"));
    // The plain order compares letter by letter, so a shorter word can come after a longer one.
    EXPECT_TRUE(w<E>("abc") < w<E>("b"));
    EXPECT_FALSE(w<E>("abc") < w<E>("abc"));
    using F = FrenchLetter;
    // Code points decide, not dictionary order: z is U+007A and â is U+00E2.
    EXPECT_TRUE(w<F>("zoo") < w<F>("\u00e2ge"));
    EXPECT_TRUE(w<F>("\u00e8") < w<F>("\u00e9"));
    // Here length comes first, so zoo precedes abcd; text decides only between equal lengths.
    EXPECT_TRUE(byLengthThenText(w<E>("zoo"), w<E>("abcd")));
    EXPECT_TRUE(byLengthThenText(w<E>("bat"), w<E>("cat")));
    EXPECT_FALSE(byLengthThenText(w<E>("cat"), w<E>("bat")));
}

TEST(Word, EqualityHashScoreAndContainment) {
    using E = EnglishLetter;
    EXPECT_NE(w<E>("ab"), w<E>("ba"));
    EXPECT_EQ(std::hash<Word<E>>{}(w<E>("ab")), std::hash<Word<E>>{}(w<E>("ab")));
    std::unordered_set<Word<E>> set{w<E>("ab"), w<E>("ab"), w<E>("ba")};
    EXPECT_EQ(set.size(), 2u);
    // a scores 1 and b scores 3, and a repeated letter counts each time.
    EXPECT_EQ(w<E>("aba").score(), 1 + 3 + 1);
    using G = GermanLetter;
    const auto hallo = w<G>("hallo");
    EXPECT_TRUE(hallo.containsAll(OrderedSet<G>{G::h, G::a, G::l, G::o}));
    EXPECT_FALSE(hallo.containsAll(OrderedSet<G>{G::h, G::a, G::l, G::o, G::uDiaeresis}));
    // An empty set asks for nothing, so any word contains it.
    EXPECT_TRUE(hallo.containsAll(OrderedSet<G>{}));
    // é does not stand in for e.
    EXPECT_FALSE(w<FrenchLetter>("\u00e9t\u00e9").containsAll(OrderedSet<FrenchLetter>{FrenchLetter::e}));
    EXPECT_EQ(w<FrenchLetter>("\u00e9t\u00e9").withoutDiacritics(), w<FrenchLetter>("ete"));
    EXPECT_EQ(w<E>("plain").withoutDiacritics(), w<E>("plain"));
}

TEST(Word, CodesAsLetterArray) {
    EXPECT_EQ(host::encodeJson(w<EnglishLetter>("cat")), R"({"letters":[{"c":{}},{"a":{}},{"t":{}}]})");
    EXPECT_EQ(host::decodeJson<Word<FrenchLetter>>(host::encodeJson(w<FrenchLetter>("caf\u00e9"))),
              w<FrenchLetter>("caf\u00e9"));
}
