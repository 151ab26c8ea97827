/*
 * Checks how copies of a replicated value come to agree: the higher generation wins, then the
 * higher tiebreaker, then the higher-ordered value. Merges are judged by their result and the
 * logged reason for a refusal, local updates by the version they return.
 */
#include "host/log/Log.hpp"
#include "platform/network/ConflictFreeReplicationData.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace platform {
namespace {

constexpr auto largest = std::numeric_limits<std::int64_t>::max();

TEST(ConflictFreeReplicationData, AcceptsVersionsThatAreNotSmaller) {
    host::ScopedLogCapture log;
    ConflictFreeReplicationData<std::string> r("start");
    EXPECT_TRUE(r.merge("start", 0, 0)); // the same version again
    EXPECT_FALSE(r.merge("a", 0, 0));    // a tie with a lower-ordered value
    EXPECT_FALSE(r.merge("b", 0, -1));
    EXPECT_TRUE(log.contains("discard update since new tiebreaker: -1 is less than current tiebreaker 0"));
    r.assign("x", 5, 7);
    EXPECT_TRUE(r.merge("x", 5, 7));
    EXPECT_TRUE(r.merge("y", 5, 8));
    // The generation is compared first, so 6 with tiebreaker -100 still beats 5 with tiebreaker 8.
    EXPECT_TRUE(r.merge("z", 6, -100));
    EXPECT_FALSE(r.merge("w", 4, 1'000'000));
    EXPECT_TRUE(log.contains("discard update since new generation: 4 is less than current generation 6"));
    EXPECT_EQ(r.update("next").generation, 7);
}

TEST(ConflictFreeReplicationData, EqualVersionsWithDifferentValuesSettleOnOneValueEverywhere) {
    ConflictFreeReplicationData<std::string> a("a"), b("b");
    const auto va = a.update("alpha", 1000);
    const auto vb = b.update("beta", 1000);
    a.merge(vb.element, vb.generation, vb.tiebreaker);
    b.merge(va.element, va.generation, va.tiebreaker);
    EXPECT_EQ(a.element(), b.element());
}

TEST(ConflictFreeReplicationData, TheLargestGenerationNeverOverflows) {
    ConflictFreeReplicationData<int> r(0);
    r.assign(1, largest, 10);
    auto next = r.update(2, 5);
    EXPECT_EQ(next.generation, largest);
    EXPECT_EQ(next.tiebreaker, 11); // moves past the current one
    // With both numbers at their maximum neither can grow; the local update must still take
    // effect.
    r.assign(3, largest, largest);
    next = r.update(4, 5);
    EXPECT_EQ(next.tiebreaker, largest);
    EXPECT_EQ(r.element(), 4);
}

TEST(ConflictFreeReplicationData, TiebreakersFollowTheClock) {
    // The result is seconds * 65536 + (65536 - second argument): 1,700,000,000 * 65536 is
    // 111,411,200,000,000, to which 65535 adds 1 and 0 adds 65536. For arguments from 0 to 65535,
    // a later second therefore outranks an earlier one.
    EXPECT_EQ(replicationTiebreaker(1'700'000'000, 65535), 111'411'200'000'001);
    EXPECT_EQ(replicationTiebreaker(1'700'000'000, 0), 111'411'200'065'536);
    EXPECT_GT(replicationTiebreaker(largest, 0), 0); // clamped, no overflow
    EXPECT_EQ(replicationTiebreaker(-5, 0), 65536);
}

} // namespace
} // namespace platform
