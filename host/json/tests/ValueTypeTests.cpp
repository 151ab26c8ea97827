/*
 * Tests the value types on their own, without going through JSON: UUID text and randomness, Date's
 * two epochs, and Base64 in both directions. Parsing is strict throughout, and malformed input
 * gives an empty result instead of an exception.
 */
#include "host/json/Base64.hpp"
#include "host/json/Date.hpp"
#include "host/json/UUID.hpp"

#include <gtest/gtest.h>

#include <unordered_set>

namespace host {
namespace {

TEST(UUID, TextIsUpperCaseAndParsingAcceptsEitherCase) {
    auto uuid = UUID::parse("e621e1f8-c36c-495a-93fc-0c247a3e6e5f");
    ASSERT_TRUE(uuid);
    EXPECT_EQ(uuid->uuidString(), "E621E1F8-C36C-495A-93FC-0C247A3E6E5F");
    EXPECT_EQ(UUID::parse(uuid->uuidString()), uuid);
    // Each text breaks one rule: empty, no hyphens, a digit short, a non-hex letter, a wrong
    // separator, a digit too many, and a hyphen moved while the length stays 36.
    for (const char* bad :
         {"", "E621E1F8C36C495A93FC0C247A3E6E5F", "E621E1F8-C36C-495A-93FC-0C247A3E6E5",
          "G621E1F8-C36C-495A-93FC-0C247A3E6E5F", "E621E1F8-C36C-495A-93FC+0C247A3E6E5F",
          "E621E1F8-C36C-495A-93FC-0C247A3E6E5F0", "E621E1F-8C36C-495A-93FC-0C247A3E6E5F"}) {
        EXPECT_FALSE(UUID::parse(bad)) << bad;
    }
}

TEST(UUID, RandomIdentifiersAreVersion4AndDistinct) {
    std::unordered_set<UUID> seen;
    for (int i = 0; i < 200; ++i) {
        UUID uuid = UUID::random();
        EXPECT_EQ(uuid.bytes()[6] >> 4, 4);
        // The top two bits of byte 8 must be 10, the standard UUID variant; the other six are
        // free.
        EXPECT_EQ(uuid.bytes()[8] & 0xC0, 0x80);
        // Index 14 opens the third group: eight digits, a hyphen, four digits, a hyphen.
        EXPECT_EQ(uuid.uuidString()[14], '4');
        seen.insert(uuid);
    }
    EXPECT_EQ(seen.size(), 200u);
    EXPECT_LT(UUID(), UUID::random());
}

TEST(Date, ConvertsBetweenReferenceDateAndUnixTime) {
    EXPECT_EQ(Date::fromUnixSeconds(978307200).timeIntervalSinceReferenceDate, 0);
    Date date{86400.5};
    EXPECT_EQ(date.timeIntervalSince1970(), 978307200 + 86400.5);
    // The half second survives because 978393600.5 seconds is a whole number of milliseconds.
    EXPECT_EQ(Date::fromUnixMilliseconds(date.millisecondsSince1970()), date);
    EXPECT_LT(date, date.addingTimeInterval(1));
    // 1.6e9 seconds after 1970 falls in September 2020, so this needs a machine clock set later
    // than that.
    EXPECT_GT(Date::now().timeIntervalSince1970(), 1.6e9);
}

TEST(Base64, StandardVectorsAndStrictDecoding) {
    struct Case {
        const char* plain;
        const char* encoded;
    };
    for (auto c : std::vector<Case>{{"", ""},
                                    {"f", "Zg=="},
                                    {"fo", "Zm8="},
                                    {"foo", "Zm9v"},
                                    {"foob", "Zm9vYg=="},
                                    {"fooba", "Zm9vYmE="},
                                    {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(base64Encode(std::string_view(c.plain)), c.encoded);
        auto decoded = base64Decode(c.encoded);
        ASSERT_TRUE(decoded) << c.encoded;
        EXPECT_EQ(std::string(decoded->begin(), decoded->end()), c.plain);
    }
    // Covers the two symbols outside letters and digits: FB FF splits into 62, 63 and 60, giving
    // +, / and 8, then one pad.
    EXPECT_EQ(base64Encode(Bytes{0xFB, 0xFF}), "+/8=");
    // Refused in turn: no padding, too little padding, a line break, a lone symbol, data after
    // padding, the URL-style alphabet, and a space.
    for (const char* bad : {"Zg", "Zg=", "Zm9v\n", "Z===", "Zg==Zg==", "Zm9-", "Zm 9v"}) {
        EXPECT_FALSE(base64Decode(bad)) << bad;
    }
}

} // namespace
} // namespace host
