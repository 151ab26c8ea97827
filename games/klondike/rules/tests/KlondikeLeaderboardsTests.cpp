/*
 * Checks which configurations play for the daily leaderboard, and on which date. One standard
 * daily configuration must yield both a leaderboard and a day start, and variations of it must
 * yield neither. The lookup of a leaderboard by its raw identifier is checked at the end.
 */
#include "games/klondike/rules/KlondikeLeaderboards.hpp"

#include <gtest/gtest.h>

namespace klondike {
namespace {

// Starts from the default configuration, so the cases differ only in the three fields passed in.
KlondikeGameConfiguration configuration(KlondikeDifficulty difficulty, KlondikeGameMode mode,
                                        KlondikeScoringSystem scoring) {
    KlondikeGameConfiguration c = KlondikeGameConfiguration::defaultConfiguration();
    c.initialDifficulty = difficulty;
    c.gameMode = mode;
    c.scoring = scoring;
    return c;
}

// Only the standard daily configuration plays for the leaderboard, over the day that starts at
// midnight GMT-8: 1970-01-01T08:00:00Z plus the day number in days.
TEST(KlondikeLeaderboards, OnlyTheStandardDailyConfigurationPlaysForTheDaysLeaderboard) {
    using D = KlondikeDifficulty;
    using M = KlondikeGameMode;
    using S = KlondikeScoringSystem;
    const auto standard = configuration(D::makeDaily(20801), M::oneCardDraw, S::standard);
    // An assertion rather than an expectation, because the next check dereferences the result.
    ASSERT_TRUE(KlondikeLeaderboards::leaderboard(standard));
    EXPECT_EQ(KlondikeLeaderboards::leaderboard(standard)->leaderboardId(), "klondikeDaily1");
    ASSERT_TRUE(KlondikeLeaderboards::dailyDate(standard));
    // 28800 + 1797206400 = 1797235200 seconds for day 20801.
    EXPECT_DOUBLE_EQ(KlondikeLeaderboards::dailyDate(standard)->timeIntervalSince1970(),
                     8 * 3600 + 20801.0 * 86400);

    // Each case departs from the standard configuration in one field: the draw mode, then the
    // scoring, then the difficulty. One difference is enough to lose both the leaderboard and the
    // date.
    for (const auto& other : {configuration(D::makeDaily(20801), M::threeCardDraw, S::standard),
                              configuration(D::makeDaily(20801), M::oneCardDraw, S::none),
                              configuration({D::easy{}}, M::oneCardDraw, S::standard)}) {
        EXPECT_FALSE(KlondikeLeaderboards::leaderboard(other));
        EXPECT_FALSE(KlondikeLeaderboards::dailyDate(other));
    }
    // The identifier must match in full, and without its final 1 it is not recognized.
    EXPECT_TRUE(KlondikeLeaderboards::fromRawValue("klondikeDaily1"));
    EXPECT_FALSE(KlondikeLeaderboards::fromRawValue("klondikeDaily"));
}

} // namespace
} // namespace klondike
