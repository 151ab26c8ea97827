/*
 * Pins the generator's output to known RC4 key streams, then checks the integer draws against the
 * same bytes. Where no fixed values exist, two sources with equal keys are run side by side, so a
 * difference in the number of bytes consumed shows up as well as a wrong value.
 */
#include "host/random/Arc4RandomSource.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

host::Arc4RandomSource sourceKeyedWith(const std::string& key) {
    const std::vector<std::uint8_t> bytes(key.begin(), key.end());
    // The local bytes can go away afterwards, since the constructor mixes them into its own state
    // and keeps no span.
    return host::Arc4RandomSource(bytes);
}

struct KeyStreamCase {
    std::string key;
    std::vector<std::uint8_t> keyStream;
};

TEST(Arc4RandomSource, ReproducesTheStandardRc4KeyStreams) {
    const std::vector<KeyStreamCase> cases = {
        {"Key", {0xEB, 0x9F, 0x77, 0x81, 0xB7, 0x34, 0xCA, 0x72, 0xA7, 0x19}},
        {"Wiki", {0x60, 0x44, 0xDB, 0x6D, 0x41, 0xB7}},
        {"Secret", {0x04, 0xD4, 0x6B, 0x05, 0x3C, 0xA8, 0x7B, 0x59}},
    };
    for (const auto& testCase : cases) {
        auto source = sourceKeyedWith(testCase.key);
        for (std::size_t n = 0; n < testCase.keyStream.size(); ++n) {
            EXPECT_EQ(source.nextByte(), testCase.keyStream[n]) << testCase.key << " byte " << n;
        }
    }
}

TEST(Arc4RandomSource, NextIntJoinsFourBytesLeastSignificantFirst) {
    auto source = sourceKeyedWith("Key");
    // The stream for this key starts EB 9F 77 81, so the first byte lands lowest. The cast is
    // needed because the top bit is set and the signed value is negative.
    EXPECT_EQ(static_cast<std::uint32_t>(source.nextInt()), 0x81779FEBu);
    EXPECT_EQ(source.nextInt(), static_cast<std::int32_t>(0x72CA34B7u));
}

TEST(Arc4RandomSource, TheSameSeedGivesTheSameStream) {
    const std::vector<std::uint8_t> seed = {1, 2, 3, 4, 5, 6, 7, 8};
    host::Arc4RandomSource first(seed);
    host::Arc4RandomSource second(seed);
    for (int n = 0; n < 1000; ++n) {
        ASSERT_EQ(first.nextInt(), second.nextInt());
    }
}

TEST(Arc4RandomSource, BoundedDrawsStayInRangeAndRejectOnlyTheBiasedLowValues) {
    auto source = sourceKeyedWith("Key");
    // Repeats the rejection by hand on raw draws. Both sources must stay in step for all 200
    // rounds, so one extra or missing draw breaks later comparisons.
    auto reference = sourceKeyedWith("Key");
    // 2^32 mod 1000000 = 967296: a draw below that is rejected, every other is reduced.
    for (int n = 0; n < 200; ++n) {
        const std::uint32_t value = source.nextIntWithUpperBound(1000000);
        ASSERT_LT(value, 1000000u);
        std::uint32_t draw = reference.nextUInt32();
        while (draw < 967296u) {
            draw = reference.nextUInt32();
        }
        ASSERT_EQ(value, draw % 1000000u);
    }
    // With bound 1 nothing is rejected, as 2^32 mod 1 is 0, and each remainder is 0.
    EXPECT_EQ(source.nextIntWithUpperBound(1), 0u);
    EXPECT_EQ(source.nextIntWithUpperBound(0), 0u);
}

TEST(Arc4RandomSource, AnEmptySeedIsKeyedAsOneZeroByte) {
    host::Arc4RandomSource empty(std::span<const std::uint8_t>{});
    const std::vector<std::uint8_t> zero = {0};
    host::Arc4RandomSource oneZero(zero);
    for (int n = 0; n < 16; ++n) {
        ASSERT_EQ(empty.nextByte(), oneZero.nextByte());
    }
}

} // namespace
