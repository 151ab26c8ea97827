#include "platform/foundation/StringHash.hpp"

#include <gtest/gtest.h>

TEST(StringHash, IsTheDigestsFirstEightBytesLittleEndian) {
    // SHA-256 of no bytes starts e3 b0 c4 42 98 fc 1c 14.
    EXPECT_EQ(platform::sha256(""), 0x141cfc9842c4b0e3);
    // SHA-256("abc") starts ba 78 16 bf 8f 01 cf ea: the top bit of byte 7 makes it negative.
    EXPECT_EQ(static_cast<std::uint64_t>(platform::sha256("abc")), 0xeacf018fbf1678baull);
    EXPECT_LT(platform::sha256("abc"), 0);
    EXPECT_EQ(platform::sha256("player-alias"), platform::sha256("player-alias"));
}
