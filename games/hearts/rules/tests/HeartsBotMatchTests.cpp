#include "games/hearts/rules/HeartsBotMatch.hpp"

#include <gtest/gtest.h>

namespace hearts {
namespace {

// The full thousand runs in the hearts benchmark (bench_hearts); under the sanitizers a sample
// of them keeps the suite fast.
TEST(HeartsBotMatch, BotMatchesFinishWithinTheRules) {
    for (std::int64_t seed = 1; seed <= 30; ++seed) {
        const BotMatchOutcome outcome = playBotMatch(seed * 7919);
        ASSERT_FALSE(outcome.lockedUp) << "seed " << seed;
        ASSERT_EQ(outcome.refusedMoves, 0) << "seed " << seed;
        const auto& rounds = outcome.ledger.rounds();
        ASSERT_EQ(rounds.size(), 5u) << "seed " << seed;
        for (std::size_t r = 0; r < 4; ++r) {
            ASSERT_TRUE(rounds[r].isComplete()) << "seed " << seed << " round " << r;
            ASSERT_EQ(rounds[r].tricks.size(), 13u);
            std::int64_t points = 0;
            std::int64_t scores = 0;
            for (std::int64_t seat = 0; seat < 4; ++seat) {
                points += rounds[r].pointsTaken(seat);
                scores += rounds[r].score(seat);
            }
            ASSERT_EQ(points, 26);
            ASSERT_TRUE(scores == 26 || scores == 78) << scores;
        }
        ASSERT_EQ(outcome.ledger.roundup().rounds.size(), 4u);
    }
}

} // namespace
} // namespace hearts
