/*
 * Checks SeaBattleWinSummary::make over a table of cases: a win by either seat, no winner, and a
 * winner index beyond the seats.
 */
#include "games/seabattle/screens/SeaBattleWinSummary.hpp"

#include <gtest/gtest.h>

namespace seabattle {
namespace {

using platform::PlayerSlotOccupant;
using platform::QFString;

TEST(SeaBattleWinSummary, TheHeaderNamesTheWinnerOrStaysNeutral) {
    const PlayerSlotOccupant local = PlayerSlotOccupant::localPlayer({});
    const PlayerSlotOccupant other = PlayerSlotOccupant::ai(platform::AIColor::red);
    const std::vector<PlayerSlotOccupant> players{local, other};
    // Each case carries its own player list because the list's length decides whether an index
    // counts. Index 1 wins with two occupants, but with one occupant it is out of range and
    // becomes -1.
    const struct {
        std::int64_t winnerIndex;
        std::vector<PlayerSlotOccupant> players;
        std::int64_t expectedIndex;
        QFString title;
    } cases[] = {
        {0, players, 0, QFString::localized("Result.WinSoloTitleText")},
        {1, players, 1, QFString::localized("Result.WinOtherTitleText", {other.displayName().description()})},
        // No winner, or one the seats do not hold: a neutral header, never a stop.
        {-1, players, -1, QFString::localized("Result.DrawTitleText")},
        {5, players, -1, QFString::localized("Result.DrawTitleText")},
        {1, {local}, -1, QFString::localized("Result.DrawTitleText")},
    };
    for (const auto& c : cases) {
        SeaBattleGameStatistics statistics;
        statistics.winnerIndex = c.winnerIndex;
        // One figure is set per side, each of a different kind, so mixing up the sides or the
        // kinds would show. They are checked in every case, including those without a winner.
        statistics.missilesFiredWhite = 30;
        statistics.missilesHitBlack = 17;
        const auto summary = SeaBattleWinSummary::make(c.players, statistics);
        EXPECT_EQ(summary.winnerIndex, c.expectedIndex) << c.winnerIndex;
        EXPECT_EQ(summary.winner.has_value(), c.expectedIndex >= 0);
        EXPECT_EQ(summary.title, c.title) << c.winnerIndex;
        EXPECT_EQ(summary.missilesFired[0], 30);
        EXPECT_EQ(summary.missilesHit[1], 17);
    }
}

} // namespace
} // namespace seabattle
