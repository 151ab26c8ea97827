/*
 * Pins down the letter tables of the six languages and the JSON form of letters and languages. The
 * first tests check counts, points, texts, base letters and the reading of a letter from text. The
 * coding tests then check that a value is written as an object with one key, and which objects are
 * accepted or refused when read back.
 */
#include "games/wordgamecore/Letters.hpp"

#include "host/json/Codable.hpp"

#include "host/json/testing/DecodeError.hpp"

#include <gtest/gtest.h>

#include <string>

using namespace wordgamecore;

namespace {

using host::testing::decodeError;

} // namespace

TEST(Letters, CasesTextsAndPointsFollowTheTables) {
    // The counts fit the letters named in these tests: Italian lacks j, k, w, x and y, so 26 - 5 =
    // 21; Spanish lacks k and w but has ñ, so 25; Swedish lacks q and w but adds å, ä and ö, so
    // 27.
    EXPECT_EQ(letterCount<EnglishLetter>(), 26u);
    EXPECT_EQ(letterCount<FrenchLetter>(), 35u);
    EXPECT_EQ(letterCount<GermanLetter>(), 29u);
    EXPECT_EQ(letterCount<SpanishLetter>(), 25u);
    EXPECT_EQ(letterCount<ItalianLetter>(), 21u);
    EXPECT_EQ(letterCount<SwedishLetter>(), 27u);
    EXPECT_EQ(pointValue(EnglishLetter::z), 10);
    EXPECT_EQ(pointValue(SpanishLetter::q), 10);
    // An accented letter has points of its own, not those of its base: é is worth 1, è 8 and ê 10.
    EXPECT_EQ(pointValue(FrenchLetter::eAcute), 1);
    EXPECT_EQ(pointValue(FrenchLetter::eGrave), 8);
    EXPECT_EQ(pointValue(FrenchLetter::iCircumflex), 8);
    EXPECT_EQ(pointValue(FrenchLetter::iDiaeresis), 10);
    for (FrenchLetter l : {FrenchLetter::cCedilla, FrenchLetter::eCircumflex, FrenchLetter::iDiaeresis,
                           FrenchLetter::oCircumflex, FrenchLetter::uCircumflex})
        EXPECT_EQ(pointValue(l), 10);
    for (FrenchLetter l : {FrenchLetter::aCircumflex, FrenchLetter::eGrave, FrenchLetter::iCircumflex})
        EXPECT_EQ(pointValue(l), 8);
    // The same letter can be worth different points in different languages, so these values are
    // tied to the language's type.
    EXPECT_EQ(pointValue(ItalianLetter::g), 8);
    EXPECT_EQ(pointValue(SwedishLetter::c), 8);
    EXPECT_EQ(pointValue(GermanLetter::oDiaeresis), 8);
    EXPECT_EQ(text(FrenchLetter::eAcute), "\u00e9");
    EXPECT_EQ(text(SwedishLetter::aRing), "\u00e5");
    EXPECT_EQ(position(FrenchLetter::eAcute), 29u);
    EXPECT_EQ(position(SwedishLetter::aRing), 25u);
    EXPECT_EQ(letterLanguage<ItalianLetter>(), LetterLanguage::italian);
}

TEST(Letters, FromTextFindsOnlyTheLanguagesOwnLowerCaseLetters) {
    EXPECT_EQ(letterFromText<EnglishLetter>("z"), EnglishLetter::z);
    // Capitals are not folded to lower case; a caller with upper-case text gets no letter.
    EXPECT_EQ(letterFromText<EnglishLetter>("Z"), std::nullopt);
    EXPECT_EQ(letterFromText<EnglishLetter>("\u00f1"), std::nullopt);
    EXPECT_EQ(letterFromText<SpanishLetter>("k"), std::nullopt);
    EXPECT_EQ(letterFromText<SpanishLetter>("w"), std::nullopt);
    for (const char* t : {"j", "k", "w", "x", "y"})
        EXPECT_EQ(letterFromText<ItalianLetter>(t), std::nullopt) << t;
    EXPECT_EQ(letterFromText<SwedishLetter>("q"), std::nullopt);
    EXPECT_EQ(letterFromText<SwedishLetter>("w"), std::nullopt);
    // German has ä, ö and ü as letters but not ß, so a word containing it cannot be spelled in
    // full.
    EXPECT_EQ(letterFromText<GermanLetter>("\u00df"), std::nullopt);
    // Empty text and text of two letters both give no letter, rather than a default or the first
    // one.
    EXPECT_EQ(letterFromText<GermanLetter>(""), std::nullopt);
    EXPECT_EQ(letterFromText<GermanLetter>("ab"), std::nullopt);
    // An e followed by a combining acute accent is found as the same letter as the composed é, so
    // either spelling in the data works.
    EXPECT_EQ(letterFromText<FrenchLetter>("e\u0301"), FrenchLetter::eAcute);
    EXPECT_EQ(letterFromText<FrenchLetter>("\u00e8"), FrenchLetter::eGrave);
}

TEST(Letters, BaseLettersAndUpperCase) {
    // French accents fold to the plain letter, whereas ü, ñ and å are letters in their own right
    // and are their own base. Folding those too would make different words equal.
    EXPECT_EQ(baseLetter(FrenchLetter::iDiaeresis), FrenchLetter::i);
    EXPECT_EQ(baseLetter(FrenchLetter::eAcute), FrenchLetter::e);
    EXPECT_EQ(baseLetter(FrenchLetter::cCedilla), FrenchLetter::c);
    EXPECT_EQ(baseLetter(GermanLetter::uDiaeresis), GermanLetter::uDiaeresis);
    EXPECT_EQ(baseLetter(SpanishLetter::nTilde), SpanishLetter::nTilde);
    EXPECT_EQ(baseLetter(SwedishLetter::aRing), SwedishLetter::aRing);
    EXPECT_EQ(uppercasedText(SwedishLetter::oDiaeresis), "\u00d6");
    EXPECT_EQ(uppercasedText(FrenchLetter::cCedilla), "\u00c7");
    EXPECT_EQ(uppercasedText(SpanishLetter::nTilde), "\u00d1");
    EXPECT_EQ(uppercasedText(EnglishLetter::a), "A");
}

TEST(LetterCoding, EveryCaseRoundTripsThroughItsKey) {
    // The argument serves to name the letter type; its value is not used. The loop then goes
    // through all cases of that type.
    auto check = [](auto sample) {
        using L = decltype(sample);
        for (L letter : allCases<L>()) {
            const std::string json = host::encodeJson(letter);
            // The exact text is compared, because a round trip alone would also succeed if the
            // writer and the reader changed together.
            EXPECT_EQ(json, "{\"" + std::string(text(letter)) + "\":{}}");
            EXPECT_EQ(host::decodeJson<L>(json), letter);
        }
    };
    check(EnglishLetter{});
    check(FrenchLetter{});
    check(GermanLetter{});
    check(SpanishLetter{});
    check(ItalianLetter{});
    check(SwedishLetter{});
}

TEST(LetterCoding, DecodingCountsOnlyTheTypesOwnKeys) {
    const std::string wrongCount = "Invalid number of keys found, expected one.";
    EXPECT_EQ(host::decodeJson<SwedishLetter>("{\"\u00e4\":{}}"), SwedishLetter::aDiaeresis);
    // The key ä is not an English letter, so the object counts as having no key at all, and the
    // message is the one for a wrong count.
    EXPECT_EQ(decodeError<EnglishLetter>("{\"\u00e4\":{}}"), wrongCount);
    EXPECT_EQ(host::decodeJson<GermanLetter>("{\"k\":{}}"), GermanLetter::k);
    EXPECT_EQ(decodeError<ItalianLetter>("{\"k\":{}}"), wrongCount);
    EXPECT_EQ(decodeError<SpanishLetter>("{\"k\":{}}"), wrongCount);
    EXPECT_EQ(decodeError<EnglishLetter>("{}"), wrongCount);
    EXPECT_EQ(decodeError<EnglishLetter>("{\"a\":{},\"b\":{}}"), wrongCount);
    // Keys the type does not know are left out of the count: here a is the one English key. The
    // next line gives the same object to Spanish, which knows ñ as well, counts two and refuses
    // it.
    EXPECT_EQ(host::decodeJson<EnglishLetter>("{\"a\":{},\"\u00f1\":{}}"), EnglishLetter::a);
    EXPECT_EQ(decodeError<SpanishLetter>("{\"a\":{},\"\u00f1\":{}}"), wrongCount);
    EXPECT_EQ(decodeError<EnglishLetter>("{\"A\":{}}"), wrongCount);
    // The value must be an object, but what it contains is ignored.
    EXPECT_EQ(host::decodeJson<EnglishLetter>("{\"a\":{\"x\":1}}"), EnglishLetter::a);
    EXPECT_EQ(host::decodeJson<EnglishLetter>("{\"a\":{},\"other\":{}}"), EnglishLetter::a);
    EXPECT_EQ(host::decodeJson<FrenchLetter>("{\"e\u0301\":{}}"), FrenchLetter::eAcute);
    // The first three have a valid key whose value is not an object, and the last is no object at
    // all. These must fail for a different reason than the number of keys.
    for (const char* bad : {"{\"a\":[]}", "{\"a\":1}", "{\"a\":null}", "\"a\""}) {
        const std::string error = decodeError<EnglishLetter>(bad);
        EXPECT_NE(error, wrongCount) << bad;
        EXPECT_NE(error, "decoded") << bad;
    }
    // Caught directly because decodeError is compared as text, while this checks the kind of the
    // error. Italian has no w, so this is the wrong-count case, and it is reported as a
    // typeMismatch.
    try {
        host::decodeJson<ItalianLetter>("{\"w\":{}}");
        FAIL();
    } catch (const host::DecodingError& e) {
        EXPECT_EQ(e.kind(), host::DecodingError::Kind::typeMismatch);
    }
}

TEST(LetterLanguageCoding, CaseFormCodesAndLocales) {
    // The key is the case name, not the language code "sv" used in the database queries, so the
    // two cannot stand in for each other.
    EXPECT_EQ(host::encodeJson(LetterLanguage::swedish), "{\"swedish\":{}}");
    EXPECT_EQ(languageCode(LetterLanguage::swedish), "sv");
    EXPECT_EQ(localeIdentifier(LetterLanguage::swedish), "sv-SE");
    EXPECT_EQ(host::decodeJson<LetterLanguage>("{\"english\":{}}"), LetterLanguage::english);
    // Case names are matched exactly: with a capital E the key is unknown, and the count is wrong.
    EXPECT_EQ(decodeError<LetterLanguage>("{\"English\":{}}"), "Invalid number of keys found, expected one.");
    // Each language's locale is the one ICU reads for its own language.
    for (LetterLanguage language : allLetterLanguages)
        EXPECT_EQ(locale(language).languageCode(), languageCode(language)) << caseName(language);
}
