/*
 * Checks the random source statistically: 4096 bytes should show nearly all 256 byte values, and
 * 64 draws of 64 bits should practically never repeat.
 */
#include "host/random/SecureRandom.hpp"

#include <gtest/gtest.h>

#include <array>
#include <set>

TEST(SecureRandom, FillsLargeBuffersAndDrawsDistinctValues) {
    std::array<std::uint8_t, 4096> bytes{};
    host::fillSecureRandom(bytes);
    std::set<std::uint8_t> seen(bytes.begin(), bytes.end());
    EXPECT_GT(seen.size(), 200u);

    std::set<std::uint64_t> values;
    for (int n = 0; n < 64; ++n) {
        values.insert(host::secureRandomUInt64());
    }
    EXPECT_EQ(values.size(), 64u);
}
