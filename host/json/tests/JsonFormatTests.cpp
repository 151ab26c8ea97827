/*
 * Pins the JSON text layer from both ends: values go through encodeJson or writeJson and are
 * compared with exact text, and literal text goes through decodeJson or readJson and is compared
 * with values. Most expectations are whole strings, so a change in digits, key order, spacing or
 * escaping fails here. The later tests cover refusals, where the error's kind, path and wording
 * are part of what is checked, and the nesting limit.
 */
#include "host/json/Codable.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace host {
namespace {

TEST(JsonFormat, NumbersUseShortestExactText) {
    struct Case {
        double value;
        const char* text;
    };
    for (auto c : std::vector<Case>{{0.1, "0.1"},
                                    {1.0, "1"},
                                    {-2.5, "-2.5"},
                                    {1e20, "1e+20"},
                                    {0.30000000000000004, "0.30000000000000004"},
                                    {123456.789, "123456.789"}}) {
        // Both directions are needed: 0.30000000000000004 is the double just above 0.3, so text
        // cut to "0.3" would read back as a different number.
        EXPECT_EQ(encodeJson(c.value), c.text);
        EXPECT_EQ(decodeJson<double>(c.text), c.value);
    }
    // Widened to double, 0.1f is 0.10000000149011612; the short text is right only if the float's
    // own width is used when choosing digits.
    EXPECT_EQ(encodeJson(0.1f), "0.1");
}

TEST(JsonFormat, IntegersAreExactOverTheFull64BitRanges) {
    constexpr auto minSigned = std::numeric_limits<std::int64_t>::min();
    constexpr auto maxSigned = std::numeric_limits<std::int64_t>::max();
    constexpr auto maxUnsigned = std::numeric_limits<std::uint64_t>::max();
    EXPECT_EQ(encodeJson(minSigned), "-9223372036854775808");
    EXPECT_EQ(decodeJson<std::int64_t>("-9223372036854775808"), minSigned);
    EXPECT_EQ(decodeJson<std::int64_t>("9223372036854775807"), maxSigned);
    EXPECT_EQ(encodeJson(maxUnsigned), "18446744073709551615");
    EXPECT_EQ(decodeJson<std::uint64_t>("18446744073709551615"), maxUnsigned);
    // Contrast 1.5, which ValueCodingTests expects to be refused for int.
    EXPECT_EQ(decodeJson<int>("2.0"), 2); // a whole real reads as an integer
    // A double cannot hold this integer; both sides round to 2^64, so the comparison is exact.
    EXPECT_EQ(decodeJson<double>("18446744073709551615"), 18446744073709551615.0);
}

TEST(JsonFormat, SortedKeysAndPrettyPrinting) {
    CodingValue object = CodingValue::object();
    object.set("b", CodingValue::signedInteger(1));
    object.set("a", CodingValue::array());
    // Entries are reached by position: "a" was set second, so it is at index 1.
    object.valueAt(1).append(CodingValue::boolean(true));
    object.set("C", CodingValue::object());
    EXPECT_EQ(writeJson(object), R"({"b":1,"a":[true],"C":{}})");
    // Sorting follows character codes, not the alphabet regardless of case: "C" (0x43) comes
    // before "a" (0x61).
    EXPECT_EQ(writeJson(object, {.sortedKeys = true}), R"({"C":{},"a":[true],"b":1})");
    EXPECT_EQ(writeJson(object, {.sortedKeys = true, .prettyPrinted = true}),
              "{\n  \"C\" : {},\n  \"a\" : [\n    true\n  ],\n  \"b\" : 1\n}");
}

TEST(JsonFormat, StringsAreEscapedAndAlwaysValidUtf8) {
    EXPECT_EQ(encodeJson(std::string("a\"b\\c\n\t\x01/é")), "\"a\\\"b\\\\c\\n\\t\\u0001/é\"");
    EXPECT_EQ(writeJson(CodingValue::string("a/b"), {.escapeSlashes = true}), R"("a\/b")");
    // A stray continuation byte and a truncated sequence are replaced, so the text reads back.
    std::string broken = "x\x80y\xE2\x82";
    std::string text = encodeJson(broken);
    // One U+FFFD (EF BF BD) stands for each bad byte, not each broken sequence: 80 gives one, the
    // cut-off E2 82 gives two.
    EXPECT_EQ(decodeJson<std::string>(text), "x\xEF\xBF\xBDy\xEF\xBF\xBD\xEF\xBF\xBD");
    // The surrogate pair joins into one character: 0x10000 + (0x3C << 10) + 0x3B2 = 0x1F3B2.
    EXPECT_EQ(decodeJson<std::string>(R"("\u00e9\ud83c\udfb2")"), "é🎲");
}

TEST(JsonFormat, DatesAreSecondsSince2001OrMillisecondsSince1970) {
    // 978307200 is the Unix time of 1 January 2001 UTC. The half second is exact in binary, so the
    // equality checks below need no tolerance.
    Date date = Date::fromUnixSeconds(978307200.0 + 12.5);
    EXPECT_EQ(encodeJson(date), "12.5");
    EXPECT_EQ(decodeJson<Date>("12.5"), date);
    JsonOptions millis{.dateCoding = DateCoding::millisecondsSince1970};
    // 978307212.5 seconds times 1000, written without a fraction or exponent.
    EXPECT_EQ(encodeJson(date, millis), "978307212500");
    EXPECT_EQ(decodeJson<Date>("978307212500", millis), date);
    EXPECT_EQ(decodeJson<Date>("12", {}).timeIntervalSinceReferenceDate, 12.0);
}

TEST(JsonFormat, NonFiniteNumbersAreRefusedWithTheirPath) {
    std::map<std::string, std::vector<double>> values{{"speeds", {1.0, std::nan("")}}};
    try {
        (void)encodeJson(values);
        ADD_FAILURE() << "encoded NaN";
    } catch (const EncodingError& error) {
        // The path runs from the outermost container inwards: the map key, then the position of
        // the NaN in its array.
        EXPECT_EQ(codingPathText(error.codingPath()), "speeds.Index 1");
        EXPECT_EQ(error.debugDescription(), "Unable to encode Double.nan directly in JSON.");
    }
    EXPECT_THROW((void)encodeJson(-std::numeric_limits<double>::infinity()), EncodingError);
}

TEST(JsonFormat, TextThatIsNotJsonIsDataCorruptedAtTheTop) {
    // In order: nothing at all, an unclosed object, a missing value, a trailing comma, a cut-off
    // literal, text after the document, and a byte that is not UTF-8. Writing replaces such a
    // byte, but reading refuses it.
    for (const char* text : {"", "{", "{\"a\":}", "[1,]", "tru", "{\"a\":1} x", "\"\xff\""}) {
        try {
            (void)readJson(text);
            ADD_FAILURE() << "parsed: " << text;
        } catch (const DecodingError& error) {
            EXPECT_EQ(error.kind(), DecodingError::Kind::dataCorrupted) << text;
            EXPECT_TRUE(error.codingPath().empty());
            EXPECT_EQ(error.debugDescription(), "The given data was not valid JSON.");
            // The parser's own reason is kept here because the description is the same for every
            // input.
            EXPECT_FALSE(error.underlyingError().empty());
        }
    }
}

TEST(JsonFormat, DeepNestingIsRefusedNotOverflowed) {
    std::string deep(100000, '[');
    // The brackets balance, so depth is the one ground for refusing this text.
    EXPECT_THROW((void)readJson(deep + std::string(100000, ']')), DecodingError);
    // The limit is inclusive: exactly maxJsonDepth nested arrays still parse.
    std::string ok = std::string(maxJsonDepth, '[') + std::string(maxJsonDepth, ']');
    EXPECT_NO_THROW((void)readJson(ok));
}

TEST(JsonFormat, RepeatedKeyInADocumentReadsAsTheLaterValue) {
    EXPECT_EQ((decodeJson<std::map<std::string, int>>(R"({"a":1,"a":2})").at("a")), 2);
    CodingValue tree = readJson(R"({"a":1,"a":2})");
    // The tree itself must already hold the later value, not just the map built from it.
    EXPECT_EQ(tree.find("a")->unsignedValue(), 2u);
}

} // namespace
} // namespace host
